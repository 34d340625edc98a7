#pragma once
// PvpService: the PvP match against the simulated opponent. The match itself
// comes with the PvP feature; without a running match no time has passed.

namespace vorel {

class PvpService final {
public:
    // Seconds on the running match's timer; 0 without a match.
    float GetPassedTime() const { return passedTime_; }

private:
    float passedTime_ = 0.0f;
};

}  // namespace vorel
