/*
 * Drives the program frame by frame: a frame advances time, delivers events, runs zero or more
 * fixed steps, then the update, render and end-of-frame phases. RunPhase calls a phase's hooks in
 * order and, in four phases, lets the scheduler run its tasks at a fixed place among them. Hooks
 * and listeners are shared records with an alive flag, so they can be added or removed while a
 * list is being walked. Quit only raises a flag; Frame acts on it through End, which tells the
 * listeners once.
 */
#include "engine/app/Application.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/app/DataFolder.hpp"
#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/task/Task.hpp"

namespace engine {

// ---------------------------------------------------------------------------
// Registration records

struct Application::Hook {
    // Shared with the handle given out. Once it is false, RunPhase skips the hook and drops the
    // record when the phase next runs.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    int order = 0;
    std::function<void()> fn;
};

struct Application::Listener {
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // Not owned: the listener must live until its alive flag is cleared.
    IApplicationListener* listener = nullptr;
};

namespace {

Application* current = nullptr;

std::int64_t NowTicks() {
    // The steady clock never goes backwards, so frame times are not disturbed when the system time
    // is changed.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string Describe(std::exception_ptr error) {
    try {
        // Rethrowing is the only way to look inside an exception_ptr. The pointer must not be
        // null; callers pass the current exception from within a catch block.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

std::uint64_t FreshSeed() {
    std::random_device device;
    // The device fills the upper 32 bits and the clock is mixed in, so seeds still differ where
    // random_device repeats its sequence.
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(NowTicks());
}

}  // namespace

const char* ToString(FramePhase phase) {
    switch (phase) {
        case FramePhase::Events:
            return "Events";
        case FramePhase::FixedUpdate:
            return "FixedUpdate";
        case FramePhase::PhysicsStep:
            return "PhysicsStep";
        case FramePhase::AfterPhysics:
            return "AfterPhysics";
        case FramePhase::Update:
            return "Update";
        case FramePhase::LateUpdate:
            return "LateUpdate";
        case FramePhase::Render:
            return "Render";
        case FramePhase::EndOfFrame:
            return "EndOfFrame";
    }
    return "?";
}

// ---------------------------------------------------------------------------
// Life

Application::Application(CommandLine options, ProductInfo product)
    : options_(std::move(options)), product_(std::move(product)) {
    if (current) throw std::logic_error("only one Application may exist at a time");
    dataFolder_ = DataFolder::Prepare(options_.DataDir, product_.DataFolderName);
    Log::SetFile((dataFolder_ / DataFolder::kLogFile).string());
    // Before anything of the folder is read: a second game must leave it exactly as it is.
    lock_ = DataFolderLock::Acquire(dataFolder_);
    logFileSet_ = true;
    // The seed is logged below whether given or fresh, so the random numbers of an unseeded run
    // can be had again by passing it.
    const std::uint64_t seed = options_.Seed ? *options_.Seed : FreshSeed();
    Random::Global().Seed(seed);
    // A set calendar is part of what makes a run repeatable, so it is logged beside the seed.
    const std::string calendar =
        wallClock_.FollowsSystemClock()
            ? std::string()
            : ", wall clock from " +
                  DateTime::FromUtc(std::chrono::time_point_cast<DateTime::Ticks>(wallClock_.UtcNow())).ToIsoText();
    Log::Info("Application start (" + std::string(options_.Headless ? "headless" : "windowed") + "), data folder " +
              dataFolder_.string() + ", seed " + std::to_string(seed) + calendar);
    realStartTicks_ = lastRealTicks_ = NowTicks();
    // Set late: if a step above throws, the destructor does not run, and current would be left
    // pointing at a dead object.
    current = this;
    Scheduler::SetCurrent(&scheduler_);
}

Application::~Application() {
    // End forgotten routines while the application they may touch still exists.
    EndForgottenTasks();
    // Another scheduler may have been made current since; that one is left in place.
    if (Scheduler::Current() == &scheduler_) Scheduler::SetCurrent(nullptr);
    current = nullptr;
    if (logFileSet_) Log::SetFile("");
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no running Application");
    return *current;
}

Application* Application::TryCurrent() {
    // Null when there is no application, where Current throws.
    return current;
}

// ---------------------------------------------------------------------------
// Registration

HookHandle Application::AddFrameHook(FramePhase phase, std::function<void()> fn, int order) {
    auto hook = std::make_shared<Hook>();
    hook->order = order;
    hook->fn = std::move(fn);
    auto& list = hooks_[static_cast<int>(phase)];
    // After every hook of the same order: equal orders keep the order of adding.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const std::shared_ptr<Hook>& h) { return o < h->order; });
    // Taken before the move below, which leaves hook empty.
    HookHandle handle(hook->alive);
    list.insert(at, std::move(hook));
    return handle;
}

HookHandle Application::AddListener(IApplicationListener& listener) {
    auto entry = std::make_shared<Listener>();
    entry->listener = &listener;
    HookHandle handle(entry->alive);
    listeners_.push_back(std::move(entry));
    return handle;
}

void Application::SetEventSource(std::unique_ptr<IEventSource> source) {
    eventSource_ = std::move(source);
}

void Application::PushEvent(AppEvent event) {
    pushedEvents_.push_back(event);
}

void Application::SetMaxFixedStepsPerFrame(int steps) {
    // Zero or less becomes 1; a cap of 0 would stop fixed steps altogether.
    maxFixedSteps_ = std::max(1, steps);
}

// ---------------------------------------------------------------------------
// The frame

double Application::NextUnscaledDelta() {
    // A constant step, with no clock read, gives headless runs the same frame times on any
    // machine.
    if (options_.Headless) return kHeadlessFrameTime;
    const std::int64_t now = NowTicks();
    // Nanoseconds to seconds: 20,000,000 ticks give 0.02. The first frame measures from the
    // constructor.
    const double delta = static_cast<double>(now - lastRealTicks_) * 1e-9;
    lastRealTicks_ = now;
    return delta;
}

bool Application::Frame() {
    if (ended_) return false;
    // A quit asked for between frames ends the application without running another one.
    if (quitRequested_) {
        End();
        return false;
    }
    if (inFrame_) throw std::logic_error("Application::Frame called from inside a frame");
    inFrame_ = true;

    const double delta = NextUnscaledDelta();
    // Headless, realtime is virtual as well, so a run does not depend on the machine.
    const double realtime = options_.Headless ? time_.RealtimeSinceStartup() + delta
                                              : static_cast<double>(lastRealTicks_ - realStartTicks_) * 1e-9;
    time_.BeginFrame(delta, realtime);

    PollEvents();
    RunPhase(FramePhase::Events);

    // Fixed steps of scaled time; past the cap the surplus is dropped, so a slow
    // frame cannot ask for ever more steps (the spiral of death).
    fixedAccumulator_ += time_.DeltaTime();
    int steps = 0;
    // The tolerance lets a step run when rounding leaves the sum a hair short. What is left
    // carries over: if the step were 0.02, a frame of 0.05 would run two and keep 0.01.
    while (fixedAccumulator_ + Scheduler::kTimeEpsilon >= Time::kFixedDeltaTime) {
        if (steps == maxFixedSteps_) {
            // Keeps only the part below one step: with a cap of 3 and 5.4 steps saved up, three
            // run and 0.4 of a step remains.
            fixedAccumulator_ = std::fmod(fixedAccumulator_, Time::kFixedDeltaTime);
            break;
        }
        // A step let through by the tolerance could leave a tiny negative rest, hence the clamp.
        fixedAccumulator_ = std::max(0.0, fixedAccumulator_ - Time::kFixedDeltaTime);
        time_.BeginFixedStep();
        RunPhase(FramePhase::FixedUpdate);
        RunPhase(FramePhase::PhysicsStep);
        RunPhase(FramePhase::AfterPhysics);
        time_.EndFixedStep();
        ++steps;
    }

    RunPhase(FramePhase::Update);
    RunPhase(FramePhase::LateUpdate);
    RunPhase(FramePhase::Render);
    RunPhase(FramePhase::EndOfFrame);

    inFrame_ = false;
    // A quit during a phase lets the whole frame finish first. The result is still true, so Run
    // counts this frame, and the next call returns false.
    if (quitRequested_) End();
    return true;
}

void Application::RunTasks(FramePoint point) {
    SchedulerTime now;
    now.ScaledTime = time_.CurrentTime();  // the fixed-step time inside a fixed step
    now.UnscaledTime = time_.UnscaledTime();
    now.Realtime = time_.RealtimeSinceStartup();
    now.FrameCount = time_.FrameCount();
    // Set before each run rather than once a frame, since the scaled time differs between fixed
    // steps and the rest of the frame.
    scheduler_.SetTime(now);
    scheduler_.Run(point);
}

void Application::RunPhase(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Dead records are removed here, before the snapshot, and not while hooks run.
    std::erase_if(list, [](const std::shared_ptr<Hook>& h) { return !*h->alive; });

    std::optional<FramePoint> point;
    switch (phase) {
        case FramePhase::AfterPhysics:
            // Tasks waiting for a fixed update resume after the physics step, so they see its
            // results.
            point = FramePoint::FixedUpdate;
            break;
        case FramePhase::Update:
            point = FramePoint::Update;
            break;
        case FramePhase::LateUpdate:
            point = FramePoint::LateUpdate;
            break;
        case FramePhase::EndOfFrame:
            point = FramePoint::EndOfFrame;
            break;
        default:
            break;
    }

    // A snapshot: hooks added while the phase runs wait for its next run, and
    // hooks removed while it runs are skipped.
    const std::vector<std::shared_ptr<Hook>> snapshot = list;
    for (const auto& hook : snapshot) {
        // Tasks run once, before the first hook above kTasksOrder. With hooks at kTasksOrder - 1,
        // kTasksOrder and kTasksOrder + 1, they run between the second and the third; the reset
        // prevents a second run.
        if (point && hook->order > kTasksOrder) {
            RunTasks(*point);
            point.reset();
        }
        if (!*hook->alive) continue;
        // Caught per hook, so one that throws is logged and the others still run.
        try {
            hook->fn();
        } catch (...) {
            Log::Error(std::string("Frame hook in ") + ToString(phase) +
                       " failed: " + Describe(std::current_exception()));
        }
    }
    // No hook had a higher order, or there were no hooks at all: the tasks still get their turn.
    if (point) RunTasks(*point);
}

// ---------------------------------------------------------------------------
// Events

void Application::PollEvents() {
    std::vector<AppEvent> events;
    if (eventSource_) eventSource_->PollEvents(events);
    events.insert(events.end(), pushedEvents_.begin(), pushedEvents_.end());
    // Cleared before dispatching, so an event pushed by a listener waits for the next frame
    // instead of being lost.
    pushedEvents_.clear();
    for (const AppEvent& event : events) Dispatch(event);
}

void Application::Dispatch(const AppEvent& event) {
    switch (event.Type) {
        case AppEventType::Quit:
            Quit();
            break;
        case AppEventType::Pause:
        case AppEventType::Resume: {
            const bool paused = event.Type == AppEventType::Pause;
            if (paused == paused_) break;  // platforms repeat these; listeners hear each change once
            paused_ = paused;
            ForEachListener([paused](IApplicationListener& l) { l.OnApplicationPause(paused); });
            break;
        }
        case AppEventType::FocusGained:
        case AppEventType::FocusLost: {
            const bool focused = event.Type == AppEventType::FocusGained;
            if (focused == focused_) break;
            focused_ = focused;
            ForEachListener([focused](IApplicationListener& l) { l.OnApplicationFocus(focused); });
            break;
        }
        case AppEventType::LowMemory:
            ForEachListener([](IApplicationListener& l) { l.OnLowMemory(); });
            break;
    }
}

void Application::ForEachListener(const std::function<void(IApplicationListener&)>& fn) {
    std::erase_if(listeners_, [](const std::shared_ptr<Listener>& l) { return !*l->alive; });
    // Copying the shared pointers keeps each record valid if a callback changes the list. A
    // listener added meanwhile hears the next event, and one removed is skipped below.
    const std::vector<std::shared_ptr<Listener>> snapshot = listeners_;
    for (const auto& entry : snapshot) {
        if (!*entry->alive) continue;
        try {
            fn(*entry->listener);
        } catch (...) {
            Log::Error("Application listener failed: " + Describe(std::current_exception()));
        }
    }
}

// ---------------------------------------------------------------------------
// Running

void Application::Quit() {
    quitRequested_ = true;
}

void Application::End() {
    if (ended_) return;
    // Set before the listeners are told, so a listener that calls Frame gets false and cannot end
    // the application again.
    ended_ = true;
    Log::Info("Application quit after " + std::to_string(time_.FrameCount()) + " frames");
    ForEachListener([](IApplicationListener& l) { l.OnApplicationQuit(); });
}

int Application::Run() {
    std::int64_t frames = 0;
    while (!ended_) {
        // The limit goes through Quit so that listeners still hear the end. With a limit of 3,
        // three frames run; the fourth pass requests the quit, and Frame ends the application and
        // returns false.
        if (options_.Frames && frames >= *options_.Frames) Quit();
        if (!Frame()) break;
        ++frames;
    }
    return 0;
}

void Application::RunFrames(std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
        if (!Frame()) return;
    }
}

void Application::RunFor(double seconds) {
    // Measured in unscaled time, so slowing or stopping scaled time does not lengthen the run. The
    // tolerance below avoids one extra frame when the sum lands just short of the target.
    const double target = time_.UnscaledTime() + seconds;
    while (time_.UnscaledTime() + Scheduler::kTimeEpsilon < target) {
        if (!Frame()) return;
    }
}

bool Application::RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
    const double start = time_.UnscaledTime();
    // Asked before the limit is checked, so a condition that already holds succeeds without a
    // frame, even with a limit of 0.
    while (!predicate()) {
        if (time_.UnscaledTime() - start + Scheduler::kTimeEpsilon >= limitSeconds) return false;
        // The application has ended. Its quit listeners may have just made the condition true, so
        // it is asked once more.
        if (!Frame()) return predicate();
    }
    return true;
}

}  // namespace engine
