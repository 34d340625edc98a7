#pragma once
// MainSceneInstaller: composes the main scene, which stays loaded for the whole
// run of the app: declares the main-scope signals, binds the main services in
// their fixed order, runs the services' installers, pushes its container onto
// ContextService, binds the currencies, the panel factory and the four canvases;
// the scene service loads the game scene beside it as the services initialise.
//
// Its container is a child of the framework's, run by the scene's framework
// injector: the engine's services and the framework settings' one working copy
// come from there, read by reference, so remote values reach the game.

#include <functional>
#include <memory>
#include <string>

#include "app/StandIns.hpp"
#include "core/injection/SceneContext.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/levels/LevelService.hpp"

namespace engine {
class Engine;
}  // namespace engine

namespace vorel {

class IApplicationPlatform;

struct SoundSettingsData;

class MainSceneInstaller final : public SceneContext {
public:
    // The identifiers the main scene's canvases are bound under, back to front.
    static constexpr const char* kCanvasIds[] = {"MainSceneCanvas", "MenuCanvas", "PopupCanvas", "FeedbackCanvas"};

    // What the composition does once the scope is composed (the templates that need its data).
    using ComposedHook = std::function<void(MainSceneInstaller&)>;

    // The engine outlives the scene. levelSettings: the level content to play (the shipped one when null);
    // platform: the device facilities (the desktop's when null).
    MainSceneInstaller(engine::Engine& engine, ComposedHook onComposed = {}, CurrencySettings currencySettings = {},
                       std::shared_ptr<LevelService::Settings> levelSettings = {},
                       std::shared_ptr<IApplicationPlatform> platform = {});
    ~MainSceneInstaller() override;

    void InstallBindings(engine::di::Container& container) override;

    GameDataSO& GameData() { return gameData_; }

protected:
    void OnComposed() override;
    // The music, once the services are up.
    void OnInitialized() override;
    ContextService* Context() const override;

private:
    void BuildMusicObjects(engine::di::Container& c);

    engine::Engine& engine_;
    ComposedHook onComposed_;
    CurrencySettings currencySettings_;
    std::shared_ptr<LevelService::Settings> levelSettings_;
    std::shared_ptr<IApplicationPlatform> platform_;
    GameDataSO gameData_;
    SpriteDatabase spriteDatabase_;
    ParticleDatabase particleDatabase_;
    PowerUpDatabase powerUpDatabase_;
    PvpDatabase pvpDatabase_;
};

}  // namespace vorel
