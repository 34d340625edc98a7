// The whole engine's frame: every part runs once per frame in the designed
// order, and the headless screenshot run writes the asked frame and quits.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/core/FullDisk.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/components/BoxCollider2D.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/Renderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using Journal = std::vector<std::string>;

// Notes its component callbacks and its first contact; destroys `doomed` on that contact.
class FrameProbe final : public engine::Component {
public:
    FrameProbe(Journal& journal, engine::GameObject* doomed) : journal_(journal), doomed_(doomed) {}

protected:
    void FixedUpdate() override { journal_.push_back("FixedUpdate"); }
    void Update() override { journal_.push_back("Update"); }
    void LateUpdate() override { journal_.push_back("LateUpdate"); }
    // Destroys its target in the middle of the physics step, the moment when a removal that took
    // effect at once would show up early in the journal. Clearing the pointer keeps a later
    // contact from destroying the same object again.
    void OnCollisionEnter2D(const engine::Collision2D&) override {
        journal_.push_back("Contact");
        if (doomed_) engine::Destroy(*doomed_);
        doomed_ = nullptr;
    }

private:
    // Held by reference: the journal must outlive every callback that writes to it.
    Journal& journal_;
    engine::GameObject* doomed_;
};

// Notes when the object is really torn down, as opposed to when its destruction was asked for.
class DestroyProbe final : public engine::Component {
public:
    explicit DestroyProbe(Journal& journal) : journal_(journal) {}

protected:
    void OnDestroy() override { journal_.push_back("Destroyed"); }

private:
    Journal& journal_;
};

// A renderer that draws nothing and notes each time the pass asks it to.
class DrawProbe final : public engine::Renderer {
public:
    // Either pointer may be null: the order test passes just a journal, the screenshot test just a
    // counter.
    DrawProbe(Journal* journal, int* count) : journal_(journal), count_(count) {}
    void Draw(engine::Renderer2D&, const engine::OrthoCamera&) override {
        if (journal_) journal_->push_back("Render");
        if (count_) ++*count_;
    }

private:
    Journal* journal_;
    int* count_;
};

// Waits before it notes, so the first entry comes when the frame reaches the point and not at the
// call. The label is taken by value because a coroutine keeps its own copy of such parameters
// across suspensions; the journal is a bare pointer, which the caller must keep valid.
engine::Task<> NoteEveryFrame(engine::FramePoint point, std::string label, Journal* journal) {
    for (;;) {
        co_await engine::NextFrame(point);
        journal->push_back(label);
    }
}

using EngineFrame = runtimetest::EngineTest;

