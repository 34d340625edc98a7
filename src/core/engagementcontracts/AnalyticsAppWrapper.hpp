#pragma once
// AnalyticsAppWrapper: the vendor event-analytics SDK's start (its dependencies checked once,
// then the crash reporter started).

#include <string_view>

#include "engine/task/Task.hpp"

namespace vorel {

class AnalyticsAppWrapper {
public:
    virtual ~AnalyticsAppWrapper() = default;
    // The vendor's name as start-up reports it: its step is VendorName() in lower case + "_app_init".
    virtual std::string_view VendorName() const = 0;
    // Whether the SDK came up.
    virtual engine::Task<bool> Init() = 0;
};

}  // namespace vorel
