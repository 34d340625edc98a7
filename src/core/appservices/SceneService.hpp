#pragma once
// SceneService: loads the game scene additively beside the main scene, and
// reloads it (unload, then load) for every new run. The loading panel and the
// interstitial around a reload come with the panel and ad modules.

#include <string>

#include "engine/scene/AsyncOperation.hpp"

namespace engine {
class SceneManager;
}

namespace vorel {

class SceneService final {
public:
    SceneService(engine::SceneManager& scenes, std::string gameSceneName);

    // Unloads the open game scene (if any) and loads it again; the new scene becomes active
    // when its load completes at the end of the frame. `allowInterstitial` is for the ad module.
    engine::AsyncOperation LoadGameScene(bool allowInterstitial);
    const std::string& GameSceneName() const { return gameSceneName_; }
    // How many loads of the game scene were asked for.
    int LoadCount() const { return loadCount_; }

private:
    engine::SceneManager& scenes_;
    std::string gameSceneName_;
    int loadCount_ = 0;
};

}  // namespace vorel
