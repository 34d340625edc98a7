#pragma once
// MainSceneInstaller: composes the main scene, which stays loaded for the whole
// run of the app: declares the main-scope signals, binds the main services and
// the game data, pushes its container onto ContextService, and once the
// services have initialised loads the game scene beside it.

#include <string>

#include "core/composition/SceneContext.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"

namespace engine {
class Input;
class PlayerPrefs;
class SceneManager;
}  // namespace engine

namespace vorel {

class MainSceneInstaller final : public SceneContext {
public:
    // The engine services must outlive the scene; input may be null (no fingers).
    MainSceneInstaller(engine::SceneManager& scenes, engine::PlayerPrefs& prefs, engine::Input* input,
                       std::string gameSceneName, VorelFrameworkSettings settings);
    ~MainSceneInstaller() override;

    void InstallBindings(engine::di::Container& container) override;

    GameDataSO& GameData() { return gameData_; }

protected:
    // The first load of the game scene.
    void OnInitialized() override;
    ContextService* Context() const override;

private:
    engine::SceneManager& scenes_;
    engine::PlayerPrefs& prefs_;
    engine::Input* input_;
    std::string gameSceneName_;
    VorelFrameworkSettings settings_;
    GameDataSO gameData_;
    SpriteDatabase spriteDatabase_;
    ParticleDatabase particleDatabase_;
    PowerUpDatabase powerUpDatabase_;
    PvpDatabase pvpDatabase_;
};

}  // namespace vorel
