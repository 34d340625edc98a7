/*
 * Drives a headless Application frame by frame on a virtual clock and checks what a frame does, in
 * which order, and what the application leaves behind in its data folder. Hooks and coroutine
 * tasks record into local lists as their point in the frame comes up, and those lists are compared
 * with the expected sequence. Hooks and listeners stay registered as long as their handles live,
 * so the tests keep them in variables. An application is current from construction to destruction
 * and tolerates no second one beside it, which is why several tests close one in an inner block
 * before going on.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/app/DataFolderLock.hpp"
#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/task/Tasks.hpp"
#include "support/TempFolder.hpp"

namespace {

using engine::AppEvent;
using engine::AppEventType;
using engine::Application;
using engine::FramePhase;
using engine::FramePoint;
using engine::Task;

// A temporary data folder per test, removed afterwards.
using testing_files::TempFolder;

class HeadlessApp : public ::testing::Test {
protected:
    // Gives each application the fixture's own folder and a fixed seed, so that runs are
    // repeatable. The log test relies on the default seed of 1.
    engine::CommandLine Options(std::uint64_t seed = 1) {
        engine::CommandLine line;
        line.Headless = true;
        line.DataDir = folder_.Path().string();
        line.Seed = seed;
        return line;
    }
    TempFolder folder_;
};

// Suspends until the frame reaches the given point, then records. The name is taken by value
// because the coroutine outlives the call that started it; the vector is reached by pointer and
// has to outlive the task.
Task<> Record(std::vector<std::string>* out, FramePoint point, std::string name) {
    co_await engine::Yield(point);
    out->push_back(std::move(name));
}

TEST_F(HeadlessApp, OneFrameRunsHooksAndTaskPointsInFrameOrder) {
    Application app(Options());
    app.SetMaxFixedStepsPerFrame(5);
    app.GetTime().SetTimeScale(1.2);  // 1/60 s * 1.2 = exactly one fixed step per frame
    std::vector<std::string> order;
    std::vector<engine::HookHandle> hooks;
    // The hook copies its name, since it runs long after add has returned. The handle goes into
    // hooks because dropping it would remove the hook again.
    auto add = [&](FramePhase phase, std::string name, int ord = 0) {
        hooks.push_back(app.AddFrameHook(
            phase, [&order, name] { order.push_back(name); }, ord));
    };
    // Added out of order on purpose.
    add(FramePhase::EndOfFrame, "end-after-tasks", Application::kTasksOrder + 1);
    add(FramePhase::EndOfFrame, "end");
    add(FramePhase::Render, "render");
    add(FramePhase::LateUpdate, "late");
    add(FramePhase::Update, "update-late-order", 5);
    add(FramePhase::Update, "update");
    add(FramePhase::AfterPhysics, "contacts");
    add(FramePhase::PhysicsStep, "physics");
    add(FramePhase::FixedUpdate, "fixed");
    add(FramePhase::Events, "events");
    app.RunFrames(1);  // settles the fixed-step remainder of the first frame
    order.clear();

    std::vector<std::string> tasks;
    // Started in the reverse of the order in which they should resume, so the result can come only
    // from their frame points. The tasks stay in variables until the frame is over.
    Task<> a = Record(&tasks, FramePoint::EndOfFrame, "task-end");
    Task<> b = Record(&tasks, FramePoint::LateUpdate, "task-late");
    Task<> c = Record(&tasks, FramePoint::Update, "task-update");
    Task<> d = Record(&tasks, FramePoint::FixedUpdate, "task-fixed");
    // One place after the tasks of the same phase, so it sees what they have just recorded:
    // task-update is the last entry by then.
    hooks.push_back(app.AddFrameHook(
        FramePhase::Update, [&] { order.push_back(tasks.back()); }, Application::kTasksOrder + 1));
    // The count is 1 here, because task-fixed has resumed before the physics step while the other
    // three still wait.
    hooks.push_back(app.AddFrameHook(
        FramePhase::AfterPhysics, [&] { order.push_back("tasks:" + std::to_string(tasks.size())); },
        Application::kTasksOrder + 1));
    app.RunFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"events", "fixed", "physics", "contacts", "tasks:1", "update",
                                               "update-late-order", "task-update", "late", "render", "end",
                                               "end-after-tasks"}));
    EXPECT_EQ(tasks, (std::vector<std::string>{"task-fixed", "task-update", "task-late", "task-end"}));
}

TEST_F(HeadlessApp, FixedStepsFollowScaledTimeUpToTheCap) {
    Application app(Options());
    int steps = 0;
    double fixedDelta = 0;
    auto hook = app.AddFrameHook(FramePhase::FixedUpdate, [&] {
        ++steps;
        // Inside a fixed step the delta time is the step length and not the length of the frame.
        fixedDelta = app.GetTime().DeltaTime();
    });
    app.RunFrames(60);  // one second at 1/60 s: fifty steps of 0.02 s
    EXPECT_EQ(steps, 50);
    EXPECT_DOUBLE_EQ(fixedDelta, 0.02);

    struct Case {
        double scale;
        int cap;
        int stepsPerFrame;
    };
    // A frame lasts scale / 60 seconds and a step 0.02 s. Scale 6 gives 0.1 s, which is exactly 5
    // steps; scale 12 gives 10 steps, cut to the cap of 5 or 3; scale 2.4 gives 0.04 s, which is 2
    // steps; scale 0 gives none.
    for (Case c : {Case{0.0, 5, 0}, Case{6.0, 5, 5}, Case{12.0, 5, 5}, Case{12.0, 3, 3}, Case{2.4, 5, 2}}) {
        app.GetTime().SetTimeScale(c.scale);
        app.SetMaxFixedStepsPerFrame(c.cap);
        app.RunFrames(1);  // settles the remainder left by the previous case
        steps = 0;
        app.RunFrames(1);
        EXPECT_EQ(steps, c.stepsPerFrame) << "scale " << c.scale << " cap " << c.cap;
    }
}

TEST_F(HeadlessApp, VirtualClockIsExactAndTimeScaleZeroFreezesScaledWaits) {
    Application app(Options());
    auto scaled = std::make_shared<bool>(false);
    auto unscaled = std::make_shared<bool>(false);
    // Captures nothing and takes the flag as a shared pointer by value, so the coroutine keeps its
    // own hold on it across the wait.
    auto mark = [](double s, engine::Clock clock, std::shared_ptr<bool> done) -> Task<> {
        co_await engine::Delay(s, clock);
        *done = true;
    };
    app.RunFor(1.0);
    const engine::Time& time = app.GetTime();
    EXPECT_EQ(time.FrameCount(), 60);
    EXPECT_NEAR(time.CurrentTime(), 1.0, 1e-9);
    EXPECT_NEAR(time.RealtimeSinceStartup(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 1.0 / 60.0);

    // From here scaled time stands still at 1.0 s while frames go on. Of two equal waits only the
    // one on the unscaled clock can finish in the next ten seconds.
    app.GetTime().SetTimeScale(0.0);
    Task<> a = mark(0.5, engine::Clock::Scaled, scaled);
    Task<> b = mark(0.5, engine::Clock::Unscaled, unscaled);
    app.RunFor(10.0);
    EXPECT_FALSE(*scaled);
    EXPECT_TRUE(*unscaled);
    EXPECT_NEAR(time.CurrentTime(), 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.0);
    app.GetTime().SetTimeScale(1.0);
    // With the scale back at 1 the frozen wait starts to count and ends after 0.5 s. RunUntil
    // returns true as soon as the condition holds, and false once its time is used up, as on the
    // next line.
    EXPECT_TRUE(app.RunUntil([&] { return *scaled; }, 1.0));
    EXPECT_FALSE(app.RunUntil([] { return false; }, 0.5));
    // 1 s, 10 s, the 0.5 s wait and the 0.5 s that timed out, at 60 frames a second, make 720
    // frames.
    EXPECT_EQ(time.FrameCount(), 60 + 600 + 30 + 30);
}

TEST_F(HeadlessApp, SameSeedGivesTheSameRun) {
    // Each call builds an application and destroys it before returning, so the next may start. The
    // seed from the options governs the global generator, and 20 draws from 1000 values tell two
    // seeds apart.
    auto run = [&](std::uint64_t seed) {
        Application app(Options(seed));
        std::vector<int> draws;
        auto hook =
            app.AddFrameHook(FramePhase::Update, [&] { draws.push_back(engine::Random::Global().Range(0, 1000)); });
        app.RunFrames(20);
        return draws;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

// Writes each callback down as one word, so a whole run can be compared as a list.
class Recorder : public engine::IApplicationListener {
public:
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { events.push_back(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
    void OnLowMemory() override { events.push_back("low-memory"); }
    std::vector<std::string> events;
};

// An event source standing in for a platform's.
class ScriptedSource : public engine::IEventSource {
public:
    explicit ScriptedSource(std::vector<std::vector<AppEvent>> frames) : frames_(std::move(frames)) {}
    // Hands out one inner list per poll, which amounts to one per frame. Once the script is used
    // up, later polls add nothing.
    void PollEvents(std::vector<AppEvent>& out) override {
        if (next_ < frames_.size()) out.insert(out.end(), frames_[next_].begin(), frames_[next_].end());
        ++next_;
    }

private:
    std::vector<std::vector<AppEvent>> frames_;
    std::size_t next_ = 0;
};

TEST_F(HeadlessApp, PlatformEventsReachListenersAndQuitEndsTheRun) {
    Application app(Options());
    Recorder recorder;
    Recorder removed;
    // The registration lasts as long as this handle. The second listener loses its handle at the
    // end of the inner block, before any event arrives, and so must hear nothing.
    auto handle = app.AddListener(recorder);
    { auto gone = app.AddListener(removed); }
    app.SetEventSource(std::make_unique<ScriptedSource>(std::vector<std::vector<AppEvent>>{
        {{AppEventType::Pause}, {AppEventType::Pause}},  // a repeated pause is heard once
        {{AppEventType::FocusLost}, {AppEventType::Resume}},
        {{AppEventType::LowMemory}, {AppEventType::FocusGained}},
        {},
        {{AppEventType::Quit}},
    }));
    // Uses up the first three scripted lists. The pause of the first frame is undone by the resume
    // in the second.
    app.RunFrames(3);
    EXPECT_FALSE(app.IsPaused());
    // Queued from outside the source and delivered in the next frame, whose scripted list is
    // empty.
    app.PushEvent({AppEventType::Pause});
    app.RunFrames(1);
    EXPECT_TRUE(app.IsPaused());
    int framesAfter = 0;
    auto hook = app.AddFrameHook(FramePhase::EndOfFrame, [&] { ++framesAfter; });
    EXPECT_EQ(app.Run(), 0);    // the scripted quit comes in the next frame
    EXPECT_EQ(framesAfter, 1);  // the frame that polled the quit still ran to its end
    EXPECT_TRUE(app.HasEnded());
    // After the end a further call does not start another frame and reports false.
    EXPECT_FALSE(app.Frame());
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"pause", "blur", "resume", "low-memory", "focus", "pause", "quit"}));
    EXPECT_TRUE(removed.events.empty());
}

TEST_F(HeadlessApp, FrameLimitFromTheCommandLineQuits) {
    auto options = Options();
    // No event source and no quit event here: the limit alone ends Run, and listeners still hear
    // the quit.
    options.Frames = 42;
    Application app(options);
    Recorder recorder;
    auto handle = app.AddListener(recorder);
    app.Run();
    EXPECT_EQ(app.GetTime().FrameCount(), 42);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"quit"});
}

TEST_F(HeadlessApp, HooksCanBeRemovedWhileTheirPhaseRunsAndFailuresAreLogged) {
    Application app(Options());
    std::vector<std::string> errors;
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    int second = 0;
    engine::HookHandle secondHandle;
    // Both hooks have the same order, so the one added first runs first. It removes its neighbour
    // in the very first frame, before that one had its turn, and second stays 0.
    auto first = app.AddFrameHook(FramePhase::Update, [&] { secondHandle.Reset(); });
    secondHandle = app.AddFrameHook(FramePhase::Update, [&] { ++second; });
    // Throws in each of the two frames. Two logged errors show that the exception neither ends the
    // run nor removes the hook.
    auto failing = app.AddFrameHook(FramePhase::Render, [] { throw std::runtime_error("draw failed"); });
    app.RunFrames(2);
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    EXPECT_EQ(second, 0);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("draw failed"), std::string::npos);
}

TEST_F(HeadlessApp, IsCurrentWritesItsLogInTheDataFolderAndIsTheOnlyOne) {
    {
        Application app(Options());
        EXPECT_EQ(&Application::Current(), &app);
        EXPECT_EQ(engine::Scheduler::Current(), &app.GetScheduler());
        // Tried while the first application is alive; the refusal must leave that one working,
        // since it still has to log the next line.
        EXPECT_THROW(Application second(Options()), std::logic_error);
        engine::Log::Info("hello from the test");
    }
    EXPECT_EQ(Application::TryCurrent(), nullptr);
    EXPECT_EQ(engine::Scheduler::Current(), nullptr);
    // Read after the application is gone, when its log has been written out.
    std::ifstream log(folder_.Path() / "engine.log");
    std::string all((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("hello from the test"), std::string::npos);
    EXPECT_NE(all.find("seed 1"), std::string::npos);
}

// Reads in binary, so the bytes compared are exactly those on disk.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the folder holds, name by name, with each file's bytes.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        files[entry.path().filename().string()] = FileText(entry.path());
    }
    return files;
}

TEST_F(HeadlessApp, ASecondGameOnALockedFolderStopsBeforeTouchingIt) {
    const auto folder = folder_.Path();
    std::ofstream(folder / "prefs.json") << R"({"format":"vorel-prefs","version":1,"values":{"a":{"int":1}}})";
    // A leftover temporary file next to the real one. Clearing it away would be wrong while
    // another game holds the folder, so the snapshots have to contain it.
    std::ofstream(folder / "prefs.json.tmp-1-a1B2c3") << "{\"a write of another game in progress";
    { Application first(Options()); }  // a game that ended leaves the folder free
    {
        const auto held = engine::DataFolderLock::Acquire(folder);  // as a running game holds it
        ASSERT_TRUE(held.has_value());
        // Taken after the first application has come and gone, so whatever that one changed does
        // not count. The log is left out on both sides because the refused start may write to it.
        auto before = Snapshot(folder);
        before.erase("engine.log");
        try {
            Application second(Options());
            ADD_FAILURE() << "a second game started on a locked folder";
        } catch (const engine::DataFolderInUse& e) {
            // The message has to name the folder, so that the player can tell which one is in use.
            EXPECT_NE(std::string(e.what()).find(folder.string()), std::string::npos) << e.what();
        }
        engine::Log::SetFile("");  // left set for the caller's report
        auto after = Snapshot(folder);
        after.erase("engine.log");
        EXPECT_EQ(after, before) << "nothing but the log may change";
    }
    // The lock was released with held at the end of the block. Starting now also shows that the
    // refused application did not stay behind as the current one.
    Application again(Options());
    EXPECT_EQ(&Application::Current(), &again);
}

TEST_F(HeadlessApp, TheDataFolderIsOwnerOnlyAndItsPathIsEscapedInTheLog) {
    // Neither of the two levels exists yet, so the application has to create both. The line break
    // in the first one tests how the path is logged.
    const auto folder = folder_.Path() / "new\nline" / "data";
    engine::CommandLine line = Options();
    line.DataDir = folder.string();
    // With a mask of 0 the system takes no permission bits away, so the modes seen below are the
    // ones the code asked for. The mask belongs to the whole process and is put back right after.
    const mode_t umaskBefore = ::umask(0);
    { Application app(line); }
    ::umask(umaskBefore);

    for (const auto& made : {folder.parent_path(), folder}) {
        EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all) << made;
    }
    for (const char* file : {"engine.log", "instance.lock"}) {
        EXPECT_EQ(std::filesystem::status(folder / file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << file;
    }
    const std::string log = FileText(folder / "engine.log");
    // The line break shows up in the log as the four characters \x0A.
    EXPECT_NE(log.find("data folder " + (folder_.Path() / "new\\x0Aline" / "data").string()), std::string::npos) << log;
    // Only the line's own end is counted; a raw line break from the path would make it two.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << "the start is one line: " << log;
}

}  // namespace
