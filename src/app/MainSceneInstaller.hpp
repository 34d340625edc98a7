#pragma once
// MainSceneInstaller: composes the main scene, which stays loaded for the whole
// run of the app: declares the main-scope signals, binds the main services in
// their fixed order, runs the services' installers, pushes its container onto
// ContextService, binds the currencies, the panel factory and the four canvases,
// and once the services have initialised loads the game scene beside it.

#include <string>

#include "app/StandIns.hpp"
#include "core/injection/SceneContext.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace vorel {

struct SoundSettingsData;

class MainSceneInstaller final : public SceneContext {
public:
    // The identifiers the main scene's canvases are bound under, back to front.
    static constexpr const char* kCanvasIds[] = {"MainSceneCanvas", "MenuCanvas", "PopupCanvas", "FeedbackCanvas"};

    // The engine outlives the scene; its services are bound here for every game object to receive.
    MainSceneInstaller(engine::Engine& engine, std::string gameSceneName, VorelFrameworkSettings settings,
                       CurrencySettings currencySettings = {});
    ~MainSceneInstaller() override;

    void InstallBindings(engine::di::Container& container) override;

    GameDataSO& GameData() { return gameData_; }

protected:
    // The first load of the game scene.
    void OnInitialized() override;
    ContextService* Context() const override;

private:
    void BindEngine(engine::di::Container& c);
    void BuildMusicObjects(engine::di::Container& c);

    engine::Engine& engine_;
    std::string gameSceneName_;
    VorelFrameworkSettings settings_;
    CurrencySettings currencySettings_;
    GameDataSO gameData_;
    SpriteDatabase spriteDatabase_;
    ParticleDatabase particleDatabase_;
    PowerUpDatabase powerUpDatabase_;
    PvpDatabase pvpDatabase_;
};

}  // namespace vorel
