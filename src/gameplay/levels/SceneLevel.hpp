#pragma once
// SceneLevel: a level whose objects are a scene of the build, loaded into slot 1 of the scene
// service behind the loading panel.

#include "core/appservices/SceneService.hpp"
#include "gameplay/levels/LevelBase.hpp"

namespace vorel {

class SceneLevel : public LevelBase {
public:
    static constexpr int kSceneSlot = 1;

    SceneService::SceneReference scene;

    void InjectFrom(engine::di::Container& container) override;
    void Release(const LevelService& owner) override;

    // Starts the scene's load (not awaited) and reports a frame later.
    engine::Task<bool> LoadLevel(Progress progress) override;
    // Loads no scene into the slot (which unloads it), then reports a frame later.
    engine::Task<bool> UnloadLevel() override;

private:
    SceneService* sceneService_ = nullptr;
};

}  // namespace vorel
