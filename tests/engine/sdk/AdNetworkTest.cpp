// The stand-in ad network in a running engine: what each mode answers and when,
// what a show looks like to the player (above every canvas, taking the
// fingers), the banner strip, and the record of what it was asked.

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/EngineFrame.hpp"
#include "engine/render/PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/runtime/RuntimeTestKit.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AdOverlay.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace {

using engine::AdFormat;
using engine::AdInfo;
using engine::AdMode;
using engine::AdNetwork;
using render_test::Rgb;

using Ads = runtimetest::EngineTest;

// Every callback as a line, with the unscaled second it came at.
struct Journal {
    explicit Journal(AdNetwork& ads) {
        auto note = [this](std::string line) { Note(std::move(line)); };
        handles.push_back(ads.OnLoaded().AddListener([=](const AdInfo& i) { note("Loaded " + Name(i)); }));
        handles.push_back(ads.OnLoadFailed().AddListener(
            [=](const AdInfo& i, std::string_view why) { note("LoadFailed " + Name(i) + ": " + std::string(why)); }));
        handles.push_back(ads.OnDisplayed().AddListener([=](const AdInfo& i) { note("Displayed " + i.Placement); }));
        handles.push_back(ads.OnDisplayFailed().AddListener([=](const AdInfo& i, std::string_view why) {
            note("DisplayFailed " + i.Placement + ": " + std::string(why));
        }));
        handles.push_back(ads.OnClicked().AddListener([=](const AdInfo& i) { note("Clicked " + Name(i)); }));
        handles.push_back(ads.OnRewardEarned().AddListener([=](const AdInfo& i) { note("Reward " + i.Placement); }));
        handles.push_back(ads.OnClosed().AddListener([=](const AdInfo& i) { note("Closed " + i.Placement); }));
        handles.push_back(ads.OnRevenuePaid().AddListener([=](const AdInfo& i) {
            note("Revenue " + Name(i) + " " + std::to_string(static_cast<int>(std::lround(i.Revenue * 10000))));
        }));
    }
    void Note(std::string line) {
        lines.push_back(std::move(line));
        times.push_back(Now());
    }
    static std::string Name(const AdInfo& i) { return std::string(engine::ToString(i.Format)) + "/" + i.AdUnitId; }
    double Now() const { return engine::Engine::Current().GetTime().UnscaledTime(); }
    double TimeOf(const std::string& line) const {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i] == line) return times[i];
        }
        return -1;
    }

    std::vector<std::string> lines;
    std::vector<double> times;
    std::vector<engine::HookHandle> handles;
};

struct ModeCase {
    const char* mode;  // as --ad-mode takes it
    AdFormat format;
    double closeAfter;  // seconds after the show was asked
    std::vector<std::string> expected;
};