TEST_F(EngineFrame, RunsEveryPartOnceInTheDesignedOrder) {
    engine::EngineOptions options;
    options.Line = Line();
    options.DrawHeadless = true;  // so the render pass runs every frame
    engine::Engine& e = Start(std::move(options));
    Journal journal;

    // The very low order puts the marker ahead of the frame's other work, so everything up to the
    // next marker belongs to this frame.
    auto hookFrame = e.App().AddFrameHook(
        engine::FramePhase::Events, [&] { journal.push_back("Frame " + std::to_string(e.GetTime().FrameCount())); },
        -1000);
    // Order -1 places the note ahead of the simulation itself, which is why it comes before
    // "Contact" in the expected list.
    auto hookStep = e.App().AddFrameHook(
        engine::FramePhase::PhysicsStep, [&] { journal.push_back("PhysicsStep"); }, -1);
    auto hookAfter = e.App().AddFrameHook(
        engine::FramePhase::AfterPhysics, [&] { journal.push_back("AfterPhysics"); },
        engine::Application::kTasksOrder + 1);
    auto lateTask = NoteEveryFrame(engine::FramePoint::LateUpdate, "LateTask", &journal);
    auto endTask = NoteEveryFrame(engine::FramePoint::EndOfFrame, "EndOfFrameTask", &journal);
    float value = 0;
    // The tween has to be still running in every frame examined, since a finished one would leave
    // no "Tween" entry.
    engine::tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 100.0f).OnUpdate([&] {
        journal.push_back("Tween");
    });

    engine::Scene& scene = e.Scenes().CreateScene("Probe");
    scene.CreateGameObject("Camera").AddComponent<engine::Camera>();
    scene.CreateGameObject("Drawn").AddComponent<DrawProbe>(&journal, nullptr);
    auto& floor = scene.CreateGameObject("Floor");
    // Centred on the origin, the box has its top at y 0.25, while the ball of radius 0.5 at y 0.5
    // reaches down to 0: they overlap by 0.25 before anything moves.
    floor.AddComponent<engine::BoxCollider2D>().SetSize({4, 0.5f});
    auto& doomed = scene.CreateGameObject("Doomed");
    doomed.AddComponent<DestroyProbe>(journal);
    auto& ball = scene.CreateGameObject("Ball");
    ball.GetTransform().SetPosition({0, 0.5f});  // already touching the floor: contact at the first step
    ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
    ball.AddComponent<FrameProbe>(journal, &doomed);

    // Enough frames for the contact in frame 2 and for a marker after it, which closes the slice
    // taken below.
    e.RunFrames(4);

    // The frame with the contact, from its marker to the next one.
    auto contact = std::find(journal.begin(), journal.end(), "Contact");
    ASSERT_NE(contact, journal.end());
    // Searches backwards from the contact to the nearest marker. The base of a reverse iterator is
    // the element after the one it refers to, so the slice starts just behind "Frame 2", at
    // "FixedUpdate", and leaves the marker out.
    auto begin = std::find_if(std::make_reverse_iterator(contact), journal.rend(), [](const std::string& s) {
                     return s.rfind("Frame ", 0) == 0;
                 }).base();
    auto end = std::find_if(contact, journal.end(), [](const std::string& s) { return s.rfind("Frame ", 0) == 0; });
    const Journal frame(begin, end);
    // "Destroyed" comes last although the contact asked for it early: destruction waits until the
    // end-of-frame tasks have run. Comparing whole lists also catches a part that runs twice.
    const Journal expected{"FixedUpdate", "PhysicsStep", "Contact", "AfterPhysics",   "Update",   "LateUpdate",
                           "LateTask",    "Tween",       "Render",  "EndOfFrameTask", "Destroyed"};
    EXPECT_EQ(frame, expected);

    // At 60 frames a second the first 0.02 s step falls in frame 2; frame 1 has no fixed step.
    const Journal first(journal.begin() + 1, std::find(journal.begin() + 1, journal.end(), "Frame 2"));
    // One frame adds about 0.0167 s, short of a step; two make about 0.0333 s, enough for one. The
    // fixed-step entries are therefore absent here, while the per-frame ones are all present.
    EXPECT_EQ(first, (Journal{"Update", "LateUpdate", "LateTask", "Tween", "Render", "EndOfFrameTask"}));
}

TEST_F(EngineFrame, PhysicsStepsOnlyWhileAutoSimulationIsOn) {
    engine::Engine& e = Start();
    auto& ball = e.Scenes().CreateScene("S").CreateGameObject("Ball");
    ball.GetTransform().SetPosition({0, 10});
    auto& body = ball.AddComponent<engine::Rigidbody2D>();
    ball.AddComponent<engine::CircleCollider2D>();

    e.Physics().SetAutoSimulation(false);
    // Half a second at 60 frames a second, time for many fixed steps, so an unmoved ball shows
    // that the simulation was held back.
    e.RunFrames(30);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, 10);
    e.Physics().SetAutoSimulation(true);
    e.RunFrames(30);
    EXPECT_LT(ball.GetTransform().Position().y, 10);
    EXPECT_LT(body.Velocity().y, 0);
    // Time scale 0 freezes physics too: no fixed steps run.
    const float y = ball.GetTransform().Position().y;
    // Auto simulation is still on and the ball is already falling, so the stop can come from the
    // time scale alone.
    e.GetTime().SetTimeScale(0);
    e.RunFrames(30);
    EXPECT_FLOAT_EQ(ball.GetTransform().Position().y, y);
}

