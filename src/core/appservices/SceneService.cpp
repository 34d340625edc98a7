#include "core/appservices/SceneService.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"

namespace vorel {

SceneService::SceneService(engine::SceneManager& scenes, std::string gameSceneName)
    : scenes_(scenes), gameSceneName_(std::move(gameSceneName)) {}

engine::AsyncOperation SceneService::LoadGameScene(bool allowInterstitial) {
    (void)allowInterstitial;
    ++loadCount_;
    if (scenes_.GetSceneByName(gameSceneName_)) scenes_.UnloadSceneAsync(gameSceneName_);
    engine::AsyncOperation load = scenes_.LoadSceneAsync(gameSceneName_, engine::LoadSceneMode::Additive);
    engine::SceneManager* scenes = &scenes_;
    std::string name = gameSceneName_;
    load.OnCompleted([scenes, name] {
        engine::Scene* scene = scenes->GetSceneByName(name);
        if (!scene) {
            engine::Log::Error("SceneService: the game scene " + name + " did not load");
            return;
        }
        scenes->SetActiveScene(*scene);
    });
    return load;
}

}  // namespace vorel
