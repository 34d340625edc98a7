#pragma once
// SequenceHandle: builds a sequence, a timeline of tweens and callbacks
// played as one tween.

#include <functional>

#include "engine/tween/TweenHandle.hpp"

namespace engine::tween {

// Add tweens before the sequence starts, each fully configured (its delay and
// loops fix its place), fresh (not started, in no other sequence) and counted
// (endless loops are refused). A refused add is logged and ignored. Callbacks
// run when the playhead passes their time going forward. A sequence has no
// ease of its own: its tweens keep theirs.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;
    using TweenHandle::TweenHandle;

    // At the current end of the sequence.
    SequenceHandle& Append(const TweenHandle& tween);
    // At the time of the last tween or callback added.
    SequenceHandle& Join(const TweenHandle& tween);
    // At this time from the start of the sequence.
    SequenceHandle& Insert(float time, const TweenHandle& tween);
    // Lengthens the sequence by an empty stretch.
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> fn);
    SequenceHandle& InsertCallback(float time, std::function<void()> fn);
};

}  // namespace engine::tween
