/*
 * Drives a Classic run to its loss on a headless game and follows it through the fail popup and
 * the result popup to a new run. The order is fixed: the run is lost first, then the fail popup
 * takes the give-up press, and that press brings up the result popup. What each step leaves behind
 * is read from the stored board, the scores, the panel service and the lines of analytics.jsonl.
 * One test relaunches over the same data folder, and the last one draws both popups and samples
 * their colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/art/Palette.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "features/popups/DelayedButton.hpp"
#include "features/popups/FailPopupClassic.hpp"
#include "features/popups/LostRun.hpp"
#include "features/popups/WinPopup.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicModeTimer.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"
#include "support/Screenshot.hpp"
#include "ui/buttons/BaseButton.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::At;
using testing::HeadlessGame;
using testing::LoseTheRun;
using testing::Near;
using testing::OpenFailPopup;
using testing::Panels;
using testing::Rgb;
using testing::Shoot;
using testing::Surface;
using testing::Tap;

// Asks only whether the key exists, not whether the board in it has pieces. Giving up must remove
// the key itself.
bool HasBoardSave(HeadlessGame& game) {
    return game.Resolve<IUserPrefs>().Has(SaveKeys::kLevelContentSaveData);
}

// Pieces that have been dropped onto the board (the held one is not among them).
int LandedPieces(HeadlessGame& game) {
    // Empty entries and pieces already dying are skipped, so only pieces that still count on the
    // board are left.
    int count = 0;
    for (const auto& piece : game.Board().GamePieces) {
        if (piece && piece->IsReleased && !piece->IsDying()) ++count;
    }
    return count;
}

// Reads the first text of the controller. An empty reference or a controller without texts gives a
// marker that no score equals, so the test fails with a readable message instead of crashing.
std::string Text(engine::Ref<TextController>& controller) {
    return controller && !controller->Texts().empty() ? controller->Texts().front()->GetText() : std::string("<none>");
}

// Puts a comma before each group of three digits, working from the right so that the positions
// still to come do not shift. For 1234567 the first comma goes in at 4, giving 1234,567, and the
// next at 1, giving 1,234,567. With three digits or fewer the loop does not run. It expects zero
// or more, as a minus sign would be counted as a digit.
std::string Grouped(int v) {
    std::string s = std::to_string(v);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    return s;
}

TEST(FailPopupClassic, ALostRunShowsTheScoreAndBestAndTakesNoTapUntilItsButtonHasFadedIn) {
    HeadlessGame game{21};
    // The moment the popup has appeared, from the panels' own signal on the main scene's bus.
    double visibleAt = -1.0;
    // The moment of appearing and the later checks all use this one clock, so their differences
    // are true waiting times.
    const auto now = [&] { return game.Engine().App().GetTime().CurrentTime(); };
    // Subscribed before the run is lost, so the signal cannot be missed. It comes for other panels
    // too, hence the cast, and the test for a negative time keeps the first appearance only.
    engine::di::Subscription watch =
        game.GameContainer().Parent()->Bus().Subscribe<ChangeUIStateSignal>([&](const ChangeUIStateSignal& signal) {
            if (signal.State == UIState::IsVisible && dynamic_cast<FailPopupClassic*>(signal.Panel) && visibleAt < 0)
                visibleAt = now();
        });
    LoseTheRun(game);
    ASSERT_TRUE(Panels(game).WasShown<FailPopupClassic>());
    FailPopupClassic* popup = Panels(game).Get<FailPopupClassic>();
    ASSERT_NE(popup, nullptr) << "FailGame showed no popup";
    // Tells later whether the popup still exists, which the plain pointer cannot.
    engine::Ref<FailPopupClassic> popupRef(popup);
    ASSERT_TRUE(game.RunUntil([&] { return visibleAt >= 0; }, 2));
    EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Failed) << "the popup leaves the lost run as it is";

    const ClassicScoreManager& classic = game.Resolve<ClassicScoreManager>();
    EXPECT_EQ(Text(popup->textScore), Grouped(classic.CurrentScore()));
    // The larger of the two is expected, so a run that beats the record already shows its own
    // score as the best. With a record of 300 and a score of 450, both texts read 450.
    EXPECT_EQ(Text(popup->textHighScore), Grouped(std::max(classic.HighScore(), classic.CurrentScore())));

    // A tap while the button is hidden (meant for the board) and one just before its fade ends
    // do nothing.
    DelayedButton& giveUp = *popup->buttonGiveUp;
    // Makes sure that the first tap really falls within the delay. If opening took longer, the tap
    // would test something else.
    ASSERT_LT(now(), visibleAt + FailPopup::kGiveUpDelaySeconds);
    Tap(game, giveUp);
    // Runs up to 0.1 seconds before the fade's end, counted from the moment the popup appeared and
    // less the time already gone.
    game.RunFor(visibleAt + FailPopup::kGiveUpDelaySeconds + DelayedButton::kFadeSeconds - 0.1 - now());
    Tap(game, giveUp);
    ASSERT_TRUE(popupRef);
    // An ignored tap leaves three traces unchanged: the popup stays, no result popup is asked for,
    // and the stored board remains.
    EXPECT_EQ(popup->State(), UIState::IsVisible);
    EXPECT_FALSE(Panels(game).WasShown<WinPopup>());
    EXPECT_TRUE(HasBoardSave(game));

    ASSERT_TRUE(game.RunUntil([&] { return giveUp.IsOpen(); }, 1));
    // One frame of slack, because the clock moves in steps and the opening falls on a frame.
    EXPECT_GE(now(), visibleAt + FailPopup::kGiveUpDelaySeconds + DelayedButton::kFadeSeconds - 1.0 / 60);
    Tap(game, giveUp);
    EXPECT_TRUE(Panels(game).WasShown<WinPopup>());
}

TEST(FailPopupClassic, GivingUpDeletesTheBoardAndPlayAgainStartsAFreshRun) {
    HeadlessGame game{22};
    LoseTheRun(game);
    // Read before giving up, since the new run sets the score back to 0. It must be above 0, or
    // the reset could not be seen.
    const int score = game.Resolve<ScoreService>().GetCurrentClassicScore();
    ASSERT_GT(score, 0);
    FailPopupClassic* failPopup = OpenFailPopup(game);
    ASSERT_NE(failPopup, nullptr);
    engine::Ref<FailPopupClassic> failRef(failPopup);
    ASSERT_TRUE(HasBoardSave(game));

    Tap(game, *failPopup->buttonGiveUp);
    EXPECT_FALSE(HasBoardSave(game)) << "the lost board must not come back";
    WinPopup* win = Panels(game).Get<WinPopup>();
    ASSERT_NE(win, nullptr);
    // The reference turns empty once the fail popup is destroyed, so this waits for the old popup
    // to go and the new one to stand.
    ASSERT_TRUE(game.RunUntil([&] { return !failRef && win->State() == UIState::IsVisible; }, 2));
    EXPECT_EQ(Text(win->textScore), Grouped(score));
    EXPECT_EQ(Text(win->textHighScore), Grouped(game.Resolve<ClassicScoreManager>().HighScore()));
    EXPECT_GE(game.Resolve<ClassicScoreManager>().HighScore(), score) << "the lost run's score is the best";
    ASSERT_TRUE(win->buttonPlayAgain);
    EXPECT_TRUE(win->buttonPlayAgain->GetGameObject().ActiveInHierarchy());

    // Taken before play again, because the result popup is destroyed along with the old run and
    // the plain pointer must not be used after that.
    engine::Ref<WinPopup> winRef(win);
    ASSERT_TRUE(testing::PlayAgain(game, *win)) << "no new run after play again";
    EXPECT_EQ(LandedPieces(game), 0);
    EXPECT_EQ(game.Resolve<ScoreService>().GetCurrentClassicScore(), 0);
    EXPECT_TRUE(game.RunUntil([&] { return !winRef; }, 2)) << "the result popup goes with the old run";
    EXPECT_EQ(Panels(game).Get<FailPopupClassic>(), nullptr);

    // Each press went out through the framework's analytics into the data folder's record.
    std::ifstream in(game.DataFolder() / "analytics.jsonl");
    std::vector<std::string> clicks;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"button_clicked\"") != std::string::npos) clicks.push_back(line);
    }
    // Compares the whole list, so a missing, doubled or swapped press fails as well.
    EXPECT_EQ(clicks,
              (std::vector<std::string>{R"({"name":"button_clicked","parameters":{"button_id":"GiveUpButton"}})",
                                        R"({"name":"button_clicked","parameters":{"button_id":"PlayAgainButton"}})"}));
}

// Giving up ends the level as a failure: the recorded analytics hold its end with the run's score
// and the Classic timer's stored whole seconds.
TEST(FailPopupClassic, GivingUpRecordsTheLevelEndAsAFailure) {
    HeadlessGame game{25};
    LoseTheRun(game);
    FailPopupClassic* popup = OpenFailPopup(game);
    ASSERT_NE(popup, nullptr);
    const int score = game.Resolve<ScoreService>().GetCurrentClassicScore();
    ASSERT_GT(score, 0);
    // The fraction shows that the seconds are cut and not rounded: 73.6 must be recorded as 73,
    // where rounding would give 74.
    game.Resolve<ClassicModeTimer>().SetTimeSave(73.6f);
    // Reads the record from the start on each call, so the same check serves before and after the
    // press.
    const auto levelEnds = [&] {
        std::ifstream in(game.DataFolder() / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"custom_level_end\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    };
    EXPECT_TRUE(levelEnds().empty()) << "a lost run is not ended before the player gives up";

    Tap(game, *popup->buttonGiveUp);
    const int attempt = game.Resolve<DataService>().GetLevelPlayAttempt(GameMode::Classic);
    // The whole list is compared, so exactly one end may be recorded. With a score of 120 and
    // attempt 1, the line would end in "score":120,"duration":73,"attempt":1}}.
    EXPECT_EQ(levelEnds(), std::vector<std::string>{R"({"name":"custom_level_end","parameters":{"type":"Fail",)"
                                                    R"("game_mode":"Classic","score":)" +
                                                    std::to_string(score) + R"(,"duration":73,"attempt":)" +
                                                    std::to_string(attempt) + "}}"});
}

// Giving up is final: a relaunch right after it, over the same stored data, starts a new run on
// an empty board instead of restoring the lost one.
TEST(FailPopupClassic, ARelaunchAfterGivingUpStartsOnAnEmptyBoard) {
    // Outlives both games, so the second launch finds just what the first one left.
    const testing::TempFolder folder;
    {
        HeadlessGame game{23, HeadlessGame::Until::HeldPiece, folder.Path()};
        LoseTheRun(game);
        FailPopupClassic* popup = OpenFailPopup(game);
        ASSERT_NE(popup, nullptr);
        // The lost board must hold pieces, or an empty board after the relaunch would prove
        // nothing.
        ASSERT_GT(LandedPieces(game), 0);
        Tap(game, *popup->buttonGiveUp);
        ASSERT_TRUE(game.RunUntil([&] { return Panels(game).IsVisible<WinPopup>(); }, 2));
    }  // the player leaves on the result popup
    {
        HeadlessGame game{24, HeadlessGame::Until::HeldPiece, folder.Path()};
        EXPECT_TRUE(game.Flow().IsGamePlaying());
        EXPECT_EQ(LandedPieces(game), 0);
        EXPECT_EQ(game.Resolve<ScoreService>().GetCurrentClassicScore(), 0);
        // Keeps playing for a while, as a leftover of the lost run might end the new one only
        // after some frames.
        game.RunFor(2.0);
        EXPECT_TRUE(game.Flow().IsGamePlaying()) << "the fresh run must not be lost at once";
        EXPECT_FALSE(Panels(game).WasShown<FailPopupClassic>());
    }
}

// ---- the look ------------------------------------------------------------------------------------

// Both popups drawn: a cream card over the dimmed board, the orange button, the teal one.
// The pictures are kept in the build folder (fail_popup.png, win_popup.png) for a look.
TEST(EndOfRunPopups, DrawACreamCardOverTheDimmedBoardWithTheirButtons) {
    HeadlessGame game{26};
    LoseTheRun(game);
    FailPopupClassic* fail = OpenFailPopup(game);
    ASSERT_NE(fail, nullptr);
    {
        // The inner block lets go of the first picture before the second popup is drawn.
        Surface shot = Shoot(game.Engine(), "fail_popup.png");
        ASSERT_TRUE(shot);
        // The card is the button's parent, so the sample points below are measured on the card's
        // own rectangle.
        const engine::Component& window =
            *fail->buttonGiveUp->GetTransform().Parent()->GetGameObject().GetComponent<engine::ui::RectTransform>();
        const Rgb card = At(shot.get(), window, {0.08f, 0.5f});
        EXPECT_TRUE(Near(card, vorel::palette::kCream, 14)) << card;
        const Rgb button = At(shot.get(), *fail->buttonGiveUp, {0.1f, 0.6f});
        EXPECT_TRUE(Near(button, vorel::palette::kOrange, 30)) << button;
        // Beside the card the board shows through, darkened.
        const Rgb dimmed = At(shot.get(), window, {-0.03f, 0.5f});
        // The three channels together stay under 450, which is an average below 150 each. The
        // sample at -0.03 lies just outside the card's edge.
        EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, 3 * 150) << dimmed;
    }
    Tap(game, *fail->buttonGiveUp);
    WinPopup* win = Panels(game).Get<WinPopup>();
    ASSERT_NE(win, nullptr);
    // Drawn only once this button is open, because a half-faded one would mix its colour with the
    // card behind it.
    ASSERT_TRUE(game.RunUntil([&] { return win->buttonNoThanks->IsOpen(); }, 5));
    Surface shot = Shoot(game.Engine(), "win_popup.png");
    ASSERT_TRUE(shot);
    const Rgb playAgain = At(shot.get(), *win->buttonPlayAgain, {0.1f, 0.6f});
    EXPECT_TRUE(Near(playAgain, vorel::palette::kOrange, 30)) << playAgain;
    const Rgb noThanks = At(shot.get(), *win->buttonNoThanks, {0.1f, 0.6f});
    EXPECT_TRUE(Near(noThanks, vorel::palette::kTeal, 30)) << noThanks;
}

}  // namespace
}  // namespace vorel
