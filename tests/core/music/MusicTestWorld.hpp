#pragma once
// A headless world for music tests: the headless engine (its own frames on the virtual
// clock, its silent audio device), the music scopes' containers, and a store of values in memory.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "core/music/MusicComponent.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/MusicServiceInstaller.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/HeadlessEngine.hpp"
#include "support/MemoryPrefs.hpp"

namespace music_test {

using vorel::testing::MemoryPrefs;

// A clip of silence of the given length at 1 kHz.
inline std::shared_ptr<const engine::AudioClip> Clip(std::string name, float seconds) {
    return engine::AudioClip::Create(std::move(name), 1000, std::vector<float>(static_cast<size_t>(seconds * 1000)));
}

inline vorel::MusicComponent::Data Track(std::string name, float seconds = 30, bool loop = true, bool persist = false) {
    vorel::MusicComponent::Data data;
    data.musicName = std::move(name);
    data.loop = loop;
    data.persist = persist;
    data.clips = {Clip(data.musicName + "-clip", seconds)};
    return data;
}

class MusicWorld {
public:
    MusicWorld() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) infoLines.emplace_back(line);
        });
        // Objects made by a scene builder are injected from the innermost scope, as the game does.
        scenes.SetInjectionHook([this](engine::Component& component) {
            if (auto* injectable = dynamic_cast<vorel::IInjectable*>(&component)) injectable->InjectFrom(TopScope());
        });
        main = MakeScope(nullptr);
    }
    ~MusicWorld() {
        headless_.Stop();  // components go first: they fade and unregister through live services
        game.reset();
        main.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }

    // A scope's container with the music installed; the outermost also binds the store and device.
    std::unique_ptr<engine::di::Container> MakeScope(engine::di::Container* parent) {
        auto c = parent ? std::make_unique<engine::di::Container>(*parent) : std::make_unique<engine::di::Container>();
        if (!parent) {
            c->Bind<vorel::IUserPrefs>().FromInstance(std::static_pointer_cast<vorel::IUserPrefs>(prefs));
            c->Bind<engine::AudioDevice>().FromInstance(audio);
        }
        c->Install<vorel::MusicServiceInstaller>();
        c->Initialize();
        return c;
    }
    void OpenGameScope() { game = MakeScope(main.get()); }
    // The game scope's end, as its scene context does it.
    void CloseGameScope() {
        if (game) game->Dispose();
        game.reset();
    }
    engine::di::Container& TopScope() { return game ? *game : *main; }
    std::shared_ptr<vorel::MusicService> MainMusic() { return main->Resolve<vorel::MusicService>(); }
    std::shared_ptr<vorel::MusicService> GameMusic() { return game->Resolve<vorel::MusicService>(); }

    // A track made at run time in scene, injected from scope before it wakes.
    vorel::MusicComponent& MakeTrack(engine::Scene& scene, engine::di::Container& scope,
                                     vorel::MusicComponent::Data d) {
        engine::GameObject& object = scene.CreateGameObject(d.musicName);
        object.SetActive(false);
        auto& music = object.AddComponent<vorel::MusicComponent>(std::move(d));
        scope.Inject(music);
        object.SetActive(true);
        return music;
    }

    // Engine frames until seconds of real time have passed; game time moves by seconds × the time scale.
    void Run(double seconds) { headless_.RunFor(seconds); }
    void SetTimeScale(double scale) { headless_.SetTimeScale(scale); }

    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    std::vector<std::string> infoLines;

private:
    vorel::testing::HeadlessEngine headless_{1};

public:
    engine::SceneManager& scenes = headless_.Engine().Scenes();
    engine::AudioDevice& audio = headless_.Engine().Audio();
    std::unique_ptr<engine::di::Container> main;
    std::unique_ptr<engine::di::Container> game;
};

}  // namespace music_test
