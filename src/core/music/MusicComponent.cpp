#include "core/music/MusicComponent.hpp"

#include <stdexcept>
#include <utility>

#include "core/helpers/IEnumerableExtensions.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/VoiceFade.hpp"
#include "engine/app/Random.hpp"

VOREL_INJECTABLE_DEFINE(vorel::MusicComponent)

namespace vorel {

// Music fades count real time: the player's switch must act also while a popup holds
// the game's time scale at 0.
constexpr bool kUnscaledFades = true;

std::string_view MusicComponent::Trim(std::string_view name) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = name.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = name.find_last_not_of(kBlanks);
    return name.substr(first, last - first + 1);
}

MusicComponent::MusicComponent(Data data) : data_(std::move(data)), trimmedName_(Trim(data_.musicName)) {}

MusicComponent::~MusicComponent() = default;

void MusicComponent::Construct(std::shared_ptr<MusicService> musicService) {
    service_ = std::move(musicService);
}

MusicService& MusicComponent::RequireService() const {
    if (!service_) {
        throw std::logic_error("MusicComponent \"" + data_.musicName + "\" has no MusicService: inject it first");
    }
    return *service_;
}

engine::AudioSource& MusicComponent::AudioSource() {
    if (!audioSource_) {
        MusicService& service = RequireService();
        audioSource_ = std::make_unique<engine::AudioSource>(service.Device(), service.MusicMixerGroup());
    }
    return *audioSource_;
}

bool MusicComponent::IsMusicEnabled() const {
    return RequireService().IsMusicEnabled();
}

const std::vector<MusicComponent*>& MusicComponent::ActiveMusicList() const {
    return RequireService().ActiveMusicList();
}

// ---- lifecycle ----------------------------------------------------------------

void MusicComponent::Awake() {
    if (data_.persist) engine::DontDestroyOnLoad(GetGameObject());
    SetDefaults();
}

void MusicComponent::OnEnable() {
    RequireService().Add(*this);
}

void MusicComponent::OnDisable() {
    if (service_ && service_->Has(trimmedName_)) service_->Remove(*this);
}

void MusicComponent::OnDestroy() {
    // The lists hold plain pointers; a component played without being registered (a
    // duplicate) would otherwise stay in the active list after it is gone.
    if (service_) service_->Forget(*this);
}

// ---- setters ------------------------------------------------------------------

MusicComponent& MusicComponent::SetDefaults() {
    engine::AudioSource& source = AudioSource();
    source.SetGroup(RequireService().MusicMixerGroup());
    source.SetClip(data_.clips.empty() ? nullptr : data_.clips.front());
    source.SetVolume(0);
    source.SetPitch(data_.pitch);
    source.SetLoop(data_.loop);
    source.SetMute(false);
    previousVolume_ = data_.volume;
    return *this;
}

MusicComponent& MusicComponent::SetClip(std::shared_ptr<const engine::AudioClip> clip) {
    AudioSource().SetClip(std::move(clip));
    return *this;
}

MusicComponent& MusicComponent::SetVolume(float volume) {
    previousVolume_ = volume;
    AudioSource().SetVolume(volume);
    return *this;
}

MusicComponent& MusicComponent::SetPitch(float pitch) {
    AudioSource().SetPitch(pitch);
    return *this;
}

MusicComponent& MusicComponent::SetLoop(bool loop) {
    AudioSource().SetLoop(loop);
    return *this;
}

MusicComponent& MusicComponent::SetMute(bool mute) {
    AudioSource().SetMute(mute);
    return *this;
}

MusicComponent& MusicComponent::SetRandomClip() {
    if (data_.clips.size() <= 1) return *this;
    const auto current = AudioSource().Clip();
    auto clip = IEnumerableExtensions::GetRandom(
        data_.clips, [&current](const std::shared_ptr<const engine::AudioClip>& c) { return c != current; });
    // A list holding only the current clip (several times) has nothing else to offer:
    // keeping it beats silencing the track.
    if (clip) AudioSource().SetClip(std::move(clip));
    return *this;
}

MusicComponent& MusicComponent::SetRandomPitch(float minPitch, float maxPitch) {
    AudioSource().SetPitch(engine::Random::Global().Range(minPitch, maxPitch));
    return *this;
}

MusicComponent& MusicComponent::SetRandomVolume(float minVolume, float maxVolume) {
    return SetVolume(engine::Random::Global().Range(minVolume, maxVolume));
}

// ---- fades --------------------------------------------------------------------

void MusicComponent::KillFades() {
    fade_.Kill();
}

void MusicComponent::FadeVolume(float volume, float duration, std::function<void()> onComplete) {
    KillFades();
    fade_ =
        FadeVoice(*this, AudioSource(), VoiceProperty::Volume, volume, duration, kUnscaledFades, std::move(onComplete));
}

MusicComponent& MusicComponent::FadeToVolume(float volume, float duration, FadeCallback onComplete) {
    previousVolume_ = volume;
    std::function<void()> done;
    if (onComplete) done = [this, onComplete = std::move(onComplete)] { onComplete(*this); };
    FadeVolume(volume, duration, std::move(done));
    return *this;
}

MusicComponent& MusicComponent::FadeToPitch(float pitch, float duration, FadeCallback onComplete) {
    KillFades();
    std::function<void()> done;
    if (onComplete) done = [this, onComplete = std::move(onComplete)] { onComplete(*this); };
    fade_ = FadeVoice(*this, AudioSource(), VoiceProperty::Pitch, pitch, duration, kUnscaledFades, std::move(done));
    return *this;
}

// ---- playback -----------------------------------------------------------------

void MusicComponent::Play(bool stopAll, float crossFadeDuration) {
    MusicService& service = RequireService();
    service.AddActive(*this);
    const bool enabled = service.IsMusicEnabled();
    if (stopAll) {
        const std::vector<MusicComponent*> active = service.ActiveMusicList();
        for (MusicComponent* other : active) {
            if (other->TrimmedName() == trimmedName_) continue;
            if (enabled) {
                other->Stop(crossFadeDuration);
            } else {
                // Paused already and silent: it only leaves the list.
                service.RemoveActive(*other);
            }
        }
    }
    if (!enabled) return;  // UnPauseAll starts it from its beginning when music comes on

    // Started here rather than when the fade takes its first step: the clean-up loop
    // below looks at once, and would stop a track that was not playing yet.
    engine::AudioSource& source = AudioSource();
    KillFades();
    if (!source.IsPlaying()) {
        source.SetVolume(0);
        source.Play();
    }
    FadeVolume(previousVolume_, crossFadeDuration, {});
    if (!data_.loop) service.CleanUp().Forget();
}

void MusicComponent::Pause(float fadeOutDuration) {
    FadeVolume(0, fadeOutDuration, [this] { AudioSource().Pause(); });
}

void MusicComponent::UnPause(float fadeInDuration) {
    if (!IsMusicEnabled()) return;
    engine::AudioSource& source = AudioSource();
    KillFades();
    if (source.Time() == 0) {
        source.Play();
    } else {
        source.UnPause();
    }
    FadeVolume(previousVolume_, fadeInDuration, {});
    // A non-looping track started here (it was played while music was off) needs the
    // clean-up too, or once ended it would stay active and replay at the next switch.
    if (!data_.loop) RequireService().CleanUp().Forget();
}

void MusicComponent::Stop(float fadeOutDuration) {
    RequireService().RemoveActive(*this);
    FadeVolume(0, fadeOutDuration, [this] { AudioSource().Stop(); });
}

}  // namespace vorel
