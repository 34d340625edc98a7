// The screens a person walks through, on the real game: the home menu at launch, Play, pause and
// its popup, resume, home and retry, and the settings popup's remove-save.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/app/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Text.hpp"
#include "features/buttons/PlayButton.hpp"
#include "features/buttons/RetryButton.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "features/menus/GamePlayMenu.hpp"
#include "features/menus/HomeMenu.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"
#include "support/TempFolder.hpp"
#include "ui/buttons/CustomToggleButtonBehaviour.hpp"
#include "ui/menus/PausePopup.hpp"
#include "ui/menus/SettingsPopup.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

// Time scale and game time are both read from this one clock, so the pause tests compare like with
// like.
engine::Time& Clock(HeadlessGame& game) {
    return game.Engine().GetTime();
}

// The first Text in the object or its children counts. An object without one gives an empty
// string, so a missing label fails the comparison instead of crashing the test.
std::string LabelOf(engine::GameObject& object) {
    auto* text = object.GetComponentInChildren<engine::ui::Text>();
    return text ? text->GetText() : std::string();
}

// Searches the scenes anew on each call and may give null. After a reload the caller asks again
// rather than keeping the old pointer.
template <class T>
T* Find(HeadlessGame& game) {
    return game.Engine().Scenes().FindObjectOfType<T>();
}

// Counts the game scene's reloads from now on: each new game container is one.
struct ReloadCounter {
    // The container that is up now is the baseline, so the scene already loaded does not count as
    // a reload.
    explicit ReloadCounter(HeadlessGame& game) : game(game), last(&game.GameContainer()) {}
    void RunFor(double seconds) {
        // Steps frame by frame, because a longer run between two looks could pass over a container
        // that came and went. One second is about 60 looks.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            game.RunFrames(1);
            // The board is asked first, so the container is compared only once its board is ready.
            // Moving the mark to the new container makes each reload count once.
            if (game.IsBoardReady() && &game.GameContainer() != last) {
                last = &game.GameContainer();
                ++reloads;
            }
        }
    }
    HeadlessGame& game;
    // Compared by address and not read through, since the container it points at may be gone after
    // a reload.
    engine::di::Container* last;
    int reloads = 0;
};

// Counts matching lines, not matches: a line holding the needle twice adds one. A file that cannot
// be opened gives 0, so expecting 1 also proves that the record was written.
std::size_t CountLines(const std::filesystem::path& file, std::string_view needle) {
    std::ifstream in(file);
    std::size_t count = 0;
    for (std::string line; std::getline(in, line);) count += line.find(needle) != std::string::npos;
    return count;
}

// Reads the state and the button before any tap, then follows the one tap that starts the game.
TEST(HomeMenu, TheFirstLaunchShowsTheHomeMenuReadyAndPlayStartsClassic) {
    HeadlessGame game{3, HeadlessGame::Until::HomeMenu};
    EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Ready);
    EXPECT_FALSE(game.Panels().WasShown<GamePlayMenu>());
    auto* play = Find<PlayButton>(game);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->GetGameObject().Name(), "PlayButton");
    EXPECT_EQ(LabelOf(play->GetGameObject()), "Play");

    ASSERT_TRUE(game.TapWhenReady("PlayButton"));
    EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Playing);
    EXPECT_EQ(game.Flow().CurrentGameMode(), GameMode::Classic);
    // State and mode are checked straight after the tap, while the menu and the held piece get up
    // to 3 seconds to arrive.
    ASSERT_TRUE(game.RunUntil([&] { return game.Panels().IsVisible<GamePlayMenu>() && game.Held(); }, 3));
    EXPECT_EQ(game.Panels().Get<HomeMenu>(), nullptr) << "a menu shown with Only hides the others";
    EXPECT_EQ(CountLines(game.DataFolder() / "analytics.jsonl", "mainmenu_play"), 1u);
}

