#pragma once
// SoundService: the sound switch stored through IUserPrefs and the effects asked
// for by name. Until the scenes carry sound components, a played name is
// recorded (and logged at debug) instead of heard.

#include <string>
#include <string_view>
#include <vector>

#include "core/sound/ISoundService.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class IUserPrefs;

class SoundService final : public ISoundService {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.SoundService";

    SoundService(IUserPrefs& saveService, engine::di::SignalBus& signalBus);

    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool enabled) override;
    bool Has(std::string_view name) const override;
    void Play(std::string_view name) override;
    void PauseAll() override {}
    void UnPauseAll() override {}
    void StopAll() override {}
    void TransitionToSnapshot(std::string_view snapshot, float duration) override;

    // Every name played while sound was on, in order.
    const std::vector<std::string>& Played() const { return played_; }

private:
    IUserPrefs& saveService_;
    engine::di::SignalBus& signalBus_;
    std::vector<std::string> played_;
};

}  // namespace vorel
