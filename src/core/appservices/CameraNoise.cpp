/*
 * Turns accumulated cycles into a smooth two-axis offset.
 */
#include "core/appservices/CameraNoise.hpp"

#include <cmath>

#include "engine/app/Time.hpp"

namespace vorel {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

void CameraNoise::Update() {
    if (!profile_) return;
    // A 0.02 s frame at frequency 5 and gain 1 adds 0.1 cycle.
    phase_ += time_.DeltaTime() * profile_->Frequency * frequencyGain_;
}

engine::Vector2 CameraNoise::Offset() const {
    if (!profile_) return {0, 0};
    // Two sines of unrelated periods per axis wander without a visible repeat.
    const double t = phase_ * kTwoPi;
    // The weights sum to 1, so each axis stays within amplitude times gain.
    const double x = 0.6 * std::sin(t) + 0.4 * std::sin(t * 2.31 + 1.7);
    const double y = 0.6 * std::sin(t * 1.13 + 0.5) + 0.4 * std::sin(t * 2.77 + 2.9);
    const float scale = profile_->Amplitude * amplitudeGain_;
    return {static_cast<float>(x) * scale, static_cast<float>(y) * scale};
}

}  // namespace vorel
