#pragma once
// Scheduler: resumes waiting routines at the frame points. It keeps no clock of
// its own: its owner (the Application, or a test) feeds it the current time
// before running each point. Free waits (engine::Delay, ...) use the current
// scheduler, which the Application sets.

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/task/ResumeQueue.hpp"

namespace engine {

// Places in the frame where waiting routines are resumed, in frame order.
enum class FramePoint { FixedUpdate = 0, Update = 1, LateUpdate = 2, EndOfFrame = 3 };
inline constexpr std::size_t kFramePointCount = 4;

// Which clock a delay counts: scaled game time (stands still at time scale 0),
// unscaled game time, or realtime since start-up.
enum class Clock { Scaled = 0, Unscaled = 1, Realtime = 2 };

// The time a scheduler is fed before each frame point.
struct SchedulerTime {
    double ScaledTime = 0.0;
    double UnscaledTime = 0.0;
    double Realtime = 0.0;
    std::int64_t FrameCount = 0;

    double Get(Clock clock) const;
};

// A wait registered with the scheduler; derived awaiters say when they are due.
class WaitNode : public detail::ResumeNode {
public:
    virtual bool IsDue(const SchedulerTime& now) = 0;

protected:
    WaitNode() = default;
    ~WaitNode() = default;
};

class Scheduler {
public:
    // Delays compare clocks with this slack so that sums of frame steps that
    // round just below a deadline still meet it on the frame they should.
    static constexpr double kTimeEpsilon = 1e-9;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    // Ends every forgotten routine, forgets the waits still registered (they are
    // never resumed) and clears the current pointer if it is this one.
    ~Scheduler();

    void SetTime(const SchedulerTime& time) { now_ = time; }
    const SchedulerTime& Now() const { return now_; }

    // Resumes, in the order they began waiting, the routines at this point that
    // are due. Waits begun while it runs wait for the next run of the point.
    void Run(FramePoint point);

    // For awaiters: waits at a point until node.IsDue().
    void Add(FramePoint point, WaitNode& node);
    std::size_t WaitingCount() const;
    std::size_t WaitingCount(FramePoint point) const;

    static Scheduler* Current();
    static void SetCurrent(Scheduler* scheduler);
    // The current scheduler; throws std::logic_error if there is none.
    static Scheduler& RequireCurrent();

private:
    SchedulerTime now_;
    std::array<detail::NodeList, kFramePointCount> waits_;
    bool running_ = false;
};

}  // namespace engine
