#pragma once
// SoundService: the registry of sound components, played by name, and the player's
// stored sound switch. Components enter the registry while they are enabled; several
// components of one name let an effect overlap itself (Get hands out an idle one).

#include <string_view>
#include <vector>

#include "core/sound/ISoundService.hpp"
#include "core/sound/SoundSettings.hpp"

namespace engine {
class AudioDevice;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class IUserPrefs;
class SoundComponent;

class SoundService final : public ISoundService {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.SoundService";

    SoundService(IUserPrefs& saveService, engine::di::SignalBus& signalBus, engine::AudioDevice& device,
                 SoundSettings settings = {});
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    // The stored flag "Vorel.SoundService.IsSoundEnabled", default true.
    bool IsSoundEnabled() const override;
    // Stores the flag, fires SoundStatusChangedSignal, and when off stops every effect.
    void SetIsSoundEnabled(bool enabled) override;
    // Whether a registered component has that name (both trimmed).
    bool Has(std::string_view name) const override;
    // Plays the first idle component of that name; nothing when there is none.
    void Play(std::string_view name) override;
    void PauseAll() override;
    // Resumes through the components, so only while sound is enabled.
    void UnPauseAll() override;
    void StopAll() override;
    // Fades the device's music and effects groups to the snapshot over duration seconds of real time.
    void TransitionToSnapshot(const MixerSnapshot& snapshot, float duration) override;

    // Registers a component once; a second component of a registered name is logged and accepted.
    void Add(SoundComponent& component);
    void Remove(SoundComponent& component);
    // The first registered component of that name, in registration order, whose source is not
    // playing; null when every one is busy or none has the name.
    SoundComponent* Get(std::string_view name) const;

    engine::AudioDevice& Device() const { return device_; }
    engine::AudioGroupId SoundMixerGroup() const { return settings_.SoundMixerGroup; }
    const std::vector<SoundComponent*>& SoundList() const { return soundList_; }

private:
    std::vector<SoundComponent*> soundList_;
    SoundSettings settings_;
    IUserPrefs& saveService_;
    engine::di::SignalBus& signalBus_;
    engine::AudioDevice& device_;
};

}  // namespace vorel
