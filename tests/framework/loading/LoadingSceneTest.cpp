// The loading scene's components on a headless engine, with a stand-in framework handler whose
// progress and start-up the tests drive: the bar's targets and their linear fill, the shine's
// sweep, the sequence from the framework's start to the scene's own unload, and time scale 0.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Time.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "framework/FakeFramework.hpp"
#include "framework/loading/LoadingSceneHandler.hpp"
#include "framework/loading/ProgressBar.hpp"
#include "framework/loading/ProgressBarShineEffect.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel {
namespace {

constexpr double kFrame = 1.0 / 60;

class LoadingSceneTest : public ::testing::Test {
protected:
    LoadingSceneTest() {
        framework.initialized = false;
        engine::SceneManager& scenes = engine_->Scenes();
        scenes.RegisterScene("Scenes/Loading", [this](engine::Scene& scene) { Build(scene); });
        scenes.RegisterScene("Scenes/Next", [](engine::Scene& scene) { scene.CreateGameObject("NextContent"); });
        scenes.LoadSceneAsync("Loading", engine::LoadSceneMode::Single);
        // Loaded at the end of the first frame, started in the second.
        engine_->RunFrames(2);
    }

    // The loading screen's parts as the game's splash has them.
    void Build(engine::Scene& scene) {
        engine::ui::Canvas& canvas = engine::ui::CreateCanvas(scene, "LoadingCanvas", 500);
        engine::GameObject& screen = engine::ui::CreateUiObject("LoadingScreen", canvas.GetTransform());
        group = &screen.AddComponent<engine::ui::CanvasGroup>();
        handler = &screen.AddComponent<LoadingSceneHandler>(engine_->GetTime(), "Next");
        engine::GameObject& bar = engine::ui::CreateFromTop("Bar", screen.GetTransform(), {0, -1500}, {640, 70});
        progressBar = &bar.AddComponent<ProgressBar>(engine_->GetTime());
        fill = &engine::ui::CreateUiObject("Fill", bar.GetTransform()).AddComponent<engine::ui::Image>();
        fill->SetType(engine::ui::ImageType::Filled);
        fill->SetFillAmount(0);
        progressBar->filler = *fill;
        engine::GameObject& shineObject = engine::ui::CreateFromTop("Shine", bar.GetTransform(), {0, -35}, {100, 70});
        shine = shineObject.GetComponent<engine::ui::RectTransform>();
        shineObject.AddComponent<ProgressBarShineEffect>(engine_->GetTime());
    }

    void RunFrames(int frames) { engine_->RunFrames(frames); }
    engine::Scene* Loading() { return engine_->Scenes().GetSceneByName("Loading"); }
    engine::Scene* Next() { return engine_->Scenes().GetSceneByName("Next"); }

    testing::HeadlessEngine headless_;
    engine::Engine* engine_ = &headless_.Engine();
    testing::FakeFramework framework;
    engine::ui::CanvasGroup* group = nullptr;
    LoadingSceneHandler* handler = nullptr;
    ProgressBar* progressBar = nullptr;
    engine::ui::Image* fill = nullptr;
    engine::ui::RectTransform* shine = nullptr;
};

TEST_F(LoadingSceneTest, TheFrameworksProgressFillsTheFirstHalfOfTheBarLinearlyInAFifthOfASecond) {
    struct Case {
        float reported;
        float target;
    };
    const Case cases[] = {{0.6f, 0.3f}, {1.7f, 0.5f}, {-0.2f, 0.0f}, {1.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reported);
        const float from = fill->FillAmount();
        framework.LoadingProgress().Report(c.reported);
        EXPECT_FLOAT_EQ(progressBar->CurrentFillAmount(), c.target);
        RunFrames(6);  // 0.1 s: half way
        EXPECT_NEAR(fill->FillAmount(), from + (c.target - from) * 0.5f, 1e-4f);
        RunFrames(6);  // 0.2 s: there
        EXPECT_NEAR(fill->FillAmount(), c.target, 1e-5f);
        RunFrames(3);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.target);
    }
    // The scene's own range of the bar: a load's 0.5 to 0.8.
    progressBar->UpdateProgress(0.5f, 0.5f, 0.8f);
    EXPECT_FLOAT_EQ(progressBar->CurrentFillAmount(), 0.65f);
}

