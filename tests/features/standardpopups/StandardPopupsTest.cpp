// The name change and the daily reward in the composed game, and a look at every standard
// popup and feedback message (the pictures are kept in the build folder for a look).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/art/Palette.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "features/dailyreward/DailyRewardService.hpp"
#include "features/popups/LostRun.hpp"
#include "features/standardpopups/ChangeNamePopup.hpp"
#include "features/standardpopups/DailyRewardPopup.hpp"
#include "gameplay/contracts/LeaderboardSignals.hpp"
#include "gameplay/player/DataService.hpp"
#include "support/HeadlessGame.hpp"
#include "support/Screenshot.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/feedbacks/EmojiFeedback.hpp"
#include "ui/feedbacks/TextFeedback.hpp"
#include "ui/feedbacks/ToastFeedback.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/standardpopups/LuckySpinPopup.hpp"
#include "ui/standardpopups/NoInternetPopup.hpp"

namespace vorel {
namespace {

using testing::At;
using testing::HeadlessGame;
using testing::Near;
using testing::Panels;
using testing::Rgb;
using testing::Shoot;
using testing::Surface;
using testing::Tap;

// Shows the panel and runs the game until it reports IsVisible, for at most 2 seconds. The result
// is null when Show gave no panel or the panel did not get there in time, so a caller asserts on
// it before using it.
template <class T>
T* ShowVisible(HeadlessGame& game) {
    T* panel = Panels(game).Show<T>();
    return panel && game.RunUntil([&] { return panel->State() == UIState::IsVisible; }, 2.0) ? panel : nullptr;
}

// The main scene's bus, where the name change is announced.
engine::di::SignalBus& MainBus(HeadlessGame& game) {
    return game.GameContainer().Parent()->Bus();
}

// Each case takes the whole way through the popup: store a name, open, type, tap Done. An empty
// text or the stored name must leave the name alone, announce nothing and log the unchanged note;
// another text is stored and announced once. One game serves all the cases, so the counter and the
// log start afresh in each.
TEST(ChangeNamePopup, RenamesOnlyToANewNameAndClosesEitherWay) {
    const struct {
        const char* stored;
        const char* typed;
        bool renamed;
    } cases[] = {
        {"", "", false},        // nothing typed
        {"Ana", "Ana", false},  // the same name
        {"Ana", "", false},     // cleared
        {"", "Bea", true},      // a first name
        {"Ana", "Bea", true},   // a new one
        {"Ana", "ana", true},   // names are told apart by case
    };
    HeadlessGame game{31};
    DataService& data = game.Resolve<DataService>();
    int fired = 0;
    // Declared after the counter it holds by reference, so it is destroyed before the counter is.
    engine::di::Subscription watch = MainBus(game).Subscribe<OnChangeName>([&](const OnChangeName&) { ++fired; });
    std::vector<std::string> infos;
    // The game keeps errors only from launch; the rename's note is a plain line.
    const engine::LogLevel level = engine::Log::GetLevel();
    engine::Log::SetLevel(engine::LogLevel::Info);
    // The level inside the lambda belongs to the line being logged and hides the saved one
    // outside, which is put back at the end of the test.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Info) infos.emplace_back(line);
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.typed);
        // The name has to be stored before the popup opens, because the field is expected to show
        // it from the start.
        data.SetPlayerName(c.stored);
        // Reset after the name is stored, so that nothing the setter itself might send or log is
        // counted as the work of the tap.
        fired = 0;
        infos.clear();
        ChangeNamePopup* popup = ShowVisible<ChangeNamePopup>(game);
        ASSERT_NE(popup, nullptr);
        // The Ref turns false once the popup is destroyed, which a raw pointer cannot tell. The
        // case ends by waiting for that, so the next one opens a popup of its own.
        engine::Ref<ChangeNamePopup> ref(popup);
        EXPECT_EQ(popup->inputField->GetText(), c.stored) << "opens with the stored name";
        popup->inputField->SetText(c.typed);
        Tap(game, *popup->buttonDone);
        // Checked right after the two frames of the tap: the button is already off while the popup
        // is still on its way out, so a second tap in that time finds nothing to press.
        EXPECT_FALSE(popup->buttonDone->IsInteractable());
        EXPECT_EQ(popup->State(), UIState::IsDisappearing);
        EXPECT_EQ(data.PlayerName(), c.renamed ? c.typed : c.stored);
        EXPECT_EQ(fired, c.renamed ? 1 : 0);
        const bool logged = std::find(infos.begin(), infos.end(), ChangeNamePopup::kUnchangedLog) != infos.end();
        EXPECT_EQ(logged, !c.renamed);
        ASSERT_TRUE(game.RunUntil([&] { return !ref; }, 2.0));
    }
    engine::Log::SetSink(nullptr);
    engine::Log::SetLevel(level);
}

