/*
 * Gives one named effect a voice of its own and keeps it listed with the sound service while
 * enabled. Injection has to come first: Awake builds the voice from the service's device and mixer
 * group, and OnEnable registers only once that voice exists. Later calls act on the voice and do
 * nothing while it is missing, so a component without a service stays silent instead of failing.
 * The service's sound switch gates Play and UnPause, while Pause, Stop and the setters also work
 * with sound off.
 */
#include "core/sound/SoundComponent.hpp"

#include <vector>

#include "core/sound/SoundService.hpp"
#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"

VOREL_INJECTABLE_DEFINE(vorel::SoundComponent)

namespace vorel {

// trimmedName_ reads the member data_, not the moved-from parameter, so data_ must stay declared
// before it.
SoundComponent::SoundComponent(Data data) : data_(std::move(data)), trimmedName_(Trim(data_.soundName)) {}

SoundComponent::~SoundComponent() = default;

void SoundComponent::Construct(std::shared_ptr<SoundService> soundService) {
    service_ = std::move(soundService);
}

// Returns a view into name, valid only as long as the text behind it. For " Tap " first is 1 and
// the last non-blank is 3, so 3 - 1 + 1 = 3 characters remain; a blank name gives an empty view.
std::string_view SoundComponent::Trim(std::string_view name) {
    constexpr std::string_view kBlank = " \t\r\n\f\v";
    const auto first = name.find_first_not_of(kBlank);
    if (first == std::string_view::npos) return {};
    return name.substr(first, name.find_last_not_of(kBlank) - first + 1);
}

void SoundComponent::Awake() {
    if (!service_) {
        engine::Log::Warning("SoundComponent " + Name() + " woke without a sound service; it stays silent");
        return;
    }
    audioSource_ = std::make_unique<engine::AudioSource>(service_->Device(), service_->SoundMixerGroup());
    audioSource_->SetClip(data_.clips.empty() ? nullptr : data_.clips.front());
    audioSource_->SetVolume(data_.volume);
    audioSource_->SetPitch(data_.pitch);
    audioSource_->SetLoop(data_.loop);
    audioSource_->SetMute(false);
}

void SoundComponent::OnEnable() {
    if (service_ && audioSource_ && data_.addToService) service_->Add(*this);
}

// Has matches by name, so a component that never registered can pass the test when a namesake is
// listed. Remove goes by address and then finds nothing to erase.
void SoundComponent::OnDisable() {
    if (service_ && service_->Has(trimmedName_)) service_->Remove(*this);
}

void SoundComponent::Play() {
    // Awake makes the voice only after it has found a service, so a voice implies a service and
    // service_ needs no test of its own.
    if (!audioSource_ || !service_->IsSoundEnabled()) return;
    if (audioSource_->IsPlaying()) {
        if (audioSource_->Clip()) audioSource_->PlayOneShot(audioSource_->Clip());
        return;
    }
    audioSource_->Play();
}

void SoundComponent::Pause() {
    if (audioSource_) audioSource_->Pause();
}

void SoundComponent::UnPause() {
    if (audioSource_ && service_->IsSoundEnabled()) audioSource_->UnPause();
}

void SoundComponent::Stop() {
    if (audioSource_) audioSource_->Stop();
}

SoundComponent& SoundComponent::SetClip(std::shared_ptr<const engine::AudioClip> clip) {
    if (audioSource_) audioSource_->SetClip(std::move(clip));
    return *this;
}

SoundComponent& SoundComponent::FadeToVolume(float volume, float duration, FadeCallback onComplete) {
    return Fade(VoiceProperty::Volume, volume, duration, std::move(onComplete));
}

SoundComponent& SoundComponent::FadeToPitch(float pitch, float duration, FadeCallback onComplete) {
    return Fade(VoiceProperty::Pitch, pitch, duration, std::move(onComplete));
}

SoundComponent& SoundComponent::Fade(VoiceProperty property, float target, float duration, FadeCallback onComplete) {
    // Volume and pitch fades share this one handle, so starting either one ends the other.
    fade_.Kill();
    if (!audioSource_) return *this;
    std::function<void()> done;
    // Wrapped only when a callback was given, as calling an empty std::function throws.
    if (onComplete) done = [this, onComplete = std::move(onComplete)] { onComplete(*this); };
    // Effects belong to the game: their fades stand still while its time does.
    fade_ = FadeVoice(*this, *audioSource_, property, target, duration, /*unscaled=*/false, std::move(done));
    return *this;
}

SoundComponent& SoundComponent::SetVolume(float volume) {
    if (audioSource_) audioSource_->SetVolume(volume);
    return *this;
}

SoundComponent& SoundComponent::SetPitch(float pitch) {
    if (audioSource_) audioSource_->SetPitch(pitch);
    return *this;
}

SoundComponent& SoundComponent::SetLoop(bool loop) {
    if (audioSource_) audioSource_->SetLoop(loop);
    return *this;
}

SoundComponent& SoundComponent::SetMute(bool mute) {
    if (audioSource_) audioSource_->SetMute(mute);
    return *this;
}

SoundComponent& SoundComponent::SetRandomPitch(float minPitch, float maxPitch) {
    return SetPitch(engine::Random::Global().Range(minPitch, maxPitch));
}

SoundComponent& SoundComponent::SetRandomVolume(float minVolume, float maxVolume) {
    return SetVolume(engine::Random::Global().Range(minVolume, maxVolume));
}

SoundComponent& SoundComponent::SetRandomClip() {
    if (data_.clips.size() <= 1) {
        engine::Log::Debug("You have only one clip in clips list. Can't set random clip!");
        return *this;
    }
    // Without a voice current is null and SetClip drops the pick.
    const auto current = audioSource_ ? audioSource_->Clip() : nullptr;
    std::vector<std::shared_ptr<const engine::AudioClip>> others;
    for (const auto& clip : data_.clips) {
        if (clip != current) others.push_back(clip);
    }
    // A list that holds only repeats of the current clip gets past the size check yet leaves
    // nothing to choose from.
    if (others.empty()) return *this;
    const int pick = engine::Random::Global().Range(0, static_cast<int>(others.size()));
    return SetClip(others[static_cast<std::size_t>(pick)]);
}

}  // namespace vorel
