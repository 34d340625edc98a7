/*
 * Loads and unloads a level as a scene in one fixed slot of the scene service. InjectFrom has to
 * run before either, as both throw without the service, and Release by the owning level service
 * takes it away again.
 */
#include "gameplay/levels/SceneLevel.hpp"

#include <stdexcept>

#include "engine/di/Container.hpp"

namespace vorel {

void SceneLevel::InjectFrom(engine::di::Container& container) {
    LevelBase::InjectFrom(container);
    sceneService_ = container.Resolve<SceneService>().get();
}

void SceneLevel::Release(const LevelService& owner) {
    // Compared before the base call, which may change levelService_.
    const bool mine = levelService_ == &owner;
    LevelBase::Release(owner);
    if (mine) sceneService_ = nullptr;
}

engine::Task<bool> SceneLevel::LoadLevel(Progress /*progress*/) {
    if (!sceneService_) throw std::logic_error("SceneLevel " + ID() + ": loaded before a game scene gave its services");
    sceneService_->LoadScene(scene.m_ScenePath, kSceneSlot, /*showLoading=*/true).Forget();
    co_return co_await HandlerRegisteredAfterAFrame();
}

engine::Task<bool> SceneLevel::UnloadLevel() {
    if (!sceneService_) throw std::logic_error("SceneLevel " + ID() + ": unloaded without a game scene's services");
    // Read before the slot is emptied, because the handler belongs to the scene that goes away.
    const bool hadHandler = LevelHandler() != nullptr;
    co_await sceneService_->LoadScene(std::string(), kSceneSlot, /*showLoading=*/true);
    co_return co_await UnloadedAfterAFrame(hadHandler);
}

}  // namespace vorel
