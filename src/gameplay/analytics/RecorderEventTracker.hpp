#pragma once
// RecorderEventTracker: sends the game's events straight to the engine's analytics recorder.

#include "gameplay/analytics/IEventTracker.hpp"

namespace vorel {

class RecorderEventTracker final : public IEventTracker {
public:
    explicit RecorderEventTracker(engine::AnalyticsRecorder& recorder) : recorder_(recorder) {}
    void TrackEvent(std::string_view eventName, engine::AnalyticsParameters parameters) override {
        recorder_.TrackEvent(eventName, std::move(parameters));
    }

private:
    engine::AnalyticsRecorder& recorder_;
};

}  // namespace vorel