// Opens the popup twice on one day. The first tap spends the reward, switches the button off and
// closes the popup; the second popup starts with its button off and stays open when tapped.
TEST(DailyRewardPopup, ItsClaimButtonIsOnOnlyWhileTodaysRewardIsUnclaimed) {
    HeadlessGame game{32};
    DailyRewardService& rewards = game.Resolve<DailyRewardService>();
    ASSERT_TRUE(rewards.IsAvailableClaim());
    DailyRewardPopup* popup = ShowVisible<DailyRewardPopup>(game);
    ASSERT_NE(popup, nullptr);
    engine::Ref<DailyRewardPopup> ref(popup);
    ASSERT_TRUE(popup->buttonClaim->IsInteractable());
    Tap(game, *popup->buttonClaim);
    EXPECT_FALSE(rewards.IsAvailableClaim()) << "claimed";
    EXPECT_FALSE(popup->buttonClaim->IsInteractable());
    EXPECT_EQ(popup->State(), UIState::IsDisappearing);
    // The first popup must be gone before the next Show, so that the second one is judged by its
    // own state and not by that of the closing one.
    ASSERT_TRUE(game.RunUntil([&] { return !ref; }, 2.0));

    DailyRewardPopup* again = ShowVisible<DailyRewardPopup>(game);
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->buttonClaim->IsInteractable()) << "already claimed today";
    Tap(game, *again->buttonClaim);
    EXPECT_EQ(again->State(), UIState::IsVisible) << "a press that cannot claim does nothing";
}

// ---- the look ------------------------------------------------------------------------------------

// The cream card of a popup: the parent of the given button.
const engine::Component& CardOf(const engine::Component& inside) {
    // Goes one level up the scene tree, so it is right only while the button sits directly on the
    // card; with a wrapper between them it would return the wrapper. The element needs a parent
    // with a RectTransform, as both are dereferenced.
    return *inside.GetTransform().Parent()->GetGameObject().GetComponent<engine::ui::RectTransform>();
}

// Shows a popup, takes its picture and tests two spots: one at the side of the card for cream, one
// on the button for the given colour. The inside function picks the button out of the popup type,
// and the card is found from that button. The popup is then closed and waited for, so the next
// picture does not show it.
template <class T>
void ExpectCard(HeadlessGame& game, const std::string& file, const std::function<const engine::Component&(T&)>& inside,
                engine::Color button) {
    SCOPED_TRACE(file);
    T* popup = ShowVisible<T>(game);
    ASSERT_NE(popup, nullptr);
    engine::Ref<T> ref(popup);
    // Visible: the card has grown in (the no-internet notice, online here, goes at its 0.5 s check).
    game.RunFrames(2);
    Surface shot = Shoot(game.Engine(), file);
    ASSERT_TRUE(shot);
    const engine::Component& element = inside(*popup);
    // Spots are given as fractions of the element's rectangle: 0.04 across and half way along the
    // height is the margin of the card, beside its contents.
    const Rgb card = At(shot.get(), CardOf(element), {0.04f, 0.5f});
    EXPECT_TRUE(Near(card, palette::kCream, 14)) << card;
    // The spot lies away from the middle of the button, and the colour may be off by 30 here,
    // against 14 for the card.
    const Rgb face = At(shot.get(), element, {0.1f, 0.6f});
    EXPECT_TRUE(Near(face, button, 30)) << face;
    // Forget lets the closing run without being awaited; the Ref then tells when the popup is
    // really gone.
    popup->Disappear().Forget();
    ASSERT_TRUE(game.RunUntil([&] { return !ref; }, 2.0));
}