// Sets the camera's background by frame, so a shot tells which frame it is of.
class FrameColour final : public engine::Component {
public:
    explicit FrameColour(std::int64_t target) : target_(target) {}

protected:
    // Sets the colour in both cases, so a shot taken one frame early or late comes out red. Update
    // runs ahead of the render pass, so the colour applies to the same frame. The component needs
    // a Camera on its own object.
    void Update() override {
        const bool hit = engine::Application::Current().GetTime().FrameCount() == target_;
        GetComponent<engine::Camera>()->SetBackgroundColor(hit ? engine::Color::Green() : engine::Color::Red());
    }

private:
    std::int64_t target_;
};

TEST_F(EngineFrame, HeadlessScreenshotWritesTheAskedFrameThenQuitsAndDrawsNothingElse) {
    struct Case {
        std::vector<std::string> args;
        std::int64_t shotFrame;
    };
    // With no frame count given, the shot is of frame 1.
    const Case cases[] = {{{"--frames", "7"}, 7}, {{}, 1}};
    for (const Case& c : cases) {
        const auto shot = dataDir_ / "shot.png";
        std::vector<std::string> args{"--screenshot", shot.string()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        engine::Engine& e = Start(args);
        EXPECT_EQ(e.ScreenshotFrame(), c.shotFrame);
        auto& camera = e.Scenes().CreateScene("S").CreateGameObject("Camera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<FrameColour>(c.shotFrame);
        int draws = 0;
        camera.AddComponent<DrawProbe>(nullptr, &draws);

        EXPECT_EQ(e.Run(), 0);
        EXPECT_TRUE(e.App().HasEnded());
        EXPECT_EQ(e.GetTime().FrameCount(), c.shotFrame);
        EXPECT_EQ(draws, 1) << "headless, only the frame of the shot is drawn";

        SDL_Surface* png = IMG_Load(shot.string().c_str());
        ASSERT_NE(png, nullptr) << IMG_GetError();
        EXPECT_EQ(png->w, 540);
        EXPECT_EQ(png->h, 960);
        // Converting to a known 32-bit layout lets a pixel be read as one number, whatever format
        // the PNG was loaded in.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        // The top left pixel is enough: the probe draws nothing, so the background fills the
        // picture.
        const auto pixel = *static_cast<const Uint32*>(argb->pixels);
        EXPECT_EQ(pixel & 0xFFFFFFu, 0x00FF00u) << "the shot is of the asked frame";
        SDL_FreeSurface(argb);
        SDL_FreeSurface(png);
        engine_.reset();
        // Otherwise the next case could pass on the file this one left behind.
        std::filesystem::remove(shot);
    }
}

// Every write of the PNG and its close count: a full disk never passes as a written (empty) shot.
TEST_F(EngineFrame, AScreenshotThatCannotBeWrittenFailsTheRunAndLeavesNoFile) {
    struct Case {
        const char* name;
        std::string path;
        bool diskFull;
    };
    const Case cases[] = {
        {"no such folder", (dataDir_ / "no-such-folder" / "shot.png").string(), false},
        {"a device that takes nothing", "/dev/full", false},
        {"a full disk", (dataDir_ / "shot.png").string(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        bool written = false;
        engine::Log::SetStderr(false);
        // Collects the errors and watches for the success message. The sink refers to this
        // iteration's locals, so it must be taken off before they go.
        engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            written = written || line.find("screenshot written") != std::string_view::npos;
        });
        engine::Engine& e = Start({"--screenshot", c.path, "--frames", "2"});
        e.Scenes().CreateScene("S").CreateGameObject("Camera").AddComponent<engine::Camera>();
        int code = 0;
        {
            // Optional, so that the disk is full just in the case that asks for it; the scope ends
            // the condition as soon as the run is over.
            std::optional<testing_files::FullDisk> disk;
            if (c.diskFull) disk.emplace();
            code = e.Run();
        }
        // The engine goes while the sink is still on, so errors logged during its teardown count
        // too.
        engine_.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);

        EXPECT_EQ(code, 1);
        EXPECT_FALSE(written);
        // Exactly one: the failure is reported, and not a second time by another layer.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.path), std::string::npos) << errors[0];
        // The device node exists whether or not the run wrote to it, so its presence says nothing
        // about a leftover file.
        if (c.path != "/dev/full") {
            EXPECT_FALSE(std::filesystem::exists(c.path));
        }
    }
}

}  // namespace
