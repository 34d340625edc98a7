/*
 * Keeps waiting routines in one list per frame point and, when a point runs, resumes the due ones
 * through the shared resume queue. Due times are judged against the time last given to SetTime, so
 * that call has to come before Run. Free waits find their scheduler through one global pointer,
 * which has no locking.
 */
#include "engine/task/Scheduler.hpp"

#include <stdexcept>

#include "engine/task/Task.hpp"

namespace engine {

namespace {
Scheduler* current = nullptr;
}

double SchedulerTime::Get(Clock clock) const {
    switch (clock) {
        case Clock::Scaled:
            return ScaledTime;
        case Clock::Unscaled:
            return UnscaledTime;
        case Clock::Realtime:
            return Realtime;
    }
    return ScaledTime;
}

Scheduler::~Scheduler() {
    // The forgotten list is global, so this ends every forgotten routine. Their wait nodes unlink
    // themselves as the frames are destroyed; the loop below then drops nodes whose routines
    // something else still owns.
    EndForgottenTasks();
    for (auto& list : waits_) list.Clear();
    if (current == this) current = nullptr;
}

void Scheduler::Run(FramePoint point) {
    // While the queue is being drained, Schedule only appends, so a nested Run would return before
    // its routines had resumed.
    if (running_ || detail::IsDraining()) throw std::logic_error("Scheduler::Run from inside a routine");
    running_ = true;
    detail::NodeList& list = waits_[static_cast<std::size_t>(point)];
    // Collect first, resume after: a routine resumed here that waits at the
    // same point again joins the list for the next run, not this one.
    detail::NodeList due;
    for (detail::ResumeNode* node = list.Front(); node != nullptr;) {
        // Read before PushBack, which takes the node out of this list and changes its links.
        detail::ResumeNode* next = node->Next();
        if (static_cast<WaitNode*>(node)->IsDue(now_)) due.PushBack(*node);
        node = next;
    }
    // A due routine that an earlier one ends or cancels leaves this list by itself, so it is not
    // resumed from here.
    try {
        while (detail::ResumeNode* node = due.PopFront()) detail::Schedule(*node);
    } catch (...) {
        running_ = false;
        throw;
    }
    running_ = false;
}

void Scheduler::Add(FramePoint point, WaitNode& node) {
    waits_[static_cast<std::size_t>(point)].PushBack(node);
}

std::size_t Scheduler::WaitingCount() const {
    std::size_t count = 0;
    for (const auto& list : waits_) count += list.Size();
    return count;
}

std::size_t Scheduler::WaitingCount(FramePoint point) const {
    return waits_[static_cast<std::size_t>(point)].Size();
}

Scheduler* Scheduler::Current() {
    return current;
}
void Scheduler::SetCurrent(Scheduler* scheduler) {
    current = scheduler;
}

Scheduler& Scheduler::RequireCurrent() {
    if (!current) throw std::logic_error("no current scheduler: waits need an Application or Scheduler::SetCurrent");
    return *current;
}

}  // namespace engine
