#pragma once
// IEventTracker: where the game's analytics events go (FrameworkEventTracker: through the
// framework facade).

#include <string_view>

#include "engine/sdk/AnalyticsRecorder.hpp"

namespace vorel {

class IEventTracker {
public:
    virtual ~IEventTracker() = default;
    // Sends one event with its parameters in the order given.
    virtual void TrackEvent(std::string_view eventName, engine::AnalyticsParameters parameters) = 0;
};

}  // namespace vorel
