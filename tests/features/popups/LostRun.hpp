#pragma once
// LostRun: the steps of a test that plays a Classic run to its end and answers the end-of-run
// popups as a player would, with taps.

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/ui/RectTransform.hpp"
#include "features/popups/DelayedButton.hpp"
#include "features/popups/FailPopupClassic.hpp"
#include "features/popups/WinPopup.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/buttons/BaseButton.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel::testing {

inline PanelService& Panels(HeadlessGame& game) {
    return game.Resolve<PanelService>();
}

// Scores a merge (two small pieces of one size side by side), then piles pieces of two sizes
// that never merge with each other in the middle of the box until the run is lost.
inline void LoseTheRun(HeadlessGame& game) {
    const ScoreService& scores = game.Resolve<ScoreService>();
    game.SkipDiscoveries();
    game.DropAt(-2.0f, 2);
    game.DropAt(-2.0f, 2);
    ASSERT_TRUE(game.RunUntil([&] { return scores.GetCurrentClassicScore() > 0; }, 5)) << "no merge";
    for (int i = 0; i < 80 && !game.Flow().IsGameFailed(); ++i) game.DropAt(0.0f, i % 2 == 0 ? 8 : 6);
    ASSERT_TRUE(game.RunUntil([&] { return game.Flow().IsGameFailed(); }, 5)) << "the pile never reached the line";
}

// A finger down and up on the middle of the button, as a player's tap.
inline void Tap(HeadlessGame& game, BaseButton& button) {
    const engine::Vector2 at = button.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    game.Engine().Input().InjectFingerDown(0, at);
    game.RunFrames(1);
    game.Engine().Input().InjectFingerUp(0, at);
    game.RunFrames(1);
}

// Waits for the lost run's popup to be up and its give-up button open.
inline FailPopupClassic* OpenFailPopup(HeadlessGame& game) {
    FailPopupClassic* popup = nullptr;
    const bool up = game.RunUntil(
        [&] {
            popup = Panels(game).Get<FailPopupClassic>();
            return popup && popup->buttonGiveUp && popup->buttonGiveUp->IsOpen();
        },
        5);
    return up ? popup : nullptr;
}

// Taps Play again on the result popup; true once the new run has its board and a held piece.
inline bool PlayAgain(HeadlessGame& game, WinPopup& win) {
    engine::Ref<GameManager> oldBoard(&game.Board());
    Tap(game, *win.buttonPlayAgain);
    return game.RunUntil(
        [&] {
            return !oldBoard && game.IsBoardReady() && game.Flow().IsGamePlaying() &&
                   static_cast<bool>(game.Board().SpawnedGamePiece);
        },
        HeadlessGame::kReloadLimitSeconds);
}

}  // namespace vorel::testing
