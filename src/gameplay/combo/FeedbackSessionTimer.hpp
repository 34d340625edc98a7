#pragma once
// FeedbackSessionTimer: one combo window, held by value in the controller. It
// opens at a merge, counts merge signals and their points, and closes a fixed
// time after it opened (later merges do not extend it).

#include <functional>

namespace vorel {

// One combo window: elapsed time, merge signals and points, and the close event.
class FeedbackSessionTimer {
public:
    // The window length in seconds of scaled time.
    static constexpr float kWindowSeconds = 1.5f;
    // A window qualifies as a combo from this many merge signals.
    static constexpr int kMinimumComboSignals = 3;

    FeedbackSessionTimer(float timer, bool shouldCount)
        : IsFinished(!shouldCount), timer_(timer), shouldCount_(shouldCount) {}

    // Advances by dt; at the end of the window decides the combo, tells
    // OnSessionFinished (qualifying windows only) and closes.
    void Update(float dt);

    // The combo level of a window with this many merge signals: two signals make
    // one merge, so (signals + 1) / 2.
    static int LevelFor(int mergeCount) { return (mergeCount + 1) / 2; }

    float Elapsed() const { return timer_; }
    bool IsCounting() const { return shouldCount_; }
    // Whether the closed window qualified as a combo.
    bool ShouldShow() const { return shouldShow_; }

    int MergeCount = 0;
    int EarnedScore = 0;
    // Raised with the combo level when a qualifying window closes.
    std::function<void(int)> OnSessionFinished;
    bool IsFinished;

private:
    float timer_;
    bool shouldCount_;
    bool shouldShow_ = false;
};

}  // namespace vorel