TEST_F(Ads, EachModeAnswersAsItSays) {
    const std::vector<ModeCase> cases = {
        {"fill",
         AdFormat::Interstitial,
         6,
         {"Loaded interstitial/I", "Displayed Level", "Revenue interstitial/I 120", "Closed Level"}},
        {"fill",
         AdFormat::Rewarded,
         11,
         {"Loaded rewarded/R", "Displayed Level", "Revenue rewarded/R 250", "Reward Level", "Closed Level"}},
        // Closed before its end, a rewarded video earns nothing.
        {"fill",
         AdFormat::Rewarded,
         9,
         {"Loaded rewarded/R", "Displayed Level", "Revenue rewarded/R 250", "Closed Level"}},
        // An interstitial cannot be closed before its countdown ends: the close is refused, the ad stays.
        {"fill",
         AdFormat::Interstitial,
         3,
         {"Loaded interstitial/I", "Displayed Level", "Revenue interstitial/I 120", "still showing", "Closed Level"}},
        {"nofill", AdFormat::Rewarded, 11, {"LoadFailed rewarded/R: No fill", "DisplayFailed Level: Ad not ready"}},
        {"fail",
         AdFormat::Interstitial,
         6,
         {"LoadFailed interstitial/I: Network error", "DisplayFailed Level: Ad not ready"}},
        {"timeout", AdFormat::Rewarded, 11, {}},
        // The reward and the revenue after the close.
        {"late",
         AdFormat::Rewarded,
         11,
         {"Loaded rewarded/R", "Displayed Level", "Closed Level", "Reward Level", "Revenue rewarded/R 250"}},
        {"late",
         AdFormat::Interstitial,
         6,
         {"Loaded interstitial/I", "Displayed Level", "Closed Level", "Revenue interstitial/I 120"}},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + std::string(engine::ToString(c.format)) + " closed after " +
                     std::to_string(c.closeAfter));
        engine::Engine& e = Start(std::vector<std::string>{"--ad-mode", c.mode});
        AdNetwork& ads = e.Ads();
        ASSERT_EQ(engine::ToString(ads.Mode()), c.mode);
        const std::string unit = c.format == AdFormat::Rewarded ? "R" : "I";
        Journal journal(ads);

        ads.Load(c.format, unit);
        e.App().RunFor(1);
        ads.Show(c.format, unit, "Level");
        e.App().RunFor(c.closeAfter);
        ads.CloseAd();
        e.RunFrames(1);
        if (ads.IsShowing()) {
            journal.Note("still showing");
            e.App().RunFor(ads.SecondsLeft() + 0.1);
            ads.CloseAd();
        }
        e.App().RunFor(60);  // a time-out stays silent however long one waits
        EXPECT_EQ(journal.lines, c.expected);
        EXPECT_FALSE(ads.IsShowing());
        if (std::string(c.mode) == "late") {
            const double closed = journal.TimeOf("Closed Level");
            const std::string revenue =
                c.format == AdFormat::Rewarded ? "Revenue rewarded/R 250" : "Revenue interstitial/I 120";
            EXPECT_NEAR(journal.TimeOf(revenue) - closed, AdNetwork::kLateSeconds, 0.02);
        }
        engine_.reset();
    }
}

TEST_F(Ads, AnswersComeOnLaterFramesOnTheUnscaledClockInTheModeAsked) {
    engine::Engine& e = Start();
    AdNetwork& ads = e.Ads();
    Journal journal(ads);
    e.GetTime().SetTimeScale(0);  // a paused game: the network keeps time anyway
    e.RunFrames(1);

    ads.Initialize("key");
    ads.SetUserConsent(true);
    const double askedAt = journal.Now();
    ads.Load(AdFormat::Rewarded, "R");
    ads.SetMode(AdMode::NoFill);  // too late for the load on its way
    ads.Load(AdFormat::Interstitial, "I");
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(journal.lines.empty());  // nothing inside the calls
    e.RunFrames(1);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_TRUE(journal.lines.empty());
    e.RunFrames(29);  // half a second after the ask
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Loaded rewarded/R", "LoadFailed interstitial/I: No fill"}));
    EXPECT_NEAR(journal.times[0] - askedAt, AdNetwork::kLoadSeconds, 1e-6);
    EXPECT_TRUE(ads.IsReady(AdFormat::Rewarded, "R"));
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "I"));

    // A show uses the ad up; an ad loaded before a Fail mode fails to show; one show at a time.
    ads.SetMode(AdMode::Fill);
    ads.Load(AdFormat::Interstitial, "I");
    e.App().RunFor(1);
    ads.Show(AdFormat::Rewarded, "R", "First");
    EXPECT_FALSE(ads.IsShowing());
    ads.Show(AdFormat::Interstitial, "I", "Second");
    e.RunFrames(1);
    EXPECT_TRUE(ads.IsShowing());
    EXPECT_FALSE(ads.IsReady(AdFormat::Rewarded, "R"));
    EXPECT_TRUE(ads.IsReady(AdFormat::Interstitial, "I"));  // refused, so still held
    ads.CloseAd();                                          // a rewarded video may go at any time
    e.RunFrames(1);
    ads.SetMode(AdMode::Fail);
    ads.Show(AdFormat::Interstitial, "I", "Third");
    e.RunFrames(2);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.IsReady(AdFormat::Interstitial, "I"));
    const std::vector<std::string> tail(journal.lines.begin() + 3, journal.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Displayed First", "Revenue rewarded/R 250",
                                              "DisplayFailed Second: Another ad is showing", "Closed First",
                                              "DisplayFailed Third: Ad failed to display"}));

    // Everything asked, in order, with the mode it was asked in.
    std::vector<std::string> asked;
    for (const engine::AdRequest& r : ads.Requests()) {
        asked.push_back(std::to_string(static_cast<int>(r.Kind)) + " " +
                        (r.Format ? std::string(engine::ToString(*r.Format)) : "-") + " " + r.AdUnitId + " " +
                        r.Placement + " " + std::string(engine::ToString(r.Mode)));
    }
    EXPECT_EQ(asked, (std::vector<std::string>{"0 -   fill", "1 rewarded R  fill", "1 interstitial I  nofill",
                                               "1 interstitial I  fill", "2 rewarded R First fill",
                                               "2 interstitial I Second fill", "2 interstitial I Third fail"}));
    EXPECT_EQ(ads.UserConsent(), true);
    EXPECT_EQ(ads.SdkKey(), "key");
}