// The popups come one after another in the same game. The no-internet notice is the one whose
// button is teal; the other three have an orange one.
TEST(StandardPopups, DrawACreamCardWithTheirButtonInTheBoardsStyle) {
    HeadlessGame game{33};
    ExpectCard<ChangeNamePopup>(
        game, "change_name_popup.png", [](ChangeNamePopup& p) -> const engine::Component& { return *p.buttonDone; },
        palette::kOrange);
    ExpectCard<DailyRewardPopup>(
        game, "daily_reward_popup.png", [](DailyRewardPopup& p) -> const engine::Component& { return *p.buttonClaim; },
        palette::kOrange);
    ExpectCard<LuckySpinPopup>(
        game, "lucky_spin_popup.png", [](LuckySpinPopup& p) -> const engine::Component& { return *p.spinButton; },
        palette::kOrange);
    ExpectCard<NoInternetPopup>(
        game, "no_internet_popup.png", [](NoInternetPopup& p) -> const engine::Component& { return *p.closeButton; },
        palette::kTeal);
}

TEST(StandardPopups, FeedbackMessagesPopInOverTheBoard) {
    HeadlessGame game{34};
    PanelService& panels = Panels(game);
    // Create is used here instead of Show, so that the message gets its emoji or text and its
    // place before Appear starts it.
    EmojiFeedback* emoji = panels.Create<EmojiFeedback>();
    ASSERT_NE(emoji, nullptr);
    emoji->SetEmoji(EmojiType::HeartEyes);
    emoji->SetAppearPosition({-250, 420});
    emoji->Appear().Forget();
    TextFeedback* text = panels.Create<TextFeedback>();
    ASSERT_NE(text, nullptr);
    text->SetText("AMAZING!");
    text->SetAppearPosition({0, 150});
    text->Appear().Forget();
    ToastFeedback* toast = panels.Create<ToastFeedback>();
    ASSERT_NE(toast, nullptr);
    toast->SetText("Your board is saved").SetWaitDuration(3);
    toast->SetAppearPosition({0, -600});
    toast->Appear().Forget();
    game.RunFor(0.3);  // popped in, before they float away
    Surface shot = Shoot(game.Engine(), "feedbacks.png");
    ASSERT_TRUE(shot);
    // Gold is judged channel by channel and not against one exact colour: strong red, a good deal
    // of green and little blue.
    const Rgb face = At(shot.get(), *emoji->image, {0.5f, 0.72f});
    EXPECT_GT(face.r, 200) << face;  // the golden face
    EXPECT_GT(face.g, 150) << face;
    EXPECT_LT(face.b, 120) << face;

    // The nine faces side by side (emoji.png), each a golden piece.
    game.RunFor(6.0);
    // Six seconds are well past the toast's wait of 3, so the first three messages have had time
    // to leave before the faces are drawn.
    std::vector<EmojiFeedback*> faces;
    for (int i = 0; i < kEmojiTypeCount; ++i) {
        EmojiFeedback* one = panels.Create<EmojiFeedback>();
        ASSERT_NE(one, nullptr);
        one->SetEmoji(static_cast<EmojiType>(i));
        // With the same angle for all of them, the spot sampled below falls on the same part of
        // each face.
        one->SetRotationAngle(0);
        // Three columns and three rows, 330 apart, filled from the top left: face 5 is in column 2
        // and row 1, so it goes to (330, 170).
        one->SetAppearPosition(
            {-330.0f + 330.0f * static_cast<float>(i % 3), 500.0f - 330.0f * static_cast<float>(i / 3)});
        one->Appear().Forget();
        faces.push_back(one);
    }
    game.RunFor(0.3);
    Surface grid = Shoot(game.Engine(), "emoji.png");
    ASSERT_TRUE(grid);
    for (EmojiFeedback* one : faces) {
        // Only the red channel is tested here; a failure prints the number of the face and the
        // colour that was found.
        const Rgb gold = At(grid.get(), *one->image, {0.3f, 0.2f});
        EXPECT_GT(gold.r, 180) << static_cast<int>(one->Emoji()) << gold;
    }
}

}  // namespace
}  // namespace vorel
