#pragma once
// A headless world for music tests: a silent audio device, a scene world, tweens and a
// task scheduler driven by hand with exact frame deltas, and a store of values in memory.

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
#include "engine/task/Scheduler.hpp"
#include "engine/tween/TweenManager.hpp"

namespace music_test {

// IUserPrefs over a map of JSON texts.
class MemoryPrefs final : public vorel::IUserPrefs {
public:
    void DeleteSave() override { texts.clear(); }
    std::string GetText(std::string_view key) override {
        auto it = texts.find(std::string(key));
        return it == texts.end() ? std::string() : it->second;
    }
    void SetText(std::string_view key, std::string_view jsonText) override {
        texts[std::string(key)] = std::string(jsonText);
    }
    bool HasKey(std::string_view key) override { return texts.count(std::string(key)) > 0; }
    bool DeleteKey(std::string_view key) override { return texts.erase(std::string(key)) > 0; }

    std::map<std::string, std::string> texts;

protected:
    void Report(std::string_view) override {}
};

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
        engine::tween::TweenManager::SetCurrent(&tweens_);
        engine::Scheduler::SetCurrent(&scheduler_);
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
        scenes_.reset();  // components go first: they fade and unregister through live services
        game.reset();
        main.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        engine::Scheduler::SetCurrent(nullptr);
        engine::tween::TweenManager::SetCurrent(nullptr);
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

    // One frame of dt seconds of real time; game time moves by dt × timeScale.
    void Step(double dt) {
        const double scaled = dt * timeScale;
        now_.ScaledTime += scaled;
        now_.UnscaledTime += dt;
        now_.Realtime += dt;
        ++now_.FrameCount;
        scheduler_.SetTime(now_);
        scenes.Update(static_cast<float>(scaled));
        scheduler_.Run(engine::FramePoint::Update);
        scenes.LateUpdate();
        tweens_.Update(static_cast<float>(scaled), static_cast<float>(dt));
        audio.Update(static_cast<float>(scaled), static_cast<float>(dt));
        scheduler_.Run(engine::FramePoint::EndOfFrame);
        scenes.EndOfFrame();
    }
    void Run(double seconds, double dt = 0.25) {
        for (double t = 0; t < seconds - 1e-9; t += dt) Step(dt);
    }

    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    engine::AudioDevice audio{engine::AudioDeviceOptions{engine::AudioOutput::None, "", 48000, 32}};
    std::vector<std::string> infoLines;
    double timeScale = 1;

private:
    // Declared so that the scenes go before the tweens and the scheduler they use.
    engine::tween::TweenManager tweens_;
    engine::Scheduler scheduler_;
    engine::SchedulerTime now_;
    std::unique_ptr<engine::SceneManager> scenes_ = std::make_unique<engine::SceneManager>();

public:
    engine::SceneManager& scenes = *scenes_;
    std::unique_ptr<engine::di::Container> main;
    std::unique_ptr<engine::di::Container> game;
};

}  // namespace music_test