TEST(PlayButton, SaysContinueOnlyWhenTheStoredBoardHasAPiece) {
    // Declared before both games, so the folder outlives them and the second launch reads what the
    // first one stored.
    const testing::TempFolder folder;
    {
        // The inner block ends the first game before the second opens the same folder, as a real
        // relaunch would.
        HeadlessGame first{4, HeadlessGame::Until::HeldPiece, folder.Path()};
        ASSERT_TRUE(first.DropHeldAt(0.0f));
        first.RunFor(1.0);  // the drop is saved
    }
    HeadlessGame again{4, HeadlessGame::Until::HomeMenu, folder.Path()};
    auto* play = Find<PlayButton>(again);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(LabelOf(play->GetGameObject()), "Continue");
    ASSERT_TRUE(again.TapWhenReady("PlayButton"));
    EXPECT_EQ(CountLines(again.DataFolder() / "analytics.jsonl", "mainmenu_continue"), 1u);
    // The label alone would not prove a restore, so the ready board must also hold a piece.
    ASSERT_TRUE(again.RunUntil([&] { return again.IsBoardReady() && !again.Board().GamePieces.empty(); }, 3))
        << "the stored board comes back";
}

// Pause and Resume through the buttons, from a time scale of 1 and of 0.5.
TEST(PausePopup, HoldsTheTimeScaleAtZeroAndResumeGivesBackTheOneItFound) {
    // The run at 0.5 tells giving back the found scale apart from merely setting it to 1.
    for (const double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        HeadlessGame game{5};
        // Set before the pause, because the popup gives back the scale it finds when it takes
        // over.
        Clock(game).SetTimeScale(scale);
        ASSERT_TRUE(game.TapWhenReady("PauseButton"));
        EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Paused);
        ASSERT_TRUE(game.RunUntil([&] { return game.Panels().IsVisible<PausePopup>(); }, 2));
        EXPECT_EQ(Clock(game).TimeScale(), 0.0);
        // The board stands still: no scaled time passes.
        const double gameTime = Clock(game).CurrentTime();
        // Frames still run during this second. With a scale of 0 they add nothing, so the two
        // times can be compared exactly.
        game.RunFor(1.0);
        EXPECT_EQ(Clock(game).CurrentTime(), gameTime);

        ASSERT_TRUE(game.TapWhenReady("ResumeButton"));
        EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Playing);
        EXPECT_EQ(Clock(game).TimeScale(), scale);
        // State and scale are back right after the tap, but the popup itself may take up to a
        // second to go.
        ASSERT_TRUE(game.RunUntil([&] { return game.Panels().Get<PausePopup>() == nullptr; }, 1));
        EXPECT_TRUE(game.Panels().IsVisible<GamePlayMenu>());
    }
}

// Home and Retry from the pause popup: the reload must not carry the popup's time scale of 0
// (a stuck loading panel, a frozen board) nor the popup itself.
TEST(PausePopup, HomeAndRetryReachTheHomeMenuWithTheTimeScaleBackAndTheLoadingPanelGone) {
    for (const char* button : {"HomeButton", "RetryButton"}) {
        SCOPED_TRACE(button);
        HeadlessGame game{6};
        // Without a dropped piece there would be no progress to keep, and Home could not be told
        // from Retry.
        ASSERT_TRUE(game.DropHeldAt(1.0f));
        game.RunFor(1.0);
        ASSERT_TRUE(game.TapWhenReady("PauseButton"));
        ASSERT_TRUE(game.TapWhenReady(button));
        EXPECT_EQ(Clock(game).TimeScale(), 1.0) << "given back before the reload starts";
        // Both conditions are needed: a home menu that is up behind a loading panel would still be
        // stuck for the player.
        ASSERT_TRUE(game.RunUntil([&] { return game.IsHomeMenuUp() && !game.IsLoadingScreenUp(); },
                                  HeadlessGame::kReloadLimitSeconds));
        EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Ready);
        EXPECT_EQ(Find<PausePopup>(game), nullptr);
        // Retry throws the board away; Home keeps it for Continue.
        const bool kept = game.Resolve<DataService>().HasClassicModeLevelProgress();
        EXPECT_EQ(kept, std::string(button) == "HomeButton");
        // The label must agree with the stored progress: Home leads to Continue, Retry to Play.
        EXPECT_EQ(LabelOf(Find<PlayButton>(game)->GetGameObject()), kept ? "Continue" : "Play");
    }
}

