#pragma once
// What the level tests share: the log lines of a case, level content made in a line, and a game
// started on a test's own level content and templates.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/levels/DefaultMiniGameHandler.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/levels/PrefabLevel.hpp"
#include "gameplay/levels/ShippedLevels.hpp"
#include "support/HeadlessGame.hpp"
#include "support/LogLines.hpp"

namespace vorel::testing {

// A template level; by default on the shipped Classic template (its object carries a handler).
inline std::shared_ptr<PrefabLevel> MakeLevel(std::string id, bool canRepeat = false,
                                              std::string levelTemplate = ShippedLevels::kClassicLevelTemplate) {
    auto level = std::make_shared<PrefabLevel>();
    level->SetID(std::move(id));
    level->canRepeat = canRepeat;
    level->levelTemplate = std::move(levelTemplate);
    return level;
}

inline std::shared_ptr<LevelSet> MakeSet(std::string id, const std::vector<std::shared_ptr<LevelBase>>& levels) {
    auto set = std::make_shared<LevelSet>();
    set->SetID(std::move(id));
    for (const auto& level : levels) set->AddLevel(level);
    return set;
}

inline std::shared_ptr<LevelService::Settings> MakeSettings(std::shared_ptr<LevelSet> pool,
                                                            std::shared_ptr<LevelSet> fallback = nullptr) {
    auto setup = std::make_shared<LevelSetup>();
    setup->poolSet = std::move(pool);
    setup->fallbackSet = std::move(fallback);
    auto settings = std::make_shared<LevelService::Settings>();
    settings->levelSetup = std::move(setup);
    return settings;
}

inline std::shared_ptr<DefaultMiniGame> MakeMiniGame(std::string id, bool activeOnInit = false,
                                                     bool activeOnComplete = false) {
    auto miniGame = std::make_shared<DefaultMiniGame>();
    miniGame->SetID(std::move(id));
    miniGame->isActiveOnInit = activeOnInit;
    miniGame->isActiveOnComplete = activeOnComplete;
    return miniGame;
}

// A level template: a root with the level handler H, and one child per mini-game id with a
// DefaultMiniGameHandler of that id.
template <class H>
void RegisterLevelTemplate(engine::SceneManager& scenes, std::string name, std::vector<std::string> miniGameIds) {
    scenes.RegisterTemplate(
        name, [name, miniGameIds](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = scene.CreateGameObject(name, parent);
            if constexpr (!std::is_void_v<H>) root.AddComponent<H>();
            for (const std::string& id : miniGameIds) {
                engine::GameObject& child = scene.CreateGameObject(id, &root.GetTransform());
                child.AddComponent<DefaultMiniGameHandler>().miniGameID = id;
            }
            return root;
        });
}

// A game on the given level content, started as far as until (a run playing by default); setUp
// registers the test's templates and scenes.
inline std::unique_ptr<HeadlessGame> StartGame(std::shared_ptr<LevelService::Settings> settings,
                                               const std::function<void(engine::Engine&)>& setUp = {},
                                               std::uint64_t seed = 1,
                                               HeadlessGame::Until until = HeadlessGame::Until::HeldPiece) {
    return std::make_unique<HeadlessGame>(seed, until, std::filesystem::path{},
                                          GameOptions({}, kLoadingSceneName, std::move(settings)), setUp);
}

}  // namespace vorel::testing