TEST_F(LoadingSceneTest, ANewTargetMovesOnFromWhereTheBarStands) {
    framework.LoadingProgress().Report(1.0f);  // towards 0.5
    RunFrames(6);
    const float midway = fill->FillAmount();
    EXPECT_NEAR(midway, 0.25f, 1e-4f);
    framework.LoadingProgress().Report(0.2f);  // lower: towards 0.1, from where it stands
    RunFrames(6);
    EXPECT_NEAR(fill->FillAmount(), midway + (0.1f - midway) * 0.5f, 1e-4f);
}

TEST_F(LoadingSceneTest, TheShineSweepsAcrossPausesAndJumpsBack) {
    const float y = shine->AnchoredPosition().y;
    // 0.75 s across from -320 to 320, linearly: 640 / 45 canvas units a frame.
    RunFrames(10);
    const float x = shine->AnchoredPosition().x;
    RunFrames(9);
    EXPECT_NEAR(shine->AnchoredPosition().x - x, 640.0f * 9 / 45, 1e-2f);
    EXPECT_FLOAT_EQ(shine->AnchoredPosition().y, y);
    ASSERT_TRUE(engine_->RunUntil([&] { return shine->AnchoredPosition().x == 320.0f; }, 1));
    // Then it rests at the end for 0.15 s and starts over from the start.
    int restFrames = 0;
    while (shine->AnchoredPosition().x == 320.0f && restFrames < 60) {
        RunFrames(1);
        ++restFrames;
    }
    EXPECT_LE(restFrames * kFrame, 0.15 + 2 * kFrame);
    EXPECT_GE(restFrames * kFrame, 0.15);
    EXPECT_LT(shine->AnchoredPosition().x, -300.0f);
}

TEST_F(LoadingSceneTest, WaitsForTheFrameworkThenLoadsTheNextSceneFadesAndUnloadsItself) {
    // The framework never reports initialised: the screen stays with its bar where it was.
    framework.LoadingProgress().Report(0.7f);
    RunFrames(120);
    EXPECT_EQ(Next(), nullptr);
    ASSERT_NE(Loading(), nullptr);
    EXPECT_NEAR(fill->FillAmount(), 0.35f, 1e-5f);

    framework.initialized = true;
    ASSERT_TRUE(engine_->RunUntil([&] { return Next() != nullptr; }, 1));
    EXPECT_NEAR(progressBar->CurrentFillAmount(), 0.5f, 1e-6f) << "the load's first report: 0.5 of the bar";
    EXPECT_EQ(engine_->Scenes().GetActiveScene(), Loading()) << "loaded beside it, not in its place";
    // Ten frames, then the fade of 0.5 s, then the unload.
    RunFrames(10);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    int fadeFrames = 0;
    while (Loading() && group->Alpha() > 0 && fadeFrames < 100) {
        RunFrames(1);
        ++fadeFrames;
    }
    EXPECT_NEAR(fadeFrames * kFrame, 0.5, 2 * kFrame);
    RunFrames(2);
    EXPECT_EQ(Loading(), nullptr);
    ASSERT_NE(Next(), nullptr);
    EXPECT_EQ(engine_->Scenes().SceneCount(), 1);
}

TEST_F(LoadingSceneTest, AtTimeScaleZeroTheFillAndShineStandStillWhileTheFadeTakesHalfASecondOfRealTime) {
    engine_->GetTime().SetTimeScale(0);
    framework.LoadingProgress().Report(1.0f);
    const float shineX = shine->AnchoredPosition().x;
    RunFrames(30);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(shine->AnchoredPosition().x, shineX);

    framework.initialized = true;
    ASSERT_TRUE(engine_->RunUntil([&] { return Next() != nullptr; }, 1));
    RunFrames(10);
    int fadeFrames = 0;
    while (Loading() && group->Alpha() > 0 && fadeFrames < 100) {
        RunFrames(1);
        ++fadeFrames;
    }
    EXPECT_NEAR(fadeFrames * kFrame, 0.5, 2 * kFrame);
    EXPECT_FLOAT_EQ(shine->AnchoredPosition().x, shineX);
}

}  // namespace
}  // namespace vorel
