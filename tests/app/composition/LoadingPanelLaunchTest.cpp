// The game's first scene load as a player sees it: the loading panel comes up over the main
// scene, the game scene loads behind it once it covers the screen, and it goes when the board
// is up, leaving the board the player's fingers.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "app/VorelGame.hpp"
#include "core/common/VorelProduct.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/UIState.hpp"

namespace vorel::testing {
namespace {

TEST(LoadingPanelLaunch, TheGameSceneLoadsBehindTheCoveringPanelWhichGoesOnceTheBoardIsUp) {
    // Watched from the first frame, so the game is registered here rather than by a HeadlessGame.
    HeadlessEngine headless{3, {}, VorelProduct()};
    RegisterGame(headless.Engine());
    engine::SceneManager& scenes = headless.Engine().Scenes();
    std::optional<std::int64_t> shown, covering, gameOpen, gone;
    for (std::int64_t frame = 0; frame < 600 && !gone; ++frame) {
        headless.RunFrames(1);
        LoadingPanel* panel = scenes.FindObjectOfType<LoadingPanel>(true);
        if (panel && !shown) {
            shown = frame;
            EXPECT_NE(scenes.GetSceneByName(kMainSceneName), nullptr) << "shown by the main scene's scene service";
        }
        if (panel && panel->State() == UIState::IsVisible && !covering) covering = frame;
        if (scenes.GetSceneByName(kGameSceneName) && !gameOpen) gameOpen = frame;
        if (!panel && shown) gone = frame;
    }
    ASSERT_TRUE(shown && covering && gameOpen && gone);
    EXPECT_LT(*covering, *gameOpen) << "nothing of the game scene shows before the screen is covered";
    EXPECT_LT(*gameOpen, *gone);
}

}  // namespace
}  // namespace vorel::testing
