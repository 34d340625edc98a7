#pragma once
// MusicService: the music of one scope. Keeps the registry of music components by
// name, the list of tracks meant to sound now, and reaches the player's music switch,
// which the services of every scope share.

#include <memory>
#include <string_view>
#include <vector>

#include "core/music/MixerSnapshot.hpp"
#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/audio/AudioGroup.hpp"
#include "engine/di/Lifecycle.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class AudioDevice;
}

namespace vorel {

class MusicComponent;
class MusicSwitch;

class MusicService final : public engine::di::IDisposable {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.MusicService";

    // The mixer group every music component plays through.
    struct Settings {
        engine::AudioGroupId musicMixerGroup = engine::AudioGroupId::Music;
    };

    MusicService(std::shared_ptr<MusicSwitch> musicSwitch, engine::AudioDevice& device, Settings settings);
    // With the default settings: music through the device's music group.
    MusicService(std::shared_ptr<MusicSwitch> musicSwitch, engine::AudioDevice& device);
    ~MusicService() override;
    MusicService(const MusicService&) = delete;
    MusicService& operator=(const MusicService&) = delete;

    // The shared stored switch, default true.
    bool IsMusicEnabled() const;
    // Stores the value; then every scope's service raises OnMusicStatusChanged and
    // pauses (false) or resumes (true) its active tracks over 1 s.
    void SetIsMusicEnabled(bool value);
    // Raised with the new value whenever the switch is set, before the tracks pause or resume.
    engine::Event<bool> OnMusicStatusChanged;

    // Registers a component (at most one per trimmed name); called when it is enabled.
    void Add(MusicComponent& music);
    // When registered: stops it over 1 s and unregisters it.
    void Remove(MusicComponent& music);
    // The first registered component of that trimmed name; logs "Can't find music: " when none.
    MusicComponent* Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Starts the named track over 1 s, cross-fading every other active track out.
    void Play(std::string_view name);
    void PauseAll();
    void UnPauseAll();
    void StopAll();
    // Moves the mixer's group volumes to the snapshot over duration seconds of real time.
    void TransitionToSnapshot(const MixerSnapshot& snapshot, float duration);
    // Once a second of game time, stops the non-looping active tracks that have ended;
    // ends when the active list is empty (or when this service goes).
    engine::Task<> CleanUp();

    const std::vector<MusicComponent*>& MusicList() const { return musicList_; }
    const std::vector<MusicComponent*>& ActiveMusicList() const { return activeMusicList_; }
    engine::AudioGroupId MusicMixerGroup() const { return settings_.musicMixerGroup; }
    engine::AudioDevice& Device() const { return device_; }

    // The scope has ended; its persistent tracks play on until a new scope takes them over.
    void Dispose() override { disposed_ = true; }
    bool IsDisposed() const { return disposed_; }

private:
    friend class MusicComponent;
    friend class MusicSwitch;

    void OnSwitched(bool value);
    void AddActive(MusicComponent& music);
    void RemoveActive(MusicComponent& music);
    bool IsActive(const MusicComponent& music) const;
    // Drops every mention of a component that is going away, without a fade.
    void Forget(MusicComponent& music);
    MusicComponent* FindOrphanedSurvivor(const MusicComponent& music) const;

    std::shared_ptr<MusicSwitch> switch_;
    engine::AudioDevice& device_;
    Settings settings_;
    engine::HookHandle switched_;
    std::vector<MusicComponent*> musicList_;
    std::vector<MusicComponent*> activeMusicList_;
    bool disposed_ = false;
    // Cancelled when the service goes, so no clean-up loop wakes on a dead service.
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
