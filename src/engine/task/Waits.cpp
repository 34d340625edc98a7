/*
 * Builds the waits on one awaiter that parks its routine at a frame point until a small due
 * function returns true or the token is cancelled. A wait fills in the field its due function
 * reads, such as deadline or frame, before awaiting. The awaiter is a local of the coroutine, so
 * destroying the routine also unlinks the wait.
 */
#include "engine/task/Waits.hpp"

#include <utility>

namespace engine {

namespace {

// A wait at a frame point that a token can cut short.
class PointAwaiter : public WaitNode {
public:
    using Due = bool (*)(const PointAwaiter&, const SchedulerTime&);

    PointAwaiter(FramePoint point, CancellationToken ct, Due due) : point_(point), ct_(std::move(ct)), due_(due) {}

    bool await_ready() const {
        // An already cancelled token throws before anything is registered. Otherwise the answer is
        // false, so even a zero delay suspends until a run of its point.
        if (ct_.IsCancellationRequested()) throw OperationCanceled();
        return false;
    }
    void await_suspend(std::coroutine_handle<> h) {
        handle = h;
        scheduler_.Add(point_, *this);
        if (ct_.CanBeCanceled()) {
            registration_ = ct_.Register([this] {
                canceled_ = true;
                // Schedule moves this node from the list it waits in to the resume queue. As a
                // node is in one list at most, the frame point cannot resume it a second time.
                detail::Schedule(*this);
            });
        }
    }
    void await_resume() {
        registration_.Dispose();
        if (canceled_) throw OperationCanceled();
    }
    bool IsDue(const SchedulerTime& now) override { return due_(*this, now); }

    // Looked up when the awaiter is built. With no current scheduler this throws inside the
    // coroutine body, so the error is stored in the task and appears when it is awaited.
    Scheduler& scheduler_ = Scheduler::RequireCurrent();
    double deadline = 0.0;
    Clock clock = Clock::Scaled;
    std::int64_t frame = 0;
    std::function<bool()> predicate;

private:
    FramePoint point_;
    CancellationToken ct_;
    Due due_;
    CancellationRegistration registration_;
    bool canceled_ = false;
};

}  // namespace

Task<> Delay(double seconds, Clock clock, CancellationToken ct, FramePoint point) {
    PointAwaiter wait(point, std::move(ct), [](const PointAwaiter& w, const SchedulerTime& now) {
        // Ten steps of 0.1 add up to 0.9999999999999999, so without the slack a one second delay
        // started at 0 would need an eleventh step.
        return now.Get(w.clock) + Scheduler::kTimeEpsilon >= w.deadline;
    });
    wait.clock = clock;
    // Counts from the time last fed to the scheduler, not from a live clock reading.
    wait.deadline = wait.scheduler_.Now().Get(clock) + seconds;
    co_await wait;
}

Task<> Delay(std::chrono::milliseconds duration, Clock clock, CancellationToken ct, FramePoint point) {
    // Converts to seconds as a double, so 250 ms becomes 0.25 with no rounding to whole seconds.
    return Delay(std::chrono::duration<double>(duration).count(), clock, std::move(ct), point);
}

Task<> DelayFrame(int frames, FramePoint point, CancellationToken ct) {
    PointAwaiter wait(point, std::move(ct),
                      [](const PointAwaiter& w, const SchedulerTime& now) { return now.FrameCount >= w.frame; });
    // In frame 10 with frames = 1 the target is 11, so further runs in frame 10 are not due. With
    // 0 the next run of the point is due, even in the same frame.
    wait.frame = wait.scheduler_.Now().FrameCount + frames;
    co_await wait;
}

Task<> NextFrame(FramePoint point, CancellationToken ct) {
    return DelayFrame(1, point, std::move(ct));
}

Task<> Yield(FramePoint point, CancellationToken ct) {
    PointAwaiter wait(point, std::move(ct), [](const PointAwaiter&, const SchedulerTime&) { return true; });
    co_await wait;
}

Task<> WaitUntil(std::function<bool()> predicate, FramePoint point, CancellationToken ct) {
    // Tested before the predicate, so a cancelled wait never calls it. A predicate that is already
    // true ends the task without needing a scheduler.
    ct.ThrowIfCancellationRequested();
    if (predicate()) co_return;
    PointAwaiter wait(point, std::move(ct), [](const PointAwaiter& w, const SchedulerTime&) { return w.predicate(); });
    wait.predicate = std::move(predicate);
    co_await wait;
}

Task<> WaitWhile(std::function<bool()> predicate, FramePoint point, CancellationToken ct) {
    return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, point, std::move(ct));
}

}  // namespace engine
