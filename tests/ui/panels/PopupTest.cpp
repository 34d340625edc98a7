/*
 * Checks how a popup's life drives the game state, using a full headless game and a panel service
 * built on that game's bus and scenes. A pausing popup moves the game from Playing to Paused as it
 * starts to appear and back once it has gone; with pausing off the state stays as it was. The
 * popup comes from a template made here, with a close button and a background button that both
 * lead to its disappearance.
 */
#include <gtest/gtest.h>

#include "PanelTestKit.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/UiFactory.hpp"
#include "gameplay/contracts/GameState.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/buttons/PanelCloseButton.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel::panels_test {
namespace {

using vorel::testing::HeadlessGame;

// A popup template with a close button and a background button, injected from the top container.
std::string RegisterPopup(engine::SceneManager& scenes, bool paused) {
    // The name differs by flag, so each variant has its own template.
    std::string name = paused ? "Test/PausingPopup" : "Test/QuietPopup";
    // The builder runs later, when a popup is shown, so it captures the flag by value; a reference
    // to the parameter would dangle by then.
    scenes.RegisterTemplate(name, [paused](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
        TestPopup& popup = BuildPanel<TestPopup>(scene, parent, 0.25f);
        // Set while the object is being built, because the popup acts on it as soon as it starts
        // to appear.
        popup.paused = paused;
        engine::GameObject& close = engine::ui::CreateUiObject("Close", popup.GetTransform());
        close.AddComponent<PanelCloseButton>();
        engine::GameObject& background = engine::ui::CreateUiObject("Background", popup.GetTransform());
        popup.backgroundButton = &background.AddComponent<engine::ui::Button>();
        return popup.GetGameObject();
    });
    return name;
}

// Dereferences the search result unchecked, so it is only for popups built by the template above,
// which adds the button.
PanelCloseButton& CloseButton(TestPopup& popup) {
    return *popup.GetComponentInChildren<PanelCloseButton>();
}

TEST(BasePopup, PausesTheRunWhileShownAndClosesOnlyWhenVisible) {
    HeadlessGame game{5};
    PanelService panels(game.GameContainer().Bus(), game.Engine().Scenes());
    panels.Initialize();
    panels.RegisterPanel<TestPopup>(RegisterPopup(game.Engine().Scenes(), true));
    GameService& flow = game.Flow();
    ASSERT_EQ(flow.CurrentGameState(), GameState::Playing);

    TestPopup* popup = panels.Show<TestPopup>();
    ASSERT_NE(popup, nullptr);
    // The popup is destroyed after fading out, so its end is awaited through the Ref and the raw
    // pointer is not used after that.
    engine::Ref<TestPopup> ref(popup);
    EXPECT_EQ(flow.CurrentGameState(), GameState::Paused) << "paused as it starts to appear";
    // The click is made while the 0.25 s appearance runs; no frame has passed since the show.
    CloseButton(*popup).Trigger();
    EXPECT_EQ(popup->State(), UIState::IsAppearing) << "a close click while appearing is ignored";
    ASSERT_TRUE(game.RunUntil([&] { return popup->State() == UIState::IsVisible; }, 2.0));

    CloseButton(*popup).Trigger();
    EXPECT_EQ(popup->State(), UIState::IsDisappearing);
    EXPECT_EQ(flow.CurrentGameState(), GameState::Paused) << "resumed only once it has gone";
    ASSERT_TRUE(game.RunUntil([&] { return !ref; }, 2.0));
    EXPECT_EQ(flow.CurrentGameState(), GameState::Playing);

    // The background closes it too.
    TestPopup* again = panels.Show<TestPopup>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(flow.CurrentGameState(), GameState::Paused);
    ASSERT_TRUE(game.RunUntil([&] { return again->State() == UIState::IsVisible; }, 2.0));
    again->backgroundButton->OnClick().Invoke();
    EXPECT_EQ(again->State(), UIState::IsDisappearing);
    // The second popup is still disappearing here; the service lets go before it and then the game
    // are destroyed, in reverse order of declaration.
    panels.Dispose();
}

TEST(BasePopup, LeavesTheStateAloneUnlessItPausesARun) {
    HeadlessGame game{6};
    PanelService panels(game.GameContainer().Bus(), game.Engine().Scenes());
    panels.Initialize();
    panels.RegisterPanel<TestPopup>(RegisterPopup(game.Engine().Scenes(), false));
    GameService& flow = game.Flow();

    // paused off: shown and closed during Playing, the state never changes.
    TestPopup* quiet = panels.Show<TestPopup>();
    ASSERT_NE(quiet, nullptr);
    engine::Ref<TestPopup> ref(quiet);
    EXPECT_EQ(flow.CurrentGameState(), GameState::Playing);
    ASSERT_TRUE(game.RunUntil([&] { return quiet->State() == UIState::IsVisible; }, 2.0));
    // Closed through the service this time, without a button, and this path must leave the state
    // alone too.
    panels.Hide<TestPopup>();
    ASSERT_TRUE(game.RunUntil([&] { return !ref; }, 2.0));
    EXPECT_EQ(flow.CurrentGameState(), GameState::Playing);
    panels.Dispose();
}

}  // namespace
}  // namespace vorel::panels_test
