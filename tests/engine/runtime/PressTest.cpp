// --press in the running engine: each press taps the button it names once that
// button can be tapped, in the order given, and a press that never happens
// fails the run with its name.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTestKit.hpp"

namespace {

using Journal = std::vector<std::string>;

// Notes the pointer-down of its button, and whether the button shows its press then.
class DownProbe final : public engine::Component, public engine::ui::IPointerDownHandler {
public:
    explicit DownProbe(Journal& journal) : journal_(journal) {}
    void OnPointerDown(engine::ui::PointerEventData&) override {
        const bool pressed = GetComponent<engine::ui::Button>()->IsPressed();
        journal_.push_back("down " + Name() + " " + std::to_string(Frame()) + (pressed ? "" : " unpressed"));
    }
    static std::int64_t Frame() { return engine::Application::Current().GetTime().FrameCount(); }

private:
    Journal& journal_;
};

// A component class to press by: the test's own "ShopButton".
class ShopButton final : public engine::Component {};

// Keeps the log lines of a run, off standard error.
class LogLines {
public:
    LogLines() {
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Error ? errors : info).emplace_back(line);
        });
    }
    ~LogLines() {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }
    bool Has(const std::string& text) const {
        for (const auto& line : info) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> info, errors;
};

// A menu on a canvas fitted to the 540 x 960 screen at half scale (canvas centre: screen (270, 480)).
//   Open     at screen (120, 480), with a ShopButton component
//   Covered  at (270, 480) under the Cover image until frame 60
//   Late     at (420, 480), inactive until frame 30
//   Locked   at (270, 280), not interactable
//   Away     above the screen
class PressTest : public runtimetest::EngineTest {
protected:
    engine::Engine& StartMenu(std::vector<std::string> args) {
        engine::Engine& e = Start(std::move(args));
        engine::Scene& scene = e.Scenes().CreateScene("Menu");
        auto& canvas = engine::ui::CreateCanvas(scene, "Menu");
        MakeButton(canvas.GetTransform(), "Open", {-300, 0}).AddComponent<ShopButton>();
        MakeButton(canvas.GetTransform(), "Covered", {0, 0});
        engine::GameObject& cover = uitest::Box(canvas.GetTransform(), "Cover", {0, 0}, {400, 200}).GetGameObject();
        cover.AddComponent<engine::ui::Image>();
        engine::GameObject& late = MakeButton(canvas.GetTransform(), "Late", {300, 0});
        late.SetActive(false);
        MakeButton(canvas.GetTransform(), "Locked", {0, -400})
            .GetComponent<engine::ui::Button>()
            ->SetInteractable(false);
        MakeButton(canvas.GetTransform(), "Away", {0, 1200});
        schedule_ = e.App().AddFrameHook(engine::FramePhase::Update, [&e, &late, &cover] {
            const auto frame = e.GetTime().FrameCount();
            if (frame == 30) late.SetActive(true);
            if (frame == 60) cover.SetActive(false);
        });
        return e;
    }

    engine::GameObject& MakeButton(engine::Transform& parent, const std::string& name, engine::Vector2 at) {
        engine::GameObject& object = uitest::Box(parent, name, at, {200, 100}).GetGameObject();
        object.AddComponent<engine::ui::Image>();
        clicks_.push_back(object.AddComponent<engine::ui::Button>().OnClick().AddListener(
            [this, name] { journal_.push_back("click " + name + " " + std::to_string(DownProbe::Frame())); }));
        object.AddComponent<DownProbe>(journal_);
        return object;
    }

    Journal journal_;
    std::vector<engine::HookHandle> clicks_;
    engine::HookHandle schedule_;
};

TEST_F(PressTest, TapsEachNamedButtonOnceItCanBeTappedInTheOrderGiven) {
    LogLines log;
    engine::Engine& e = StartMenu({"--press", "Late", "--press", "Covered", "--press", "ShopButton", "--frames", "80"});
    EXPECT_EQ(e.Run(), 0);
    // Down on one frame, up on the next; each press looked at from the frame after the last one's release.
    EXPECT_EQ(journal_, (Journal{"down Late 31", "click Late 32", "down Covered 61", "click Covered 62", "down Open 63",
                                 "click Open 64"}));
    EXPECT_TRUE(log.Has("press Late at (420, 480) on frame 31"));
    EXPECT_TRUE(log.Has("press Covered at (270, 480) on frame 61"));
    EXPECT_TRUE(log.Has("press ShopButton at (120, 480) on frame 63"));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PressTest, AFrameMakesAPressWaitForIt) {
    LogLines log;
    // The same button by its class and by its object's name; Late@40 finds its frame already past.
    engine::Engine& e =
        StartMenu({"--press", "ShopButton@50", "--press", "Open", "--press", "Late@40", "--frames", "80"});
    EXPECT_EQ(e.Run(), 0);
    EXPECT_EQ(journal_, (Journal{"down Open 50", "click Open 51", "down Open 52", "click Open 53", "down Late 54",
                                 "click Late 55"}));
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(PressTest, APressThatNeverHappensFailsTheRunWithItsName) {
    struct Case {
        std::vector<std::string> args;
        std::string failed;  // as the error names it
        std::string why;     // part of the error
        std::int64_t lastFrame;
        Journal journal;
    };
    // 30 s are 1800 frames of waiting, counted from the frame the press was first looked at.
    const std::vector<Case> cases = {
        {{"--press", "Locked", "--frames", "3000"}, "Locked", "within 30 s (frame 1802)", 1802, {}},
        {{"--press", "Away", "--frames", "3000"}, "Away", "within 30 s", 1802, {}},
        {{"--press", "Nobody", "--frames", "3000"}, "Nobody", "within 30 s", 1802, {}},
        {{"--press", "Open", "--press", "Locked", "--press", "Late", "--frames", "3000"},
         "Locked",
         "within 30 s (frame 1804)",
         1804,
         {"down Open 2", "click Open 3"}},
        {{"--press", "Late", "--frames", "20"}, "Late", "still waiting when the run ended on frame 20", 20, {}},
        {{"--press", "Open@50", "--frames", "40"}, "Open@50", "run ended on frame 40", 40, {}},
        {{"--press", "Open@40", "--frames", "40"},
         "Open@40",
         "its finger was still down when the run ended on frame 40",
         40,
         {"down Open 40"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failed + " " + c.args.back());
        journal_.clear();
        clicks_.clear();
        LogLines log;
        engine::Engine& e = StartMenu(c.args);
        EXPECT_EQ(e.Run(), 1);
        EXPECT_EQ(e.GetTime().FrameCount(), c.lastFrame);
        EXPECT_EQ(journal_, c.journal);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("press " + c.failed + " failed: "), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.why), std::string::npos) << log.errors[0];
        engine_.reset();
    }
}

TEST_F(PressTest, AScreenshotRunStillWritesItsFrameWhenAPressIsPending) {
    LogLines log;
    const auto shot = dataDir_ / "shot.png";
    engine::Engine& e = StartMenu({"--screenshot", shot.string(), "--frames", "20", "--press", "Late"});
    EXPECT_EQ(e.Run(), 1);
    EXPECT_EQ(e.GetTime().FrameCount(), 20);
    SDL_Surface* png = IMG_Load(shot.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    SDL_FreeSurface(png);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("press Late failed"), std::string::npos) << log.errors[0];
}

}  // namespace
