#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Text.hpp"
#include "features/pvp/PvPScoreManager.hpp"
#include "gameplay/combo/ComboFeedbackController.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/combo/ComboText.hpp"
#include "gameplay/combo/FeedbackSessionTimer.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

constexpr double kFrame = 1.0 / 60.0;

// ---- The window on its own ------------------------------------------------------------------------------------

TEST(ComboWindow, LevelByMergeSignalsInTheWindow) {
    const struct {
        int signals;
        int level;  // 0: no combo
    } cases[] = {{1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {8, 4}};
    for (const auto& c : cases) {
        FeedbackSessionTimer window(0.0f, true);
        std::vector<int> raised;
        window.OnSessionFinished = [&raised](int level) { raised.push_back(level); };
        window.MergeCount = c.signals;
        window.Update(1.49f);
        EXPECT_FALSE(window.IsFinished) << c.signals;
        window.Update(0.01f);
        EXPECT_TRUE(window.IsFinished) << c.signals;
        EXPECT_EQ(window.ShouldShow(), c.level > 0) << c.signals;
        if (c.level == 0) {
            EXPECT_TRUE(raised.empty()) << c.signals;
        } else {
            EXPECT_EQ(raised, std::vector<int>{c.level}) << c.signals;
        }
        window.Update(5.0f);  // a closed window never raises again
        EXPECT_LE(raised.size(), 1u);
    }
}

TEST(ComboWindow, BonusTruncatesTowardZeroAndStopsAtTheIntLimit) {
    EXPECT_EQ(ComboFeedbackController::CalculateBonus(1.0f, 10, 2), 20);
    EXPECT_EQ(ComboFeedbackController::CalculateBonus(0.5f, 10, 3), 15);
    EXPECT_EQ(ComboFeedbackController::CalculateBonus(0.5f, 7, 3), 10);  // 10.5
    // Points past the int range (a stored score near the limit, a long combo) stop at its limit.
    constexpr int kMax = std::numeric_limits<int>::max();
    EXPECT_EQ(ComboFeedbackController::CalculateBonus(1.0f, kMax, 2), kMax);
    EXPECT_EQ(ComboFeedbackController::CalculateBonus(100.0f, kMax / 2, 50), kMax);
    EXPECT_EQ(ComboFeedbackController::ComboText(2), "2X COMBO!");
}

// ---- The controller in a running game ---------------------------------------------------------------------------

// The controller on the game scene's services, ticked every frame as the container would.
struct ComboFixture {
    HeadlessGame game{3};
    std::unique_ptr<ComboFeedbackController> controller;
    engine::HookHandle tick;
    const std::vector<ComboSignal>* combos = nullptr;

    ComboFixture() {
        ComboText::RegisterTemplates(game.Engine().Scenes(), game.Resolve<PanelService>());
        game.Resolve<GameDataSO>().GameSettings().Data().comboMultiplierFactor = 1.0f;
        // The scene's own controller is stood down so this one, whose lifetime the tests control, is the only
        // listener.
        game.Resolve<ComboFeedbackController>().Dispose();
        controller = std::make_unique<ComboFeedbackController>(
            game.GameContainer().Bus(), game.Resolve<PanelService>(), game.Resolve<ScoreService>(),
            game.Resolve<GameStateHandler>(), game.Resolve<GameDataSO>(), game.Engine().GetTime());
        controller->Initialize();
        tick = game.Engine().App().AddFrameHook(engine::FramePhase::Update, [this] { controller->Tick(); });
        combos = &game.Record<ComboSignal>();
    }
    ~ComboFixture() {
        tick.Reset();
        if (controller) controller->Dispose();
    }

    // One merge as the board reports it: a signal per consumed piece, each with the whole score.
    void Merge(int score, int pieces = 2) {
        for (int i = 0; i < pieces; ++i) game.GameContainer().Bus().TryFire(MatchHappenedSignal{{}, {}, score});
    }
    ComboText* Panel() { return game.Engine().Scenes().FindObjectOfType<ComboText>(); }
    int ClassicScore() { return game.Resolve<ScoreService>().GetCurrentClassicScore(); }
};

TEST(ComboController, ThreeQuickMergesInClassicPayTheBonusAndShowTheLevel) {
    ComboFixture f;
    const int before = f.ClassicScore();
    f.Merge(4);
    f.game.RunFor(0.3);
    f.Merge(6);
    f.game.RunFor(0.3);
    f.Merge(8);
    EXPECT_EQ(f.controller->CurrentSession().MergeCount, 6);
    EXPECT_EQ(f.controller->CurrentSession().EarnedScore, 4 + 6 + 8);

    // Still open just before 1.5 s from the first merge, closed at it.
    f.game.RunFor(1.5 - 0.6 - 2 * kFrame);
    EXPECT_FALSE(f.controller->CurrentSession().IsFinished);
    EXPECT_EQ(f.Panel(), nullptr);
    f.game.RunFor(3 * kFrame);
    EXPECT_TRUE(f.controller->CurrentSession().IsFinished);
    ComboText* panel = f.Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CurrentText(), "3X COMBO!");
    EXPECT_GE(panel->CurrentStyle(), 1);
    EXPECT_LE(panel->CurrentStyle(), 3);
    // Made by the panel service on the feedback canvas, its label written in the style's colour.
    EXPECT_TRUE(f.game.Resolve<PanelService>().IsVisible("ComboText"));
    auto* canvas = panel->GetComponentInParent<engine::ui::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->Identifier(), "FeedbackCanvas");
    ASSERT_NE(panel->textMesh.Get(), nullptr);
    engine::ui::Text* label = panel->textMesh->GetChildText();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "3X COMBO!");
    EXPECT_EQ(label->GetColor(), panel->GetData(panel->CurrentStyle()).textColor);

    // The bonus comes after the pop (0.25 s) and 0.25 s more: (4 + 6 + 8) x 3.
    ASSERT_TRUE(f.game.RunUntil([&] { return !f.combos->empty(); }, 1.0));
    EXPECT_EQ(f.combos->size(), 1u);
    EXPECT_EQ(f.combos->front().ComboCount, 3);
    EXPECT_EQ(f.combos->front().EarnedScore, 54);
    EXPECT_EQ(f.ClassicScore(), before + 54);

    // The panel removes itself; nothing more is paid.
    f.game.RunFor(2.0);
    EXPECT_EQ(f.Panel(), nullptr);
    EXPECT_EQ(f.combos->size(), 1u);
}