// ---- what the player sees --------------------------------------------------------

// One frame drawn as the engine draws it. Asking for a shot makes a headless renderer draw this one
// frame only, so minutes of banner refresh run without drawing the frames between.
render_test::SurfacePtr Draw(engine::Engine& e) {
    auto shot = render_test::DrawEngineFrame(e, (e.App().DataFolder() / "probe.png").string());
    EXPECT_TRUE(shot);
    return shot;
}

engine::GameObject* FindNamed(engine::Transform& under, const std::string& name) {
    if (under.GetGameObject().Name() == name) return &under.GetGameObject();
    for (engine::Transform* child : under.Children()) {
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The screen centre of an overlay view, in the game area's pixels (where fingers land).
engine::Vector2 CentreOf(engine::Engine& e, const std::string& name) {
    for (engine::GameObject* root : e.Scenes().PersistentScene().GetRootGameObjects()) {
        if (engine::GameObject* found = FindNamed(root->GetTransform(), name)) {
            return found->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        }
    }
    ADD_FAILURE() << "no overlay view " << name;
    return {};
}

void Tap(engine::Engine& e, engine::Vector2 at) {
    e.Input().InjectFingerDown(0, at);
    e.RunFrames(1);
    e.Input().InjectFingerUp(0, at);
    e.RunFrames(1);
}

TEST_F(Ads, AShowCoversEveryCanvasAndTakesEveryFinger) {
    engine::Engine& e = Start();
    AdNetwork& ads = e.Ads();
    Journal journal(ads);

    // A game canvas as high as a game may sort one, red over the whole screen, with a button.
    engine::Scene& scene = e.Scenes().CreateScene("Game");
    auto& canvas = engine::ui::CreateCanvas(scene, "Popups", INT_MAX - 1);
    auto& cover = engine::ui::CreateUiObject("Cover", canvas.GetTransform());
    cover.GetComponent<engine::ui::RectTransform>()->Stretch();
    cover.AddComponent<engine::ui::Image>().SetColor(engine::Color::Red());
    int gameClicks = 0;
    auto listening = cover.AddComponent<engine::ui::Button>().OnClick().AddListener([&] { ++gameClicks; });
    std::vector<bool> overGui;
    auto fingers = e.Input().OnFingerDown([&](const engine::Finger& f) { overGui.push_back(f.IsOverGui); });
    const engine::Vector2 corner{20, 900};  // over the backdrop, clear of the card
    e.RunFrames(1);
    Tap(e, corner);
    ASSERT_EQ(gameClicks, 1);

    ads.Load(AdFormat::Interstitial, "I");
    e.App().RunFor(1);
    ads.Show(AdFormat::Interstitial, "I", "Level");
    e.RunFrames(2);
    auto shot = Draw(e);
    ASSERT_TRUE(shot);
    const Rgb dimmed = render_test::PixelAt(shot.get(), static_cast<int>(corner.x), static_cast<int>(corner.y));
    EXPECT_LT(dimmed.r, 80) << dimmed << ": the backdrop dims the game";
    const engine::Vector2 card = CentreOf(e, "Card");
    const Rgb middle = render_test::PixelAt(shot.get(), static_cast<int>(card.x), static_cast<int>(card.y));
    EXPECT_FALSE(render_test::Near(middle, {255, 0, 0}, 60)) << middle << ": the card is drawn over the game";

    Tap(e, corner);
    EXPECT_EQ(gameClicks, 1) << "the press under the ad reached the game";
    Tap(e, card);
    Tap(e, CentreOf(e, "LearnMore"));
    Tap(e, CentreOf(e, "Close"));  // before the countdown ends there is no button there: a press on the ad
    EXPECT_TRUE(ads.IsShowing());
    e.App().RunFor(AdNetwork::kInterstitialSeconds);
    Tap(e, CentreOf(e, "Close"));
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"Loaded interstitial/I", "Displayed Level", "Revenue interstitial/I 120",
                                        "Clicked interstitial/I", "Clicked interstitial/I", "Clicked interstitial/I",
                                        "Closed Level"}));

    Tap(e, corner);
    EXPECT_EQ(gameClicks, 2) << "the game has its fingers back";
    EXPECT_EQ(overGui, (std::vector<bool>{true, true, true, true, true, true, true}));
    e.RunFrames(10);  // the game button's press tint fades back
    auto after = Draw(e);
    const Rgb uncovered = render_test::PixelAt(after.get(), static_cast<int>(card.x), static_cast<int>(card.y));
    EXPECT_TRUE(render_test::Near(uncovered, {255, 0, 0}, 2)) << uncovered;
}