// Destroys the popup's object directly instead of hiding its panel, so the scale must come back
// without the usual way out.
TEST(PausePopup, DestroyedWithoutDisappearingGivesTheTimeScaleBack) {
    HeadlessGame game{7};
    // A value other than 0 and 1 shows that the result is the remembered scale, not a default.
    Clock(game).SetTimeScale(0.75);
    game.Flow().PauseGame();
    ASSERT_TRUE(game.RunUntil([&] { return game.Panels().IsVisible<PausePopup>(); }, 2));
    ASSERT_EQ(Clock(game).TimeScale(), 0.0);
    engine::Destroy(game.Panels().Get<PausePopup>()->GetGameObject());
    game.RunFrames(1);
    EXPECT_EQ(Clock(game).TimeScale(), 0.75);
}

// The switches sit over a game held at time scale 0: their slide runs on the unscaled clock.
TEST(PausePopup, ASwitchFinishesItsSlideWhileTheGameIsPaused) {
    HeadlessGame game{8};
    ASSERT_TRUE(game.TapWhenReady("PauseButton"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Panels().IsVisible<PausePopup>(); }, 2));
    ASSERT_EQ(Clock(game).TimeScale(), 0.0);
    engine::GameObject* toggle = nullptr;
    // Several switches can share this component, so the wanted one is picked by its object's name.
    for (auto* look : game.Engine().Scenes().FindObjectsOfType<CustomToggleButtonBehaviour>()) {
        if (look->GetGameObject().Name() == "SoundToggle") toggle = &look->GetGameObject();
    }
    ASSERT_NE(toggle, nullptr);
    auto& look = *toggle->GetComponent<CustomToggleButtonBehaviour>();
    // The state before the tap is remembered, so the test holds whether the switch starts on or
    // off.
    const bool was = look.ToggleStateShown();
    ASSERT_TRUE(game.TapWhenReady("SoundToggle"));
    EXPECT_NE(look.ToggleStateShown(), was);
    // Waits out the delay and the slide plus 0.05 seconds of margin, so the ball is judged at
    // rest.
    game.RunFor(CustomToggleButtonBehaviour::kAnimDelay + CustomToggleButtonBehaviour::kAnimDuration + 0.05);
    const auto& s = look.GetSettings();
    // The tap flips the switch, so one that was on must end at the off mark, and one that was off
    // at the on mark.
    const engine::Vector3 mark = (was ? s.ballOffPosition : s.ballOnPosition)->LocalPosition();
    EXPECT_NEAR(s.ball->LocalPosition().x, mark.x, 0.01f);
    EXPECT_EQ(Clock(game).TimeScale(), 0.0) << "still paused";
}

// Calls the handler twice with no frame between, so both calls arrive before the reload can take
// the button away.
TEST(RetryButton, ADoubleTapReloadsTheGameSceneOnce) {
    HeadlessGame game{9};
    game.Flow().PauseGame();
    ASSERT_TRUE(game.RunUntil([&] { return Find<RetryButton>(game) != nullptr; }, 1));
    RetryButton& retry = *Find<RetryButton>(game);
    // Made before the clicks, so its baseline is the container that the retry is going to replace.
    ReloadCounter counter(game);
    retry.OnRetryButtonClick();
    retry.OnRetryButtonClick();
    // Read before more frames run; after the reload this button belongs to the old scene.
    EXPECT_TRUE(retry.IsClicked());
    // Runs the whole limit instead of stopping at the first reload, so a second one would be
    // counted too.
    counter.RunFor(HeadlessGame::kReloadLimitSeconds);
    EXPECT_EQ(counter.reloads, 1);
}

