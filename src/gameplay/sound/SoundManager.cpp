/*
 * Answers audio signals from the bus with sound effects, gated by two countdowns that Tick runs
 * down. While the start-up countdown is above zero a signal is dropped, not kept for later. After
 * that, merges take a path of their own that remembers its pitch between calls, and the other
 * signals go through PlayPlain with a level from the settings. Initialize must run before any
 * signal is heard.
 */
#include "gameplay/sound/SoundManager.hpp"

#include <algorithm>

#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundService.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "core/sound/SoundType.hpp"
#include "engine/app/Random.hpp"
#include "engine/app/Time.hpp"
#include "engine/di/SignalBus.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/data/GameDataSO.hpp"

namespace vorel {

// The cast yields null for any other implementation of the interface; the play methods test for
// that and stay silent.
SoundManager::SoundManager(engine::di::SignalBus& signalBus, std::shared_ptr<ISoundService> soundService,
                           GameStateHandler& gameStateHandler, GameDataSO& gameData, const SoundSettingsData& settings,
                           const engine::Time& time)
    : signalBus_(signalBus),
      soundService_(std::dynamic_pointer_cast<SoundService>(std::move(soundService))),
      gameStateHandler_(gameStateHandler),
      gameData_(gameData),
      settings_(settings),
      time_(time) {}

void SoundManager::Initialize() {
    onAudio_ = signalBus_.Subscribe<AudioSignal>([this](const AudioSignal& s) { OnAudio(s); });
}

void SoundManager::Dispose() {
    // The subscribed callback captures this object, so the subscription must end before the object
    // goes.
    onAudio_.End();
}

void SoundManager::Tick() {
    const auto frameTime = static_cast<float>(time_.DeltaTime());
    if (lastMergeSoundPlayTime_ > 0.0f) lastMergeSoundPlayTime_ -= frameTime;
    if (firstSoundPlayFix_ > 0.0f && gameStateHandler_.CurrentGameState() == GameState::Playing)
        firstSoundPlayFix_ -= frameTime;
}

void SoundManager::OnAudio(const AudioSignal& signal) {
    // The first seconds of a fresh board: pieces settling and a restored board merging
    // would otherwise burst out all at once.
    if (firstSoundPlayFix_ > 0.0f) return;
    switch (signal.AudioSignalType) {
        case AudioSignalType::Merge:
            PlayMergeSound();
            break;
        case AudioSignalType::FirstTouch:
            // Rigid pieces knock too often for a sound of their own.
            if (gameData_.RigidbodySettings().Data().IsSoftBody) {
                PlayPlain(SoundType::Game::FirstTouch.data(), settings_.firstTouchSoundLevel);
            }
            break;
        case AudioSignalType::LastItemMerge:
            PlayPlain(SoundType::Game::LastItemMerge.data(), settings_.lastItemMergeSoundLevel);
            break;
        case AudioSignalType::ReleaseItem:
            PlayPlain(SoundType::Game::ReleaseItem.data(), settings_.releaseItemSoundLevel);
            break;
    }
}

void SoundManager::PlayPlain(const char* name, float volume) {
    // A null service and a null component end the same way, with no sound.
    SoundComponent* component = soundService_ ? soundService_->Get(name) : nullptr;
    if (!component) return;
    component->SetRandomClip().SetVolume(volume).Play();
}

void SoundManager::PlayMergeSound() {
    SoundComponent* component = soundService_ ? soundService_->Get(SoundType::Game::MergeItem) : nullptr;
    // No idle voice: the window and pitch stay as they were.
    if (!component) return;
    // An open window builds on the last pitch. If mergePitchDiff were 0.25, a start at 1.2 would
    // be followed by 1.45, 1.7 and 1.95, and the clamp would then hold further merges at 2.0.
    const float pitch = lastMergeSoundPlayTime_ > 0.0f
                            ? currentMergePitch_ + settings_.mergePitchDiff
                            : engine::Random::Global().Range(kMinMergePitch, kMaxStartMergePitch);
    currentMergePitch_ = std::clamp(pitch, kMinMergePitch, kMaxMergePitch);
    component->SetPitch(currentMergePitch_).SetVolume(settings_.mergeItemSoundLevel);
    // Set only after the pitch is chosen, since that choice reads the old window. Each merge that
    // plays reopens it in full, so a climb lasts as long as the single gaps stay short, whatever
    // its total length.
    lastMergeSoundPlayTime_ = settings_.mergePitchThreshold;
    component->Play();
}

}  // namespace vorel
