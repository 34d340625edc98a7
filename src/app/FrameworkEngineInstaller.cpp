/*
 * Publishes the running engine's services in a dependency injection container, so that classes
 * made there can name them as constructor arguments. Most bindings hand over objects the engine
 * already holds. The analytics recorder and the settings are bound as methods that make them on
 * demand, and each result is then shared. The settings are bound just when a path was given.
 */
#include "app/FrameworkEngineInstaller.hpp"

#include <memory>

#include "engine/app/Application.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/input/Input.hpp"
#include "engine/os/Browser.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AnalyticsRecorder.hpp"
#include "engine/tween/TweenManager.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

void FrameworkEngineInstaller::InstallBindings(engine::di::Container& c) {
    engine::Engine& e = engine_;
    // A copy taken at this moment: options changed on the engine afterwards do not reach those who
    // resolve this one.
    c.Bind<engine::EngineOptions>().FromInstance(std::make_shared<engine::EngineOptions>(e.Options()));
    c.Bind<engine::Application>().FromInstance(e.App());
    c.Bind<engine::Time>().FromInstance(e.GetTime());
    c.Bind<engine::WallClock>().FromInstance(e.WallClock());
    c.Bind<engine::SceneManager>().FromInstance(e.Scenes());
    c.Bind<engine::Physics2D>().FromInstance(e.Physics());
    c.Bind<engine::tween::TweenManager>().FromInstance(e.Tweens());
    c.Bind<engine::Renderer2D>().FromInstance(e.Renderer());
    c.Bind<engine::TextRenderer>().FromInstance(e.Text());
    c.Bind<engine::Input>().FromInstance(e.Input());
    c.Bind<engine::PlayerPrefs>().FromInstance(e.Prefs());
    c.Bind<engine::AudioDevice>().FromInstance(e.Audio());
    c.Bind<engine::AdNetwork>().FromInstance(e.Ads());
    c.Bind<engine::Browser>().FromInstance(std::make_shared<engine::Browser>());
    // The capture refers to the engine, not to the local name, so it stays valid after this method
    // returns.
    c.Bind<engine::AnalyticsRecorder>()
        .FromMethod(
            [&e](engine::di::Container&) { return std::make_shared<engine::AnalyticsRecorder>(e.App().DataFolder()); })
        .AsSingle();
    if (!settingsFile_.empty()) {
        // The closure carries its own copy of the path, so it can run without this installer.
        const std::filesystem::path file = settingsFile_;
        c.Bind<VorelFrameworkSettings>()
            .FromMethod([file](engine::di::Container&) {
                auto loaded = VorelFrameworkSettings::LoadFile(file);
                // The failure is logged here because whoever resolves the settings gets a valid
                // object either way and could not tell the two apart.
                if (!loaded) {
                    engine::Log::Error("FrameworkEngineInstaller: the settings file " + file.string() +
                                       " could not be read; the built-in settings are used");
                    return std::make_shared<VorelFrameworkSettings>(VorelFrameworkSettings::LoadBuiltIn());
                }
                return std::make_shared<VorelFrameworkSettings>(std::move(*loaded));
            })
            .AsSingle();
    }
}

}  // namespace vorel