TEST(ComboController, WindowIsMeasuredFromTheFirstMergeAndOneMergeIsNoCombo) {
    ComboFixture f;
    f.Merge(40);  // one merge, however large
    f.game.RunFor(1.6);
    f.Merge(4);  // opens a new window
    f.game.RunFor(2.0);
    EXPECT_TRUE(f.combos->empty());
    EXPECT_EQ(f.Panel(), nullptr);

    f.Merge(4);
    f.game.RunFor(1.4);
    f.Merge(6);
    ASSERT_TRUE(f.game.RunUntil([&] { return !f.combos->empty(); }, 2.0));
    EXPECT_EQ(f.combos->front().ComboCount, 2);
    EXPECT_EQ(f.combos->front().EarnedScore, 20);
}

TEST(ComboController, BonusIsTheClosedWindowsEvenWhenANewWindowOpensDuringThePanel) {
    ComboFixture f;
    f.Merge(10);
    f.Merge(10);  // 20 points, 4 signals: level 2
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Panel() != nullptr; }, 2.0));
    f.Merge(2, 1);  // a lone upgrade during the pop opens a window of 1 point
    ASSERT_TRUE(f.game.RunUntil([&] { return !f.combos->empty(); }, 1.0));
    EXPECT_EQ(f.combos->front().EarnedScore, 40);
    EXPECT_EQ(f.controller->CurrentSession().EarnedScore, 1);
}

TEST(ComboController, DailyPaysNothingAndPvpPaysThePvpScore) {
    ComboFixture f;
    const int classicBefore = f.ClassicScore();
    f.game.Flow().SetCurrentGameMode(GameMode::DailyChallenge);
    f.Merge(4);
    f.Merge(6);
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Panel() != nullptr; }, 2.0));
    EXPECT_EQ(f.Panel()->CurrentText(), "2X COMBO!");
    f.game.RunFor(1.0);
    EXPECT_TRUE(f.combos->empty());
    EXPECT_EQ(f.ClassicScore(), classicBefore);

    f.game.Flow().SetCurrentGameMode(GameMode::Pvp);
    auto& pvp = f.game.Resolve<ScoreService>().GetPvPScoreManager();
    const int pvpBefore = pvp.CurrentScore();
    f.Merge(4);
    f.Merge(6);
    ASSERT_TRUE(f.game.RunUntil([&] { return pvp.CurrentScore() != pvpBefore; }, 3.0));
    EXPECT_EQ(pvp.CurrentScore(), pvpBefore + 20);
    EXPECT_TRUE(f.combos->empty());
    EXPECT_EQ(f.ClassicScore(), classicBefore);
}

TEST(ComboController, DisposeEndsAPendingBonus) {
    ComboFixture f;
    const int before = f.ClassicScore();
    f.Merge(4);
    f.Merge(6);
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Panel() != nullptr; }, 2.0));
    f.tick.Reset();
    f.controller->Dispose();
    f.controller.reset();  // the routine must not touch the controller after this
    f.game.RunFor(1.0);
    EXPECT_TRUE(f.combos->empty());
    EXPECT_EQ(f.ClassicScore(), before);
}

}  // namespace
}  // namespace vorel
