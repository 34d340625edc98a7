#pragma once
// FrameworkEventTracker: the game's analytics events go out through the framework facade, which
// hands them to every analytics back-end.

#include "framework/facade/VorelFramework.hpp"
#include "gameplay/analytics/IEventTracker.hpp"

namespace vorel {

class FrameworkEventTracker final : public IEventTracker {
public:
    void TrackEvent(std::string_view eventName, engine::AnalyticsParameters parameters) override {
        VorelFramework::TrackEvent(eventName, parameters);
    }
};

}  // namespace vorel
