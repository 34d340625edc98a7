#pragma once
// SoundComponent: one effect in a scene, played through its own voice on the sound
// service's mixer group. It registers with the service while enabled; setters return
// the component so calls can be chained.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "core/music/VoiceFade.hpp"
#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace vorel {

class SoundService;

class SoundComponent final : public engine::Component, public Injectable<SoundComponent> {
public:
    // The authored values of an effect.
    struct Data {
        std::string soundName;  // compared after trimming white space
        bool addToService = true;
        float volume = 0.75f;
        float pitch = 1.0f;
        bool loop = false;
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;  // variants; the first is loaded at set-up
    };

    SoundComponent() = default;
    explicit SoundComponent(Data data);
    ~SoundComponent() override;

    // Shared: a component may be torn down after the scope that made the service.
    void Construct(std::shared_ptr<SoundService> soundService);

    const Data& GetData() const { return data_; }
    std::string_view TrimmedName() const { return trimmedName_; }
    // The voice; null before set-up (no service was injected).
    engine::AudioSource* AudioSource() const { return audioSource_.get(); }
    bool IsPlaying() const { return audioSource_ && audioSource_->IsPlaying(); }

    // Nothing while sound is off; a voice already sounding plays its clip once more on top.
    void Play();
    void Pause();
    // Resumes only while sound is on.
    void UnPause();
    void Stop();

    SoundComponent& SetClip(std::shared_ptr<const engine::AudioClip> clip);
    SoundComponent& SetVolume(float volume);
    SoundComponent& SetPitch(float pitch);
    SoundComponent& SetLoop(bool loop);
    SoundComponent& SetMute(bool mute);
    // Uniform, both ends included.
    SoundComponent& SetRandomPitch(float minPitch, float maxPitch);
    SoundComponent& SetRandomVolume(float minVolume, float maxVolume);
    // With more than one clip: a uniform pick among the clips other than the current one.
    SoundComponent& SetRandomClip();

    using FadeCallback = std::function<void(SoundComponent&)>;
    // Stop the running fade, tween the voice's volume (or pitch) to the target over duration of game
    // time, then call onComplete when given. Nothing before set-up.
    SoundComponent& FadeToVolume(float volume, float duration, FadeCallback onComplete = {});
    SoundComponent& FadeToPitch(float pitch, float duration, FadeCallback onComplete = {});

    // White space trimmed at both ends.
    static std::string_view Trim(std::string_view name);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SoundComponent& Fade(VoiceProperty property, float target, float duration, FadeCallback onComplete);

    Data data_;
    std::string trimmedName_;
    std::shared_ptr<SoundService> service_;
    std::unique_ptr<engine::AudioSource> audioSource_;
    engine::tween::TweenHandle fade_;  // one at a time: a new one stops it
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::SoundComponent)
