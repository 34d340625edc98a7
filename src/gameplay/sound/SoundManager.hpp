#pragma once
// SoundManager: the game scene's sounds. Turns the board's AudioSignals into effects;
// merges in quick succession climb in pitch, and a new game scene stays silent for its
// first 2 s of play.

#include <memory>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"

namespace engine {
class Time;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class GameDataSO;
class GameStateHandler;
class ISoundService;
class SoundService;
struct AudioSignal;
struct SoundSettingsData;

class SoundManager final : public engine::di::IInitializable,
                           public engine::di::ITickable,
                           public engine::di::IDisposable {
public:
    static constexpr float kFirstSoundPlayFix = 2.0f;
    static constexpr float kMinMergePitch = 1.0f;
    static constexpr float kMaxMergePitch = 2.0f;  // an octave above normal
    // A merge after a quiet gap starts at a random pitch up to this.
    static constexpr float kMaxStartMergePitch = 1.25f;

    // The sound service is used only when it is the concrete SoundService (its components
    // are reached by name); the settings are read afresh at every sound.
    SoundManager(engine::di::SignalBus& signalBus, std::shared_ptr<ISoundService> soundService,
                 GameStateHandler& gameStateHandler, GameDataSO& gameData, const SoundSettingsData& settings,
                 const engine::Time& time);

    void Initialize() override;  // subscribes to AudioSignal
    // Runs the merge window down in every state, and the start-up silence only while Playing.
    void Tick() override;
    void Dispose() override;  // ends the subscription

    float CurrentMergePitch() const { return currentMergePitch_; }
    // Seconds left in which another merge climbs in pitch; 0 when closed.
    float MergeWindow() const { return lastMergeSoundPlayTime_; }
    // Seconds of play still to pass before any game sound.
    float FirstSoundPlayFix() const { return firstSoundPlayFix_; }

private:
    void OnAudio(const AudioSignal& signal);
    void PlayMergeSound();
    void PlayPlain(const char* name, float volume);

    engine::di::SignalBus& signalBus_;
    std::shared_ptr<SoundService> soundService_;
    GameStateHandler& gameStateHandler_;
    GameDataSO& gameData_;
    const SoundSettingsData& settings_;
    const engine::Time& time_;
    engine::di::Subscription onAudio_;
    float currentMergePitch_ = 1.0f;
    float lastMergeSoundPlayTime_ = 0.0f;
    float firstSoundPlayFix_ = kFirstSoundPlayFix;
};

}  // namespace vorel
