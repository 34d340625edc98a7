#pragma once
// Waits on the current scheduler. Each takes an optional CancellationToken: a
// cancelled wait throws OperationCanceled at once, ending the routine silently
// when it is forgotten. Each wait resumes at a frame point (Update unless said).

#include <chrono>
#include <functional>

#include "engine/task/CancellationToken.hpp"
#include "engine/task/Scheduler.hpp"
#include "engine/task/Task.hpp"

namespace engine {

// Waits until the clock has advanced by seconds (at least until the next run
// of the point, even for 0). Scaled delays stand still at time scale 0.
Task<> Delay(double seconds, Clock clock = Clock::Scaled, CancellationToken ct = {},
             FramePoint point = FramePoint::Update);
Task<> Delay(std::chrono::milliseconds duration, Clock clock = Clock::Scaled, CancellationToken ct = {},
             FramePoint point = FramePoint::Update);

// Waits until the point in the frame `frames` frames after this one.
Task<> DelayFrame(int frames, FramePoint point = FramePoint::Update, CancellationToken ct = {});
// Waits until the point in the next frame (never the current frame).
Task<> NextFrame(FramePoint point = FramePoint::Update, CancellationToken ct = {});
// Waits until the next run of the point, which may still be in this frame.
Task<> Yield(FramePoint point = FramePoint::Update, CancellationToken ct = {});

// Checked at once, then at each run of the point. The compiler we build with (GCC 12) destroys a lambda made
// inside a co_await expression twice: give these predicates only captures with nothing to destroy (pointers,
// references), as every caller does; a Ref captured there is released twice and frees its object's handle block.
Task<> WaitUntil(std::function<bool()> predicate, FramePoint point = FramePoint::Update, CancellationToken ct = {});
Task<> WaitWhile(std::function<bool()> predicate, FramePoint point = FramePoint::Update, CancellationToken ct = {});

}  // namespace engine
