// The game's first scene load as a player sees it: the loading panel comes up over the main
// scene, the game scene loads behind it once it covers the screen, and it goes when the board
// is up, leaving the board the player's fingers.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/VorelGame.hpp"
#include "gameplay/HeadlessGame.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/UIState.hpp"

namespace vorel::testing {
namespace {

TEST(LoadingPanelLaunch, TheGameSceneLoadsBehindTheCoveringPanelWhichGoesOnceTheBoardIsUp) {
    HeadlessGame game{3, /*waitForRun=*/false};
    engine::SceneManager& scenes = game.Engine().Scenes();
    std::optional<std::int64_t> shown, covering, gameOpen, gone;
    for (std::int64_t frame = 0; frame < 600 && !gone; ++frame) {
        game.RunFrames(1);
        LoadingPanel* panel = scenes.FindObjectOfType<LoadingPanel>(true);
        if (panel && !shown) shown = frame;
        if (panel && panel->State() == UIState::IsVisible && !covering) covering = frame;
        if (scenes.GetSceneByName(kGameSceneName) && !gameOpen) gameOpen = frame;
        if (!panel && shown) gone = frame;
    }
    ASSERT_TRUE(shown && covering && gameOpen && gone);
    EXPECT_LE(*shown, 1) << "up as the main scene's services start";
    EXPECT_LT(*covering, *gameOpen) << "nothing of the game scene shows before the screen is covered";
    EXPECT_LT(*gameOpen, *gone);
    EXPECT_TRUE(game.IsBoardReady());
    EXPECT_TRUE(game.Flow().IsGamePlaying());
}

}  // namespace
}  // namespace vorel::testing
