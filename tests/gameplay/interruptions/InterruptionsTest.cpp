// The pause interstitial and the no-internet check on the real game: the facade's pause event
// with the wall clock set to exact moments, and a device that goes offline and back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/app/WallClock.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/interruptions/ApplicationPauseInterstitialHandler.hpp"
#include "support/HeadlessGame.hpp"
#include "ui/panels/BasePopup.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/panels/PanelTestKit.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::HeldConnectionDevice;

TEST(ApplicationPauseInterstitialHandler, AsksOnlyAfterStayingAwayStrictlyLongerThanTheThreshold) {
    HeadlessGame game{11};
    auto* handler = game.Engine().Scenes().FindObjectOfType<ApplicationPauseInterstitialHandler>();
    ASSERT_NE(handler, nullptr) << "the main scene holds one";
    VorelFrameworkSettings& settings = VorelFramework::Settings();
    settings.applicationPauseAdWaitDuration = 90;
    engine::WallClock& clock = game.Engine().WallClock();
    const std::string_view placement = ApplicationPauseInterstitialHandler::kPlacement;

    // Each row pauses, sets the clock that far on within the frame and resumes.
    const struct {
        bool enabled;
        int awaySeconds;
        long asked;
    } cases[] = {
        {true, 90, 0},     // exactly the threshold
        {false, 1000, 0},  // switched off: never
        {true, 91, 1},     // one second more
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.awaySeconds);
        settings.hasAdOnApplicationPause = c.enabled;
        const long before = game.AdShowsAsked(placement);
        VorelFramework::OnApplicationPaused().Invoke(true);
        EXPECT_EQ(handler->ApplicationPauseTime(), clock.UtcNow());
        clock.Set(handler->ApplicationPauseTime() + std::chrono::seconds(c.awaySeconds));
        VorelFramework::OnApplicationPaused().Invoke(false);
        EXPECT_EQ(game.AdShowsAsked(placement), before + c.asked);
    }
}

TEST(ApplicationPauseInterstitialHandler, TheAppsOwnPauseReachesItAndADisabledHandlerHearsNothing) {
    HeadlessGame game{11};
    auto* handler = game.Engine().Scenes().FindObjectOfType<ApplicationPauseInterstitialHandler>();
    ASSERT_NE(handler, nullptr);
    VorelFramework::Settings().hasAdOnApplicationPause = true;
    VorelFramework::Settings().applicationPauseAdWaitDuration = 90;
    const auto awayFor = [&](std::chrono::seconds away) {
        game.Engine().App().PushEvent({engine::AppEventType::Pause});
        game.RunFrames(1);
        game.Engine().WallClock().Advance(away);
        game.Engine().App().PushEvent({engine::AppEventType::Resume});
        game.RunFrames(1);
    };
    awayFor(std::chrono::seconds(120));
    EXPECT_EQ(game.AdShowsAsked(ApplicationPauseInterstitialHandler::kPlacement), 1);

    handler->GetGameObject().SetActive(false);
    game.RunUntil([&] { return !game.Engine().Ads().IsShowing(); }, HeadlessGame::kReloadLimitSeconds);
    awayFor(std::chrono::seconds(120));
    EXPECT_EQ(game.AdShowsAsked(ApplicationPauseInterstitialHandler::kPlacement), 1);
}

// ---- No internet ------------------------------------------------------------------------------

// The popup's stand-in under its class name: it stays until the test closes it.
class NoInternetPopup final : public BasePopup {};

struct OfflineFixture {
    HeadlessGame game{13};
    HeldConnectionDevice& device = game.Device();
    PanelService& panels = game.Resolve<PanelService>();

    // standIn: the popup is the test's stand-in, else the game's own.
    explicit OfflineFixture(bool standIn = true) {
        if (!standIn) return;
        const std::string name = "Test/NoInternetPopup";
        game.Engine().Scenes().RegisterTemplate(
            name, [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return panels_test::BuildPanel<NoInternetPopup>(scene, parent).GetGameObject();
            });
        panels.RegisterPanel<NoInternetPopup>(name);
    }
    std::size_t Popups() { return game.Engine().Scenes().FindObjectsOfType<NoInternetPopup>().size(); }
};

TEST(NoInternetService, OfflineWhilePlayingShowsOnePopupAndOnlyWhilePlaying) {
    OfflineFixture f;
    f.game.RunFor(1.0);
    EXPECT_EQ(f.Popups(), 0u) << "online";

    // Offline while paused: nothing until the run plays again.
    f.game.Flow().SetCurrentGameState(GameState::Paused);
    f.device.online = false;
    f.game.RunFor(1.0);
    EXPECT_EQ(f.Popups(), 0u);
    f.game.Flow().SetCurrentGameState(GameState::Playing);
    f.game.RunFrames(1);
    EXPECT_EQ(f.Popups(), 1u);
    ASSERT_TRUE(f.game.RunUntil([&] { return f.panels.IsVisible<NoInternetPopup>(); }, 2.0));
    // Visible: never a second one, however long it stays (the run it paused is resumed here).
    f.game.Flow().SetCurrentGameState(GameState::Playing);
    const std::size_t asked = f.panels.Requests().size();
    f.game.RunFor(2.0);
    EXPECT_EQ(f.Popups(), 1u);
    EXPECT_EQ(f.panels.Requests().size(), asked);

    // Closed while still offline and playing: it is shown again as it goes.
    f.panels.Hide<NoInternetPopup>();
    f.game.RunFor(1.0);
    EXPECT_EQ(f.Popups(), 1u);
    EXPECT_TRUE(f.panels.IsVisible<NoInternetPopup>());

    // Back online, a closed popup stays closed.
    f.device.online = true;
    f.panels.Hide<NoInternetPopup>();
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Popups() == 0; }, 2.0));
    f.game.RunFor(1.0);
    EXPECT_EQ(f.Popups(), 0u);
}

TEST(NoInternetService, TheGamesPopupClosesAtItsFirstCheckBackOnline) {
    OfflineFixture f(/*standIn=*/false);
    f.device.online = false;
    ASSERT_TRUE(f.game.RunUntil([&] { return f.panels.IsVisible("NoInternetPopup"); }, 2.0));
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Paused);
    f.game.RunFor(1.0);
    EXPECT_TRUE(f.panels.IsVisible("NoInternetPopup")) << "still offline";

    // Its checks come every half second: the first one after the device is back closes it.
    f.device.online = true;
    EXPECT_TRUE(f.game.RunUntil([&] { return !f.panels.IsVisible("NoInternetPopup"); }, 0.5 + 1.0 / 30));
    ASSERT_TRUE(f.game.RunUntil([&] { return f.game.Flow().IsGamePlaying(); }, 2.0));
    f.game.RunFor(1.0);
    EXPECT_FALSE(f.panels.IsVisible("NoInternetPopup"));
}

TEST(NoInternetService, SwitchedOffItNeverShows) {
    OfflineFixture f;
    VorelFramework::Settings().activeNoInternetPopup = false;
    f.device.online = false;
    f.game.RunFor(2.0);
    EXPECT_EQ(f.Popups(), 0u);
}

// ---- The desktop's answer ---------------------------------------------------------------------

}  // namespace
}  // namespace vorel
