#pragma once
// CameraNoise: the shake of one virtual camera: a profile scaled by an
// amplitude gain and a frequency gain. Without a profile it adds nothing.

#include <memory>

#include "core/appservices/NoiseSettings.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Time;
}

namespace vorel {

class CameraNoise final : public engine::Component {
public:
    // The wander counts time's scaled frames; time is the engine's, which outlives the camera.
    explicit CameraNoise(const engine::Time& time) : time_(time) {}

    const std::shared_ptr<const NoiseSettings>& Profile() const { return profile_; }
    void SetProfile(std::shared_ptr<const NoiseSettings> profile) { profile_ = std::move(profile); }
    float AmplitudeGain() const { return amplitudeGain_; }
    void SetAmplitudeGain(float gain) { amplitudeGain_ = gain; }
    float FrequencyGain() const { return frequencyGain_; }
    void SetFrequencyGain(float gain) { frequencyGain_ = gain; }

    // Where the view stands off its camera's position this frame.
    engine::Vector2 Offset() const;

protected:
    // Advances the wander on scaled time, so a shake stands still while the game is paused.
    void Update() override;

private:
    const engine::Time& time_;
    std::shared_ptr<const NoiseSettings> profile_;
    float amplitudeGain_ = 1.0f;
    float frequencyGain_ = 1.0f;
    double phase_ = 0.0;  // cycles
};

}  // namespace vorel
