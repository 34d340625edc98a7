#pragma once
// HalvexAppConfiguration: the remote configuration, applied to the framework settings' working
// copy entry by entry; OnConfigSet carries the applied values at the end of every Init.

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/app/Event.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

// The configuration's entries as its JSON reader gives them.
using AppConfigValues = std::map<std::string, nlohmann::json>;

class HalvexAppConfiguration {
public:
    virtual ~HalvexAppConfiguration() = default;
    // Fetches (with its own time-out, falling back to a cached copy), applies, raises OnConfigSet.
    virtual engine::Task<> Init() = 0;
    // Hash of the applied configuration text.
    virtual int ConfigHash() const = 0;
    engine::Event<const AppConfigValues&>& OnConfigSet() { return onConfigSet_; }

private:
    engine::Event<const AppConfigValues&> onConfigSet_;
};

}  // namespace vorel
