#pragma once
// Helpers over HeadlessGame for the composition tests: the two installers, a reload of
// the game scene, and counts of what lives in the scenes.

#include <cstddef>

#include "app/GameSceneInstaller.hpp"
#include "app/MainSceneInstaller.hpp"
#include "core/appservices/SceneService.hpp"
#include "engine/scene/Transform.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel::testing {

template <class Installer>
Installer* FindInstaller(HeadlessGame& game, std::string_view sceneName) {
    engine::Scene* scene = game.Engine().Scenes().GetSceneByName(sceneName);
    if (!scene) return nullptr;
    for (engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* installer = root->GetComponent<Installer>()) return installer;
    }
    return nullptr;
}

inline MainSceneInstaller& MainInstaller(HeadlessGame& game) {
    auto* installer = FindInstaller<MainSceneInstaller>(game, kMainSceneName);
    if (!installer) throw std::logic_error("no main scene installer");
    return *installer;
}

inline GameSceneInstaller& GameInstaller(HeadlessGame& game) {
    auto* installer = FindInstaller<GameSceneInstaller>(game, kGameSceneName);
    if (!installer) throw std::logic_error("no game scene installer");
    return *installer;
}

// Asks the main scene for a new game scene, runs until the load is over (its loading panel gone)
// and plays from the new home menu until the new board hands out a piece; false on time-out.
inline bool ReloadGameScene(HeadlessGame& game) {
    engine::di::Container* before = &game.GameContainer();
    engine::Task<> load = game.Resolve<SceneService>().LoadGameScene(false);
    return game.RunUntil([&] { return load.IsDone() && &game.GameContainer() != before; }, 10.0) &&
           game.PlayFromHomeMenu();
}

// Every object of every open scene, active or not.
inline std::size_t CountSceneObjects(HeadlessGame& game) {
    return game.Engine().Scenes().FindObjectsOfType<engine::Transform>(true).size();
}

}  // namespace vorel::testing