// Leaving a daily run by Home spends its life, as losing it would; leaving Classic touches nothing.
TEST(HomeButton, SpendsTheDailyLifeOnlyInTheDailyChallenge) {
    for (const GameMode mode : {GameMode::Classic, GameMode::DailyChallenge}) {
        SCOPED_TRACE(static_cast<int>(mode));
        HeadlessGame game{10};
        // The mode is set before pausing, so that it is already in place when Home decides about
        // the life.
        game.Flow().SetCurrentGameMode(mode);
        auto& daily = game.Resolve<DailyGameManager>();
        ASSERT_TRUE(daily.HasLife());
        ASSERT_TRUE(game.TapWhenReady("PauseButton"));
        ASSERT_TRUE(game.TapWhenReady("HomeButton"));
        EXPECT_EQ(game.Flow().CurrentGameState(), GameState::Quited);
        // The life was there before the tap, so it must remain in Classic and be gone in the daily
        // challenge.
        EXPECT_EQ(daily.HasLife(), mode == GameMode::Classic);
    }
}

TEST(RemoveSaveButton, StartsAFreshClassicRunWithoutTheHomeMenu) {
    HeadlessGame game{11};
    ASSERT_TRUE(game.DropHeldAt(0.5f));
    game.RunFor(1.0);
    // The progress must exist first, or finding none at the end would prove nothing.
    ASSERT_TRUE(game.Resolve<DataService>().HasClassicModeLevelProgress());
    ASSERT_TRUE(game.TapWhenReady("SettingsButton"));
    ASSERT_TRUE(game.TapWhenReady("RemoveSaveButton")) << "shown over a Classic run that is playing";
    // Marks the end of the request list, so that only requests made after the tap are searched for
    // the home menu.
    const std::size_t requestsBefore = game.Panels().Requests().size();
    // All four must hold at once: a ready board alone could still lie under the loading screen or
    // lack a held piece.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.IsBoardReady() && game.Flow().IsGamePlaying() && game.Held() && !game.IsLoadingScreenUp(); },
        HeadlessGame::kReloadLimitSeconds));
    EXPECT_FALSE(game.Resolve<DataService>().HasClassicModeLevelProgress());
    const auto& requests = game.Panels().Requests();
    for (std::size_t i = requestsBefore; i < requests.size(); ++i) EXPECT_NE(requests[i], "Show HomeMenu");
    EXPECT_NE(std::find(requests.begin(), requests.end(), "Hide SettingsPopup"), requests.end());
}

TEST(RemoveSaveButton, HidesItselfOverTheHomeMenu) {
    HeadlessGame game{12, HeadlessGame::Until::HomeMenu};
    ASSERT_TRUE(game.TapWhenReady("SettingsButton"));
    ASSERT_TRUE(game.RunUntil([&] { return game.Panels().IsVisible<SettingsPopup>(); }, 2));
    // The close button takes its tap on the same popup, which shows that the refusal belongs to
    // this button and not to the whole popup.
    EXPECT_FALSE(game.Tap("RemoveSaveButton"));
    EXPECT_TRUE(game.Tap("CloseButton"));
}

// The refill badge lights for a life given back while it is on screen, and only then.
TEST(NotificationRefillDaily, ShowsOnlyRefillsThatHappenWhileItIsActive) {
    HeadlessGame game{13, HeadlessGame::Until::HomeMenu};
    engine::GameObject* badge = nullptr;
    for (auto* group : game.Engine().Scenes().FindObjectsOfType<engine::ui::CanvasGroup>()) {
        // Other objects carry a CanvasGroup as well, so the badge is found by name.
        if (group->GetGameObject().Name() == "RefillBadge") badge = &group->GetGameObject();
    }
    ASSERT_NE(badge, nullptr);
    auto& group = *badge->GetComponent<engine::ui::CanvasGroup>();
    EXPECT_EQ(group.Alpha(), 0.0f);
    auto& bus = game.GameContainer().Bus();
    // The alpha is read with no frame between, so the badge must light while the signal is being
    // fired.
    bus.Fire(AddDailyLifeSignal{});
    EXPECT_EQ(group.Alpha(), 1.0f);

    badge->SetActive(false);
    // Still lit after being switched off, so the 0 at the end comes from switching it on again.
    EXPECT_EQ(group.Alpha(), 1.0f);
    bus.Fire(AddDailyLifeSignal{});  // while hidden: not heard
    badge->SetActive(true);
    EXPECT_EQ(group.Alpha(), 0.0f) << "it hides again whenever it comes back";
}

}  // namespace
}  // namespace vorel
