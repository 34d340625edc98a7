#pragma once
// HalvexHandler: the backend SDK itself: its start, its pause, and its request to start the app
// again from its first scene (after an erasure request, among others).

#include "engine/app/Event.hpp"

namespace vorel {

class HalvexHandler {
public:
    virtual ~HalvexHandler() = default;
    virtual void Init() = 0;
    // Suspends the SDK when paused, activates it when resumed.
    virtual void OnApplicationPaused(bool paused) = 0;
    // The framework handler restarts on it.
    engine::Event<>& RestartFromSplashScreenAction() { return restartFromSplashScreenAction_; }

private:
    engine::Event<> restartFromSplashScreenAction_;
};

}  // namespace vorel
