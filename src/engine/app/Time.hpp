#pragma once
// Time: the frame clock the Application advances. Inside a fixed step,
// DeltaTime() is the fixed step and CurrentTime() the fixed-step time, so code
// run there reads the step it is in.

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // A longer real frame (a stall, a breakpoint) counts as this much, so game
    // time never leaps; realtime still counts the whole of it.
    static constexpr double kMaxDeltaTime = 1.0 / 3.0;

    double DeltaTime() const { return inFixedStep_ ? kFixedDeltaTime : delta_; }
    double UnscaledDeltaTime() const { return unscaledDelta_; }
    double CurrentTime() const { return inFixedStep_ ? fixedTime_ : time_; }  // scaled, since start-up
    double UnscaledTime() const { return unscaledTime_; }
    double RealtimeSinceStartup() const { return realtime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    double FixedDeltaTime() const { return kFixedDeltaTime; }
    double FixedTime() const { return fixedTime_; }
    bool InFixedStep() const { return inFixedStep_; }

    double TimeScale() const { return timeScale_; }
    // Takes effect from the next frame. Negative or non-finite scales become 0.
    void SetTimeScale(double scale);

    // For the Application: starts a frame of the given unscaled length.
    void BeginFrame(double unscaledDelta, double realtime);
    void BeginFixedStep();
    void EndFixedStep() { inFixedStep_ = false; }

private:
    double delta_ = 0.0;
    double unscaledDelta_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedTime_ = 0.0;
    double timeScale_ = 1.0;
    std::int64_t frameCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace engine
