#pragma once
// Application: runs the frame loop, owns the frame clock and the task
// scheduler, and dispatches platform events. Other subsystems plug into the
// frame through hooks. One frame, in order:
//   Events        after platform events are polled and dispatched to listeners
//   fixed steps   0.02 s of scaled time each, at most MaxFixedStepsPerFrame():
//     FixedUpdate, PhysicsStep, AfterPhysics (tasks at FramePoint::FixedUpdate)
//   Update        (tasks at FramePoint::Update)
//   LateUpdate    (tasks at FramePoint::LateUpdate)
//   Render
//   EndOfFrame    (tasks at FramePoint::EndOfFrame)
// Within a phase hooks run by ascending order, equal orders in the order they
// were added; a phase's tasks run after its hooks of order up to kTasksOrder
// and before those of higher order.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/app/AppEvent.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/DataFolderLock.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/app/ProductInfo.hpp"
#include "engine/app/Time.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/task/Scheduler.hpp"

namespace engine {

enum class FramePhase {
    Events = 0,
    FixedUpdate = 1,
    PhysicsStep = 2,
    AfterPhysics = 3,
    Update = 4,
    LateUpdate = 5,
    Render = 6,
    EndOfFrame = 7,
};
inline constexpr int kFramePhaseCount = 8;
const char* ToString(FramePhase phase);

class Application {
public:
    // Hooks of order up to this run before the phase's tasks, higher after.
    static constexpr int kTasksOrder = 1000;
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;
    static constexpr int kDefaultMaxFixedSteps = 5;

    // Prepares the data folder (--data-dir, else the product's folder name) and
    // the log file in it, locks the folder for this game (see DataFolderLock),
    // seeds Random::Global() (from --seed, else from the clock; the seed is
    // logged), and becomes Application::Current() and its scheduler
    // Scheduler::Current(). Only one Application may exist at a time
    // (std::logic_error otherwise). Throws DataFolderInUse when another game
    // runs on the folder; nothing in the folder was read or changed then, and
    // the log file stays set, so the caller's report of it reaches the folder's
    // log as well.
    explicit Application(CommandLine options = {}, ProductInfo product = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& Current();  // throws std::logic_error if none
    static Application* TryCurrent();

    bool IsHeadless() const { return options_.Headless; }
    const CommandLine& Options() const { return options_; }
    const ProductInfo& Product() const { return product_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    // The calendar clock (--now sets its start; headless it follows the virtual frames).
    WallClock& GetWallClock() { return wallClock_; }
    const WallClock& GetWallClock() const { return wallClock_; }
    Scheduler& GetScheduler() { return scheduler_; }

    [[nodiscard]] HookHandle AddFrameHook(FramePhase phase, std::function<void()> fn, int order = 0);
    // The listener must outlive the handle (keep the handle as its member).
    [[nodiscard]] HookHandle AddListener(IApplicationListener& listener);

    void SetEventSource(std::unique_ptr<IEventSource> source);
    // Delivered with the next frame's events, after the source's (tests, stand-ins).
    void PushEvent(AppEvent event);

    void SetMaxFixedStepsPerFrame(int steps);  // at least 1
    int MaxFixedStepsPerFrame() const { return maxFixedSteps_; }

    // Runs one frame; false (and nothing runs) once the application has ended.
    bool Frame();
    // Runs frames until Quit (or the --frames limit); windowed on the real
    // clock, headless on the virtual one. Returns the exit code.
    int Run();
    void RunFrames(std::int64_t count);
    // Runs frames until unscaled time has advanced by seconds.
    void RunFor(double seconds);
    // Runs frames until predicate() holds (checked before each frame) or
    // limitSeconds of unscaled time pass; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds);

    // Ends the application after the current frame: listeners get
    // OnApplicationQuit once, and no further frame runs.
    void Quit();
    bool IsQuitRequested() const { return quitRequested_; }
    bool HasEnded() const { return ended_; }
    bool IsPaused() const { return paused_; }
    bool IsFocused() const { return focused_; }

private:
    struct Hook;
    struct Listener;

    void RunPhase(FramePhase phase);
    void RunTasks(FramePoint point);
    void PollEvents();
    void Dispatch(const AppEvent& event);
    void ForEachListener(const std::function<void(IApplicationListener&)>& fn);
    void End();
    double NextUnscaledDelta();

    CommandLine options_;
    ProductInfo product_;
    std::filesystem::path dataFolder_;
    std::optional<DataFolderLock> lock_;
    Time time_;
    WallClock wallClock_{time_, options_.Headless, options_.Now};
    Scheduler scheduler_;
    std::vector<std::shared_ptr<Hook>> hooks_[kFramePhaseCount];
    std::vector<std::shared_ptr<Listener>> listeners_;
    std::unique_ptr<IEventSource> eventSource_;
    std::vector<AppEvent> pushedEvents_;
    std::uint64_t nextHookSerial_ = 0;
    double fixedAccumulator_ = 0.0;
    int maxFixedSteps_ = kDefaultMaxFixedSteps;
    std::int64_t realStartTicks_ = 0;
    std::int64_t lastRealTicks_ = 0;
    bool quitRequested_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool focused_ = true;
    bool inFrame_ = false;
    bool logFileSet_ = false;
};

}  // namespace engine
