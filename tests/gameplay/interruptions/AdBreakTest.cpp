// The ad breaks on the real game, on exact virtual times: the main scene's loop, its popup's
// countdown and the interstitial it asks for, and the stored flag that shortens the next period.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/runtime/Engine.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Text.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/interruptions/AdBreakPopup.hpp"
#include "gameplay/interruptions/AdBreakService.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"
#include "support/TempFolder.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

constexpr double kFrame = 1.0 / 60.0;

struct AdBreakFixture {
    HeadlessGame game;
    AdBreakService& breaks = game.Resolve<AdBreakService>();
    DataService& data = game.Resolve<DataService>();
    PanelService& panels = game.Resolve<PanelService>();

    explicit AdBreakFixture(const std::filesystem::path& folder = {}, bool clearFlag = true)
        : game(7, HeadlessGame::Until::HeldPiece, folder) {
        VorelFramework::Settings().adBreakSecond = 60;
        if (clearFlag) data.SetDidRunFromAdBreak(false);
    }

    long Breaks() const {
        const auto& requests = panels.Requests();
        return std::count(requests.begin(), requests.end(), "Show AdBreakPopup");
    }
    // Runs on to just after the next check has counted; the count it reached.
    int ToNextCount() {
        const int before = breaks.Timer();
        EXPECT_TRUE(game.RunUntil([&] { return breaks.Timer() != before; }, 1.5));
        return breaks.Timer();
    }
    // Half a second before and half a second after `seconds` more checks: no break, then one.
    void ExpectBreakAfter(int seconds) {
        const long before = Breaks();
        game.RunFor(seconds - 0.5);
        EXPECT_EQ(Breaks(), before) << "a break before its time";
        game.RunFor(1.0);
        EXPECT_EQ(Breaks(), before + 1) << "no break on time";
    }
    AdBreakPopup* Popup() { return panels.Get<AdBreakPopup>(); }
    std::string Countdown() {
        AdBreakPopup* popup = Popup();
        TextController* text = popup ? popup->textAdBreakIn.Get() : nullptr;
        return text && !text->Texts().empty() ? text->Texts().front()->GetText() : std::string();
    }
    long InterstitialsAsked(std::string_view placement) { return game.AdShowsAsked(placement); }
};

TEST(AdBreakService, ABreakComesAfterTheSecondsOfPlayingOnly) {
    AdBreakFixture f;
    ASSERT_EQ(f.breaks.Seconds(), 60);
    const int counted = f.ToNextCount();
    ASSERT_LT(counted, 40) << "the launch took longer than the test allows for";
    // Ten seconds of play, thirty paused (not counted), then the rest of the period.
    f.game.RunFor(10.0);
    f.game.Flow().SetCurrentGameState(GameState::Paused);
    f.game.RunFor(30.0);
    EXPECT_EQ(f.breaks.Timer(), counted + 10);
    EXPECT_EQ(f.Breaks(), 0);
    f.game.Flow().SetCurrentGameState(GameState::Playing);
    f.ExpectBreakAfter(60 - counted - 10);
    EXPECT_EQ(f.breaks.Timer(), 0);
}

TEST(AdBreakService, WithNoInterstitialToShowTheBreakIsSkippedAndTheCountStartsAgain) {
    AdBreakFixture f;
    VorelFramework::Settings().isAdsEnabled = false;
    ASSERT_FALSE(VorelFramework::CanShowInterstitial());
    const int counted = f.ToNextCount();
    f.game.RunFor(60 - counted - 0.5);
    EXPECT_EQ(f.breaks.Timer(), 59);
    f.game.RunFor(1.0);
    EXPECT_EQ(f.breaks.Timer(), 0);
    EXPECT_EQ(f.Breaks(), 0);
    EXPECT_FALSE(f.data.DidRunFromAdBreak());
    // The next break is a whole period away again.
    f.game.RunFor(30.0);
    EXPECT_EQ(f.breaks.Timer(), 30);
}

TEST(AdBreakPopup, CountsDownPausedThenAsksForTheInterstitialAndPlaysOnAfterIt) {
    AdBreakFixture f;
    f.panels.Show<AdBreakPopup>();
    ASSERT_NE(f.Popup(), nullptr);
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Paused);
    EXPECT_TRUE(f.data.DidRunFromAdBreak()) << "stored as the break begins";
    // Each number stands a third of a second; read halfway through each third.
    const struct {
        double at;
        const char* text;
    } samples[] = {{1.0 / 6, "Ad Break in 3..."},
                   {1.0 / 3 + 1.0 / 6, "Ad Break in 2..."},
                   {2.0 / 3 + 1.0 / 6, "Ad Break in 1..."},
                   {1.0 + 1.0 / 6, "Ad Break in 0..."}};
    double now = 0;
    for (const auto& sample : samples) {
        f.game.RunFor(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        EXPECT_EQ(f.Countdown(), sample.text);
        EXPECT_EQ(f.InterstitialsAsked(AdBreakPopup::kPlacement), 0);
    }
    // The last wait ends at 4/3 s, on the first frame past it.
    f.game.RunFor(4.0 / 3 - now - 2 * kFrame);
    EXPECT_EQ(f.InterstitialsAsked(AdBreakPopup::kPlacement), 0);
    EXPECT_TRUE(f.game.RunUntil([&] { return f.InterstitialsAsked(AdBreakPopup::kPlacement) == 1; }, 6 * kFrame));
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Paused) << "paused while the ad shows";

    // The test game closes the ad once its countdown ends: a success clears the flag.
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Popup() == nullptr; }, HeadlessGame::kReloadLimitSeconds));
    EXPECT_FALSE(f.data.DidRunFromAdBreak());
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Playing);
}

TEST(AdBreakPopup, AFailedInterstitialLeavesTheFlagSoTheNextBreakComesAfterATenth) {
    AdBreakFixture f;
    // An ad loaded earlier fails as it is shown.
    f.game.Engine().Ads().SetMode(engine::AdMode::Fail);
    f.panels.Show<AdBreakPopup>();
    ASSERT_TRUE(f.game.RunUntil([&] { return f.Popup() == nullptr; }, 5.0));
    EXPECT_EQ(f.InterstitialsAsked(AdBreakPopup::kPlacement), 1);
    EXPECT_TRUE(f.data.DidRunFromAdBreak());
    EXPECT_EQ(f.game.Flow().CurrentGameState(), GameState::Playing);
    EXPECT_EQ(f.breaks.Seconds(), 6);
}

TEST(AdBreakService, TheStoredFlagShortensTheFirstPeriodAfterARestart) {
    testing::TempFolder folder("vorel-adbreak");
    {
        AdBreakFixture first(folder.Path());
        // A break begun and never finished: the app closed during it.
        first.data.SetDidRunFromAdBreak(true);
    }
    AdBreakFixture second(folder.Path(), /*clearFlag=*/false);
    ASSERT_TRUE(second.data.DidRunFromAdBreak());
    EXPECT_EQ(second.breaks.Seconds(), 6);
    const int counted = second.ToNextCount();
    ASSERT_LT(counted, 6);
    second.ExpectBreakAfter(6 - counted);
}

}  // namespace
}  // namespace vorel
