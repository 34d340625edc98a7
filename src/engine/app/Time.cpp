/*
 * Advances the clock: BeginFrame moves scaled and unscaled time, BeginFixedStep only fixed time.
 */
#include "engine/app/Time.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Time::SetTimeScale(double scale) {
    timeScale_ = std::isfinite(scale) ? std::max(0.0, scale) : 0.0;
}

void Time::BeginFrame(double unscaledDelta, double realtime) {
    // A 2 s stall at scale 0.5 adds 1/3 s unscaled and 1/6 s scaled.
    unscaledDelta_ = std::clamp(unscaledDelta, 0.0, kMaxDeltaTime);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    realtime_ = realtime;
    ++frameCount_;
}

void Time::BeginFixedStep() {
    fixedTime_ += kFixedDeltaTime;
    inFixedStep_ = true;
}

}  // namespace engine