struct BannerCase {
    int width, height;  // window
    int bannerPixels;   // 50 dp at the game area's width / 360
};

TEST_F(Ads, TheBannerIsAStripOfItsHeightAtTheBottom) {
    for (const BannerCase& c : {BannerCase{540, 960, 75}, BannerCase{720, 1280, 100}}) {
        SCOPED_TRACE(c.width);
        engine::EngineOptions options;
        options.Line = Line();
        options.Width = c.width;
        options.Height = c.height;
        engine::Engine& e = Start(std::move(options));
        AdNetwork& ads = e.Ads();
        Journal journal(ads);
        e.Scenes().CreateScene("Game");
        EXPECT_FLOAT_EQ(ads.BannerHeightPixels(), static_cast<float>(c.bannerPixels));

        ads.CreateBanner("B");
        ads.ShowBanner("B");  // asked before it loaded: it shows once loaded
        ads.SetBannerBackground("B", engine::Color::FromHex(0xFF00FF));
        e.RunFrames(1);
        EXPECT_FALSE(ads.IsBannerShowing());
        e.App().RunFor(1);
        ASSERT_TRUE(ads.IsBannerShowing());
        auto shot = Draw(e);
        const Rgb magenta{255, 0, 255};
        for (int y : {0, c.bannerPixels - 5}) {
            EXPECT_TRUE(render_test::Near(render_test::PixelAt(shot.get(), 3, y), magenta, 2)) << "row " << y;
        }
        EXPECT_FALSE(render_test::Near(render_test::PixelAt(shot.get(), 3, c.bannerPixels + 1), magenta, 60));

        // A new creative every refresh while it shows; hidden, it is neither drawn nor refreshed.
        e.App().RunFor(AdNetwork::kBannerRefreshSeconds);
        ads.HideBanner("B");
        e.App().RunFor(2 * AdNetwork::kBannerRefreshSeconds);
        EXPECT_FALSE(render_test::Near(render_test::PixelAt(Draw(e).get(), 3, 2), magenta, 60));
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"Loaded banner/B", "Revenue banner/B 8", "Loaded banner/B",
                                                           "Revenue banner/B 8"}));
        engine_.reset();
    }
}

TEST_F(Ads, ABannerWithNoFillNeverShowsAndCallsForOtherUnitsAreIgnored) {
    engine::Engine& e = Start(std::vector<std::string>{"--ad-mode", "nofill"});
    AdNetwork& ads = e.Ads();
    Journal journal(ads);
    ads.CreateBanner("B");
    ads.ShowBanner("B");
    ads.ShowBanner("Other");
    e.App().RunFor(5);
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"LoadFailed banner/B: No fill"}));
    ads.SetMode(AdMode::Fill);
    ads.CreateBanner("B");
    ads.DestroyBanner("B");  // the answer on its way finds no banner
    e.App().RunFor(5);
    EXPECT_FALSE(ads.IsBannerShowing());
    EXPECT_EQ(journal.lines.size(), 1u);
}

}  // namespace
