/*
 * Keeps two lists of plain pointers to tracks: the registered ones, looked up by trimmed name, and
 * the active ones, which are paused and resumed with the music switch. Tracks register through Add
 * when enabled and call AddActive, RemoveActive and Forget as they play, stop and are destroyed,
 * while the service starts their fades. A switch change arrives through a listener and is passed
 * on by OnSwitched. Neither list owns its tracks, so a component has to be forgotten before its
 * memory goes.
 */
#include "core/music/MusicService.hpp"

#include <algorithm>
#include <string>

#include "core/music/MusicComponent.hpp"
#include "core/music/MusicSwitch.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"

namespace vorel {

namespace {
// How long the service's own pauses, resumes, stops and starts fade.
constexpr float kFadeDuration = 1;
// How often the clean-up loop looks for ended tracks, in seconds of game time.
constexpr double kCleanUpInterval = 1.0;

// Compares addresses, not names, so a second component with the same name does not count as
// contained.
bool Contains(const std::vector<MusicComponent*>& list, const MusicComponent& music) {
    return std::find(list.begin(), list.end(), &music) != list.end();
}
}  // namespace

MusicService::MusicService(std::shared_ptr<MusicSwitch> musicSwitch, engine::AudioDevice& device, Settings settings)
    : switch_(std::move(musicSwitch)),
      device_(device),
      settings_(settings),
      switched_(switch_->switched_.AddListener([this](bool value) { OnSwitched(value); })) {}

MusicService::MusicService(std::shared_ptr<MusicSwitch> musicSwitch, engine::AudioDevice& device)
    : MusicService(std::move(musicSwitch), device, Settings{}) {}

MusicService::~MusicService() {
    // CleanUp loops wait on this token and use the service's members, so they are cancelled before
    // those members go; the listener captured this and is dropped for the same reason.
    lifetime_.Cancel();
    switched_.Reset();
}

bool MusicService::IsMusicEnabled() const {
    return switch_->IsMusicEnabled();
}

void MusicService::SetIsMusicEnabled(bool value) {
    switch_->SetIsMusicEnabled(value);
}

void MusicService::OnSwitched(bool value) {
    // Listeners hear of the change before any track starts its fade.
    OnMusicStatusChanged.Invoke(value);
    if (value) {
        UnPauseAll();
    } else {
        PauseAll();
    }
}

void MusicService::Add(MusicComponent& music) {
    if (Contains(musicList_, music)) return;
    if (Has(music.TrimmedName())) {
        engine::Log::Info("Multiple music items added: " + music.MusicName());
        // A persistent duplicate is destroyed with its whole object, so music must not be touched
        // afterwards. A duplicate that is not persistent stays in its scene but unregistered.
        if (music.Persist()) {
            engine::Log::Info("Destroying duplicate: " + music.MusicName());
            engine::DestroyImmediate(music.GetGameObject());
        }
        return;
    }
    // A persistent track whose scope has ended plays on in the persistent scene; when its
    // scene is loaded again, the new copy gives way to it and this scope takes it over.
    if (music.Persist()) {
        if (MusicComponent* survivor = FindOrphanedSurvivor(music)) {
            engine::Log::Info("Multiple music items added: " + music.MusicName());
            engine::Log::Info("Destroying duplicate: " + music.MusicName());
            // Read before Forget, which takes the survivor out of the old service's active list
            // and would make the answer false.
            const bool wasActive = survivor->service_ && survivor->service_->IsActive(*survivor);
            if (survivor->service_) survivor->service_->Forget(*survivor);
            // Overwriting this pointer may release the old service, so its lists are dealt with
            // first. From here on the survivor's own calls reach the new scope.
            survivor->service_ = music.service_;
            musicList_.push_back(survivor);
            if (wasActive) AddActive(*survivor);
            engine::DestroyImmediate(music.GetGameObject());
            return;
        }
    }
    musicList_.push_back(&music);
}

MusicComponent* MusicService::FindOrphanedSurvivor(const MusicComponent& music) const {
    engine::Scene& persistent = music.GetSceneManager().PersistentScene();
    for (engine::GameObject* root : persistent.GetRootGameObjects()) {
        for (MusicComponent* other : root->GetComponentsInChildren<MusicComponent>(true)) {
            if (other == &music || other->IsDestroyed() || !other->Persist()) continue;
            if (other->TrimmedName() != music.TrimmedName()) continue;
            // A track whose service is still running belongs to a live scope and is left there;
            // one with no service or a disposed one can be taken over.
            if (!other->service_ || other->service_->IsDisposed()) return other;
        }
    }
    return nullptr;
}

void MusicService::Remove(MusicComponent& music) {
    // A disabled duplicate gets here too, because OnDisable checks by name; the address test keeps
    // it from going further.
    if (!Contains(musicList_, music)) return;
    music.Stop(kFadeDuration);
    std::erase(musicList_, &music);
}

MusicComponent* MusicService::Get(std::string_view name) const {
    const std::string_view trimmed = MusicComponent::Trim(name);
    for (MusicComponent* music : musicList_) {
        // Names are compared trimmed and case-sensitively: " Theme " finds "Theme" but not
        // "theme".
        if (music->TrimmedName() == trimmed) return music;
    }
    engine::Log::Info("Can't find music: " + std::string(name));
    return nullptr;
}

bool MusicService::Has(std::string_view name) const {
    const std::string_view trimmed = MusicComponent::Trim(name);
    return std::any_of(musicList_.begin(), musicList_.end(),
                       [trimmed](const MusicComponent* music) { return music->TrimmedName() == trimmed; });
}

void MusicService::Play(std::string_view name) {
    MusicComponent* music = Get(name);
    if (!music) {
        engine::Log::Info("Can't find music: " + std::string(name));
        return;
    }
    // Passing true makes the other active tracks give way, so playing by name leaves one track
    // active.
    music->Play(true, kFadeDuration);
}

void MusicService::PauseAll() {
    // Copies throughout: Stop takes components out of the active list during the walk.
    const std::vector<MusicComponent*> active = activeMusicList_;
    // Pausing leaves the tracks in the active list, which is how UnPauseAll later finds the same
    // ones.
    for (MusicComponent* music : active) music->Pause(kFadeDuration);
}

void MusicService::UnPauseAll() {
    const std::vector<MusicComponent*> active = activeMusicList_;
    for (MusicComponent* music : active) music->UnPause(kFadeDuration);
}

void MusicService::StopAll() {
    const std::vector<MusicComponent*> active = activeMusicList_;
    // Each track leaves the active list at once, though it may be heard until its fade ends.
    for (MusicComponent* music : active) music->Stop(kFadeDuration);
}

void MusicService::TransitionToSnapshot(const MixerSnapshot& snapshot, float duration) {
    // Real time: the mixer moves also while the game's time scale holds play at 0.
    device_.Music().FadeTo(snapshot.MusicVolume, duration, engine::FadeClock::Unscaled);
    device_.Effects().FadeTo(snapshot.EffectsVolume, duration, engine::FadeClock::Unscaled);
}

// Runs until no track is active, checking before its first wait, so a non-looping track must
// already be playing when this is called. A track that ends 0.3 s after a check is noticed about
// 0.7 s later. The wait follows game time, so no check comes due while the time scale is 0.
engine::Task<> MusicService::CleanUp() {
    const engine::CancellationToken token = lifetime_.Token();
    while (!activeMusicList_.empty()) {
        const std::vector<MusicComponent*> active = activeMusicList_;
        for (MusicComponent* music : active) {
            // A paused track has not ended: switching music off must not lose it.
            engine::AudioSource& source = music->AudioSource();
            if (!music->Loop() && !source.IsPlaying() && !source.IsPaused()) music->Stop(kFadeDuration);
        }
        co_await engine::Delay(kCleanUpInterval, engine::Clock::Scaled, token);
    }
}

void MusicService::AddActive(MusicComponent& music) {
    // Playing an already active track again adds no second entry, so a walk over the list fades it
    // once.
    if (!Contains(activeMusicList_, music)) activeMusicList_.push_back(&music);
}

void MusicService::RemoveActive(MusicComponent& music) {
    std::erase(activeMusicList_, &music);
}

bool MusicService::IsActive(const MusicComponent& music) const {
    return Contains(activeMusicList_, music);
}

// Unlike Remove, this leaves the voice and its fade alone, so a survivor plays on while it changes
// service and a component being destroyed starts no new fade.
void MusicService::Forget(MusicComponent& music) {
    std::erase(musicList_, &music);
    std::erase(activeMusicList_, &music);
}

}  // namespace vorel
