#pragma once
// MusicComponent: one named background track in a scene, played through its own
// voice on the music group and coordinated by the MusicService it was injected with.
// Setters return the component so calls can be chained.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace vorel {

class MusicService;

class MusicComponent final : public engine::Component, public Injectable<MusicComponent> {
public:
    // The authored values of a track.
    struct Data {
        std::string musicName;  // compared after trimming white space, case-sensitive
        float volume = 0.75f;
        float pitch = 1;
        bool loop = true;      // a non-looping track leaves the active list once it has ended
        bool persist = false;  // survives scene loads; a later copy of the same name is destroyed
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;  // the first is loaded at set-up
    };
    using FadeCallback = std::function<void(MusicComponent&)>;

    MusicComponent() = default;
    explicit MusicComponent(Data data);
    ~MusicComponent() override;

    // The service is shared: a persistent track keeps the service of the scope it was made in.
    void Construct(std::shared_ptr<MusicService> musicService);

    const std::string& MusicName() const { return data_.musicName; }
    // The name as the registry compares it.
    std::string_view TrimmedName() const { return trimmedName_; }
    float Volume() const { return data_.volume; }
    float Pitch() const { return data_.pitch; }
    bool Loop() const { return data_.loop; }
    bool Persist() const { return data_.persist; }
    const std::vector<std::shared_ptr<const engine::AudioClip>>& Clips() const { return data_.clips; }
    // The voice, made on first use on the service's device and music group.
    engine::AudioSource& AudioSource();
    // The volume that Play and UnPause fade to.
    float PreviousVolume() const { return previousVolume_; }
    bool IsMusicEnabled() const;
    const std::vector<MusicComponent*>& ActiveMusicList() const;
    MusicService* Service() const { return service_.get(); }

    // Routes the voice, no playback, volume 0, the authored clip, pitch and loop flag, unmuted.
    MusicComponent& SetDefaults();
    MusicComponent& SetClip(std::shared_ptr<const engine::AudioClip> clip);
    MusicComponent& SetVolume(float volume);
    MusicComponent& SetPitch(float pitch);
    MusicComponent& SetLoop(bool loop);
    MusicComponent& SetMute(bool mute);
    // With more than one clip: a uniform pick among the clips other than the current one.
    MusicComponent& SetRandomClip();
    MusicComponent& SetRandomPitch(float minPitch, float maxPitch);
    MusicComponent& SetRandomVolume(float minVolume, float maxVolume);
    MusicComponent& FadeToVolume(float volume, float duration, FadeCallback onComplete = {});
    MusicComponent& FadeToPitch(float pitch, float duration, FadeCallback onComplete = {});

    // Makes the track active and fades it in over crossFadeDuration; with stopAll, every
    // other active track fades out over the same time (or, music off, just leaves the list).
    void Play(bool stopAll, float crossFadeDuration);
    void Pause(float fadeOutDuration);
    // Music off: nothing. Else fades back in, resuming (or starting, when at position 0).
    void UnPause(float fadeInDuration);
    // Leaves the active list at once, then fades out and stops.
    void Stop(float fadeOutDuration);

    // White space trimmed at both ends.
    static std::string_view Trim(std::string_view name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class MusicService;

    MusicService& RequireService() const;
    void KillFades();
    // A volume fade that leaves previousVolume alone (pauses, stops and fade-ins).
    void FadeVolume(float volume, float duration, std::function<void()> onComplete);

    Data data_;
    std::string trimmedName_;
    std::unique_ptr<engine::AudioSource> audioSource_;
    float previousVolume_ = 0;
    std::shared_ptr<MusicService> service_;
    engine::tween::TweenHandle fade_;  // the running fade: one at a time, a new one stops it
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::MusicComponent)
