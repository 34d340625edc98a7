#include "gameplay/combo/FeedbackSessionTimer.hpp"

namespace vorel {

void FeedbackSessionTimer::Update(float dt) {
    if (!shouldCount_) return;
    timer_ += dt;
    if (timer_ < kWindowSeconds) return;
    shouldShow_ = MergeCount >= kMinimumComboSignals;
    // Closed before the handler runs, so a merge it causes opens a new window.
    shouldCount_ = false;
    IsFinished = true;
    if (shouldShow_ && OnSessionFinished) OnSessionFinished(LevelFor(MergeCount));
}

}  // namespace vorel
