/*
 * Builds the home, game-play, won, pause, settings and transition screens in code and registers
 * them. Register paints the logo icon into the sprite database, hands over one builder function
 * per screen as a template, and ties each name to its panel class. A builder creates a root, fills
 * it through the screenkit helpers and adds the component that runs the screen. Components find
 * their parts through pointers and fields set while building, so a new part has to be linked there
 * as well as placed.
 */
#include "features/menus/MenuTemplates.hpp"

#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "core/common/VorelProduct.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/buttons/DailyRewardButton.hpp"
#include "features/buttons/HomeButton.hpp"
#include "features/buttons/InfoButton.hpp"
#include "features/buttons/LevelIndicatorHandler.hpp"
#include "features/buttons/LuckyWheelButton.hpp"
#include "features/buttons/NotificationRefillDaily.hpp"
#include "features/buttons/PauseButton.hpp"
#include "features/buttons/PlayButton.hpp"
#include "features/buttons/RemoveSaveButton.hpp"
#include "features/buttons/ResumeButton.hpp"
#include "features/buttons/RetryButton.hpp"
#include "features/buttons/SettingsButton.hpp"
#include "features/menus/GamePlayMenu.hpp"
#include "features/menus/GameWonMenu.hpp"
#include "features/menus/HomeMenu.hpp"
#include "features/menus/Logo.hpp"
#include "features/menus/PlayButtonContainerAnimation.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/hud/ScoreText.hpp"
#include "ui/buttons/CustomToggleButtonBehaviour.hpp"
#include "ui/buttons/PanelCloseButton.hpp"
#include "ui/buttons/ToggleHapticButton.hpp"
#include "ui/buttons/ToggleMusicButton.hpp"
#include "ui/buttons/ToggleSoundButton.hpp"
#include "ui/menus/PausePopup.hpp"
#include "ui/menus/SettingsPopup.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/DayOfMouthText.hpp"
#include "ui/widgets/MonthText.hpp"
#include "ui/widgets/ScreenKit.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

using namespace screenkit;

// ---- Shared measures (canvas units of the 1080 x 1920 reference screen) ------------------------
constexpr float kScreenHeight = 1920.0f;
// The side of the square buttons in the top corners of the home and game-play screens.
constexpr float kRoundButton = 150.0f;
// The strip's centre is placed at half this height, so that it rests on the bottom edge.
constexpr float kBannerStripHeight = 150.0f;
// Where a slide-in starts: beyond the right edge of the screen.
constexpr float kOffScreenX = 1100.0f;
// The logo's icon, drawn at the size it shows at (its image takes the icon's own size).
constexpr int kLogoIconPixels = 420;
constexpr int kLogoPiece = 10;  // the watermelon: the piece every run aims for
// The home backdrop and the transition cover share these two colours; change them together, or the
// cover no longer matches the home screen.
constexpr engine::Color kHomeTop = engine::Color::FromHex(0xFFD8A0);
constexpr engine::Color kHomeBottom = engine::Color::FromHex(0xFFA15C);
constexpr engine::Color kToggleOn = palette::kGreen;
constexpr engine::Color kToggleOff = engine::Color::FromHex(0xC9B9A3);

PanelStyle WhitePill() {
    // White, so the toggle's background colour tints it whole.
    return {
        engine::Color::White(), engine::Color::FromHex(0xDDDDDD), engine::Color::FromHex(0xBBBBBB), 48, 3, 6, false};
}

// An object at the bottom of its parent: fromBottom is its centre's height over the bottom edge.
engine::GameObject& PlaceFromBottom(const char* name, engine::Transform& parent, float x, float fromBottom,
                                    engine::Vector2 size) {
    engine::GameObject& object = engine::ui::CreateUiObject(name, parent);
    auto& rect = Rect(object);
    // Tied to the bottom edge and not measured from the top, so the object keeps its height over
    // the edge on a canvas that is not 1920 high.
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({x, fromBottom});
    return object;
}

// A place a later screen fills (leaderboard, daily challenge, PvP, shop, profile): an empty rect.
engine::GameObject& EmptySlot(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                              engine::Vector2 size) {
    // An empty slot can still be slid in, as LeaderboardSlot is, or carry a component and a child,
    // as DailyChallengeSlot does.
    return Place(name, parent, fromTop, size);
}

// Starts off screen to the right; the container animation slides it to where it was placed.
AnimationObjectData SlideIn(engine::GameObject& object) {
    auto& rect = Rect(object);
    AnimationObjectData data;
    data.mainObject = &rect;
    // The current position is taken as the end of the slide, so call this once, after placing the
    // object. A second call would record the off-screen position as the end.
    data.appearAnchoredPosition = rect.AnchoredPosition();
    // Only x changes, so the slide is level. The widest element, the 800-unit leaderboard slot at
    // x 0, starts with its left edge at 1100 - 400 = 700, past the screen's right edge at 540.
    data.disappearAnchoredPosition = rect.AnchoredPosition() + engine::Vector2{kOffScreenX, 0};
    rect.SetAnchoredPosition(data.disappearAnchoredPosition);
    return data;
}

// One switch row of the pause and settings popups: an icon, a name and the sliding-ball toggle T.
template <class T>
T& ToggleRow(engine::Renderer2D& renderer, engine::Transform& parent, const char* name, float fromTop,
             const char* title, IconKind icon) {
    // fromTop grows downwards and is negated here, unlike the y values handed straight to Place.
    engine::GameObject& row = Place(name, parent, {0, -fromTop}, {700, 130});
    // The -65 here and below is half the row's height of 130, which puts the icon, the name and
    // the toggle on one middle line.
    Icon(renderer, "Icon", row.GetTransform(), {-290, -65}, 96, icon, palette::kTeal);
    auto& caption = Label("Title", row.GetTransform(), {-70, -65}, {300, 90}, 56, palette::kTextBrown, 0);
    caption.SetText(title);
    // Set on each Text of the label, so that an outline, if one is added, stays with its face.
    for (auto& text : caption.Texts()) text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);

    constexpr engine::Vector2 kPill{220, 104};
    constexpr float kBall = 84.0f;
    // (220 - 84) / 2 - 10 = 58: the ball's centre rests 58 units either side of the pill's middle,
    // which leaves 10 units between the ball and the pill's end.
    constexpr float kBallTravel = (kPill.x - kBall) / 2.0f - 10.0f;
    // The temporary string lives until the whole statement ends, so its c_str stays valid during
    // the Place call.
    engine::GameObject& toggleObject =
        Place(std::string(name).append("Toggle").c_str(), row.GetTransform(), {230, -65}, kPill);
    auto& background = toggleObject.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, background, WhitePill());
    auto& button = toggleObject.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&background);
    // A press changes the scale and not the colour, which is left to the on and off tints set
    // below.
    button.SetTransition(engine::ui::Transition::Scale);
    T& toggle = toggleObject.AddComponent<T>();
    toggle.GetSettings().description = std::string(name).append("Toggle");

    engine::Transform& pill = toggleObject.GetTransform();
    // Plain labels: the switch fades one text in and the other out, and an outline pair is two.
    auto& onText = Label("OnText", pill, {-kBallTravel + 8, -kPill.y / 2}, {110, 60}, 38, engine::Color::White(), 0);
    onText.SetText("ON");
    // Each text sits on the side that the ball leaves free: ON at x -50 while the ball rests at
    // 58, OFF at 50 while it rests at -58.
    auto& offText = Label("OffText", pill, {kBallTravel - 8, -kPill.y / 2}, {110, 60}, 38, engine::Color::White(), 0);
    offText.SetText("OFF");
    // The marks show nothing. They only hold the two rest positions, so the ball's travel can be
    // changed here without touching the toggle's behaviour.
    engine::GameObject& onMark = Place("BallOn", pill, {kBallTravel, -kPill.y / 2}, {1, 1});
    engine::GameObject& offMark = Place("BallOff", pill, {-kBallTravel, -kPill.y / 2}, {1, 1});
    // The ball starts on the off mark.
    auto& ball = Place("Ball", pill, {-kBallTravel, -kPill.y / 2}, {kBall, kBall}).AddComponent<engine::ui::Image>();
    ProceduralArt art(renderer);
    ball.SetSprite(art.ShadedCircle(palette::kCream, static_cast<int>(kBall)));
    // The ball covers part of the pill, and a touch on it has to reach the button behind.
    ball.SetRaycastTarget(false);

    // The settings take plain pointers. Each leads to the toggle object itself or to one of its
    // children, so the parts belong to the same tree as the behaviour that moves them.
    auto& look = toggleObject.AddComponent<CustomToggleButtonBehaviour>();
    auto& s = look.GetSettings();
    s.ball = &ball.GetGameObject().GetTransform();
    s.background = &background;
    s.ballOnPosition = &onMark.GetTransform();
    s.ballOffPosition = &offMark.GetTransform();
    s.onText = onText.GetComponent<engine::ui::Text>();
    s.offText = offText.GetComponent<engine::ui::Text>();
    s.onBackgroundColor = kToggleOn;
    s.offBackgroundColor = kToggleOff;
    return toggle;
}

// The sound, music and haptic switches, one under the other from fromTop.
void SwitchRows(engine::Renderer2D& renderer, engine::Transform& window, float fromTop) {
    // Rows 130 high with centres 150 apart leave gaps of 20. From 240 the centres are at 240, 390
    // and 540, so the last row ends at 605, and what the popups place under the rows has to start
    // below that.
    ToggleRow<ToggleSoundButton>(renderer, window, "Sound", fromTop, "Sound", IconKind::SoundOn);
    ToggleRow<ToggleMusicButton>(renderer, window, "Music", fromTop + 150, "Music", IconKind::MusicOn);
    ToggleRow<ToggleHapticButton>(renderer, window, "Haptic", fromTop + 300, "Haptic", IconKind::Vibration);
}

// ---- Home menu -----------------------------------------------------------------------------------

// The day and month of today on a small calendar, with the daily refill's badge on its corner.
void CalendarBadge(engine::Renderer2D& renderer, engine::Transform& parent) {
    engine::GameObject& badge =
        PanelImage(renderer, "DayBadge", parent, {-400, -140}, {170, 170}, PanelStyle::CreamPanel()).GetGameObject();
    PanelImage(renderer, "Top", badge.GetTransform(), {0, -28}, {150, 50}, RedButton());
    // The month and the day get no fixed text here, unlike the titles; each label's object carries
    // a component for it instead.
    Label("Month", badge.GetTransform(), {0, -30}, {150, 50}, 34, engine::Color::White(), 3)
        .GetGameObject()
        .AddComponent<MonthText>();
    Label("Day", badge.GetTransform(), {0, -105}, {150, 90}, 76, palette::kTextBrown, 0)
        .GetGameObject()
        .AddComponent<DayOfMouthText>();

    // The panel's right edge is at x 85, so a 64-unit badge centred at 70 and 6 units above the
    // top edge hangs over the corner.
    engine::GameObject& refill = Place("RefillBadge", badge.GetTransform(), {70, 6}, {64, 64});
    // Added before NotificationRefillDaily, so that the group is already on the object when that
    // component arrives.
    refill.AddComponent<engine::ui::CanvasGroup>();
    Icon(renderer, "Heart", refill.GetTransform(), {0, -32}, 64, IconKind::Heart);
    refill.AddComponent<NotificationRefillDaily>();
}

engine::GameObject& BuildHomeMenu(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    ProceduralArt art(renderer);
    engine::GameObject& root = FadingRoot(scene, parent, "HomeMenu");
    engine::Transform& screen = root.GetTransform();
    auto& backdrop = Stretched("Backdrop", screen);
    backdrop.SetSprite(art.VerticalGradient(kHomeTop, kHomeBottom, 256));
    backdrop.SetRaycastTarget(true);  // the board behind takes no finger

    CalendarBadge(renderer, screen);
    MakeIconButton<SettingsButton>(renderer, "SettingsButton", screen, {400, -140}, kRoundButton,
                                   PanelStyle::TealButton(), IconKind::Settings);
    // Spans x -210 to 210, between the calendar, which ends at -315, and the settings button,
    // which starts at 325.
    EmptySlot("ProfileSlot", screen, {0, -140}, {420, 150});

    // The logo: the biggest fruit with its happy face, and the name under it.
    engine::GameObject& logoObject = Place("Logo", screen, {0, -560}, {kLogoIconPixels, kLogoIconPixels});
    auto& logoImage = logoObject.AddComponent<engine::ui::Image>();
    logoImage.SetPreserveAspect(true);
    logoImage.SetRaycastTarget(false);
    // No icon is set here: Logo puts it on the image when it becomes active.
    logoObject.AddComponent<Logo>();
    engine::GameObject& face = engine::ui::CreateUiObject("Face", logoObject.GetTransform());
    // Stretched over its parent, so the face follows when Logo gives the image the icon's native
    // size.
    Rect(face).Stretch();
    auto& faceImage = face.AddComponent<engine::ui::Image>();
    // Painted at the same pixel size as the icon, so that the face fits the fruit under it.
    faceImage.SetSprite(art.Face(FaceExpression::Happy, kLogoIconPixels));
    faceImage.SetRaycastTarget(false);
    Label("Title", screen, {0, -850}, {1000, 170}, 124, engine::Color::White(), 10).SetText(VorelProduct().Name);

    // Each SlideIn below moves its element off screen and returns the way back. The result has to
    // be stored in one of these fields, or the element has nothing to bring it in.
    auto& slides = root.AddComponent<PlayButtonContainerAnimation>();
    slides.leaderboardAnimation = SlideIn(EmptySlot("LeaderboardSlot", screen, {0, -1000}, {800, 110}));

    // The best score, once there is one.
    engine::GameObject& best =
        PanelImage(renderer, "HighScore", screen, {0, -1070}, {560, 120}, CreamInset()).GetGameObject();
    Icon(renderer, "Trophy", best.GetTransform(), {-200, -60}, 84, IconKind::Trophy);
    Label("BestTitle", best.GetTransform(), {-60, -60}, {160, 70}, 46, palette::kTextBrown, 0).SetText("BEST");
    auto& bestText = Label("Best", best.GetTransform(), {140, -60}, {240, 90}, 64, engine::Color::White(), 6);
    bestText.GetGameObject().AddComponent<HighScoreText>();
    // Moving the panel moves the trophy and the texts too, since they are its children; only the
    // panel needs a slide.
    slides.highScoreAnimation = SlideIn(best);

    auto& play =
        MakeButtonBase<PlayButton>(renderer, "PlayButton", screen, {0, -1260}, {640, 200}, PanelStyle::OrangeButton());
    // The button reports its own id ("mainmenu_play" or "mainmenu_continue").
    play.GetSettings().sendEvent = false;
    // No text is set here: PlayButton gets the label through textButton.
    play.textButton = &Label("Label", play.GetTransform(), {0, -92}, {600, 140}, 96, engine::Color::White(), 8);
    slides.playButtonAnimation = SlideIn(play.GetGameObject());

    // The daily reward, the lucky wheel and the places of the daily challenge, PvP and the shop.
    constexpr float kRowY = -1500;
    // The row has four places 170 wide with centres at -330, -110, 110 and 330: steps of 220, so
    // gaps of 50. The empty slots hold the two middle places.
    MakeIconButton<DailyRewardButton>(renderer, "DailyRewardButton", screen, {-330, kRowY}, 170,
                                      PanelStyle::TealButton(), IconKind::Coin);
    MakeIconButton<LuckyWheelButton>(renderer, "LuckyWheelButton", screen, {330, kRowY}, 170, PanelStyle::TealButton(),
                                     IconKind::Star);
    engine::GameObject& daily = EmptySlot("DailyChallengeSlot", screen, {-110, kRowY}, {170, 170});
    auto& dailySlide = daily.AddComponent<DailyButtonContainerAnimation>();
    // The position counts from the top of the daily slot, not of the screen: centred at 150 and 60
    // high, it reaches 10 units below the slot's 170.
    dailySlide.remainingAnimation =
        SlideIn(EmptySlot("DailyRemainingSlot", daily.GetTransform(), {0, -150}, {200, 60}));
    EmptySlot("PvpSlot", screen, {110, kRowY}, {170, 170});
    EmptySlot("ShopSlot", screen, {0, -1720}, {600, 150});

    // Added last, when the screen's whole tree is in place.
    return root.AddComponent<HomeMenu>().GetGameObject();
}

// ---- Game-play menu ------------------------------------------------------------------------------

engine::GameObject& BuildGamePlayMenu(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject& root = FadingRoot(scene, parent, "GamePlayMenu");
    engine::Transform& screen = root.GetTransform();

    MakeIconButton<PauseButton>(renderer, "PauseButton", screen, {-440, -110}, kRoundButton, PanelStyle::TealButton(),
                                IconKind::Pause);
    // The centres are 155 apart and the buttons 150 wide, which leaves 5 units between pause and
    // settings.
    MakeIconButton<SettingsButton>(renderer, "SettingsButton", screen, {-285, -110}, kRoundButton,
                                   PanelStyle::TealButton(), IconKind::Settings);
    // Mirrors the pause button at x -440, and shows a text where its neighbours show an icon.
    MakeButton<InfoButton>(renderer, "InfoButton", screen, {440, -110}, {kRoundButton, kRoundButton},
                           PanelStyle::TealButton(), "?", 90);

    // The score group: the run's score large, the best under it.
    engine::GameObject& group =
        PanelImage(renderer, "ScoreGroup", screen, {0, -150}, {400, 250}, PanelStyle::CreamPanel()).GetGameObject();
    auto& mover = group.AddComponent<ScoreGroupController>();
    // Beside the experience bar, which takes the middle of the top when it is on.
    mover.experienceActivePosition = Rect(group).AnchoredPosition() + engine::Vector2{0, -120};
    Label("ScoreTitle", group.GetTransform(), {0, -44}, {300, 56}, 40, palette::kTextBrown, 0).SetText("SCORE");
    Label("Score", group.GetTransform(), {0, -122}, {420, 110}, 96, engine::Color::White(), 8)
        .GetGameObject()
        .AddComponent<ScoreText>();
    // Groups the trophy and the number. Centred at 205 and 60 high, the row ends at 235 inside the
    // 250-unit panel.
    engine::GameObject& best = Place("BestRow", group.GetTransform(), {0, -205}, {300, 60});
    Icon(renderer, "Trophy", best.GetTransform(), {-90, -30}, 52, IconKind::Trophy);
    auto& bestText = Label("Best", best.GetTransform(), {40, -30}, {200, 60}, 44, palette::kTextBrown, 0);
    // Left-aligned, so that the number starts right beside the trophy whatever its length: the
    // label begins at x -60 and the icon ends at -64.
    for (auto& text : bestText.Texts()) text->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    bestText.GetGameObject().AddComponent<HighScoreText>();

    // The level, under the pause button.
    engine::GameObject& level =
        PanelImage(renderer, "LevelIndicator", screen, {-362, -250}, {300, 70}, CreamInset()).GetGameObject();
    auto& indicator = level.AddComponent<LevelIndicatorHandler>();
    // The panel above is centred at -362, the middle of the pause and settings buttons together:
    // they span -515 to -210, and the 300-wide panel -512 to -212.
    indicator.levelText = &Label("Text", level.GetTransform(), {0, -35}, {280, 60}, 40, engine::Color::White(), 4);

    // The banner's strip, under the box.
    auto& strip = PlaceFromBottom("BannerStrip", screen, 0, kBannerStripHeight / 2, {1080, kBannerStripHeight})
                      .AddComponent<engine::ui::Image>();
    strip.SetColor(palette::kTextBrown.WithAlpha(0.18f));
    // The strip is only a tint and must not take touches.
    strip.SetRaycastTarget(false);

    return root.AddComponent<GamePlayMenu>().GetGameObject();
}

// ---- Won menu ------------------------------------------------------------------------------------

engine::GameObject& BuildGameWonMenu(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    ProceduralArt art(renderer);
    engine::GameObject& root = FadingRoot(scene, parent, "GameWonMenu");
    engine::Transform& screen = root.GetTransform();
    auto& shade = Stretched("Dim", screen);
    shade.SetColor(kDim);
    // Takes the touches, so that nothing behind the won screen reacts.
    shade.SetRaycastTarget(true);
    PanelImage(renderer, "Banner", screen, {0, -560}, {760, kBannerHeight}, PanelStyle::OrangeButton());
    Label("Title", screen, {0, -560}, {720, 140}, 96, engine::Color::White(), 8).SetText("YOU WIN!");

    // Added before its parts, because the emoji, its sprites and the confetti are put into its
    // fields as they are made.
    auto& menu = root.AddComponent<GameWonMenu>();
    auto& emoji = Place("Emoji", screen, {0, -900}, {360, 360}).AddComponent<engine::ui::Image>();
    // The sprite changes from one win to the next; each keeps its own proportions inside the
    // 360-unit square.
    emoji.SetPreserveAspect(true);
    emoji.SetRaycastTarget(false);
    menu.emojiImage = &emoji;
    // Happy fruits: the sizes a run is proudest of.
    const PieceTheme& theme = FruitPieceTheme::Instance();
    // All three are painted here at the emoji's own size, so GameWonMenu::PreAppear only has to
    // pick one.
    for (int piece : {4, 7, 10}) menu.emojis.emplace_back(art.Piece(theme, piece, 360));

    // Confetti in the game's colours from both top corners.
    for (float x : {-3.5f, 3.5f}) {
        // A child of the screen, so the emitter belongs to the menu's tree. Its position is set
        // through the Transform, not in the canvas units used for the other parts.
        engine::GameObject& emitter = scene.CreateGameObject("Confetti", &screen);
        emitter.GetTransform().SetPosition({x, 10.0f, 0.0f});
        auto& confetti = emitter.AddComponent<engine::ParticleSystem>();
        confetti.Settings().startColor = palette::kGold;
        confetti.Settings().endColor = palette::kRed;
        // One burst of 60 at time 0, so the confetti comes at once with each Play.
        confetti.Settings().bursts = {{0.0f, 60}};
        // PreAppear plays what is in this list; an emitter left out of it would not be started
        // there.
        menu.conffeties.emplace_back(&confetti);
    }
    return root;
}

// ---- Popups --------------------------------------------------------------------------------------

engine::GameObject& BuildPausePopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    // This card is 200 units taller than the settings one, for the second row of buttons: that row
    // is centred at 920 and ends at 1000.
    const auto card = BuildCard<PausePopup>(renderer, scene, parent, "PausePopup", "PAUSED", 1060.0f);
    engine::Transform& window = *card.window;
    SwitchRows(renderer, window, 240);
    MakeButton<ResumeButton>(renderer, "ResumeButton", window, {0, -720}, {620, 170}, PanelStyle::OrangeButton(),
                             "RESUME", 72);
    MakeIconButton<HomeButton>(renderer, "HomeButton", window, {-120, -920}, 160, PanelStyle::TealButton(),
                               IconKind::Home);
    MakeIconButton<RetryButton>(renderer, "RetryButton", window, {120, -920}, 160, PanelStyle::TealButton(),
                                IconKind::Retry);
    return card.popup->GetGameObject();
}

engine::GameObject& BuildSettingsPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    const auto card = BuildCard<SettingsPopup>(renderer, scene, parent, "SettingsPopup", "SETTINGS", 860.0f);
    engine::Transform& window = *card.window;
    SwitchRows(renderer, window, 240);
    MakeButton<RemoveSaveButton>(renderer, "RemoveSaveButton", window, {0, -730}, {560, 150}, RedButton(),
                                 "REMOVE SAVE", 60);
    // The settings card has no resume button, so it gets a cross to close it.
    CloseCross<PanelCloseButton>(renderer, window);
    return card.popup->GetGameObject();
}

engine::GameObject& BuildTransitionPopup(engine::Renderer2D& renderer, engine::Scene& scene,
                                         engine::Transform* parent) {
    ProceduralArt art(renderer);
    engine::GameObject& root = FadingRoot(scene, parent, "TransitionPopup");
    auto& cover = Stretched("Cover", root.GetTransform());
    cover.SetSprite(art.VerticalGradient(kHomeTop, kHomeBottom, 256));
    // While the cover is up it takes the touches meant for the screens behind it.
    cover.SetRaycastTarget(true);
    return root.AddComponent<TransitionPopup>().GetGameObject();
}

}  // namespace

void MenuTemplates::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer,
                             SpriteDatabase& sprites) {
    ProceduralArt art(renderer);
    // Painted at 420 pixels because Logo sets its image to the sprite's native size: this number
    // decides how large the logo shows.
    sprites.fruitIcon = art.Piece(FruitPieceTheme::Instance(), kLogoPiece, kLogoIconPixels);

    // The builders are passed as functions and not called here. They share one signature:
    // renderer, scene and parent in, root object out.
    RegisterTemplateOnce(scenes, kHomeMenu, renderer, BuildHomeMenu);
    RegisterTemplateOnce(scenes, kGamePlayMenu, renderer, BuildGamePlayMenu);
    RegisterTemplateOnce(scenes, kGameWonMenu, renderer, BuildGameWonMenu);
    RegisterTemplateOnce(scenes, kPausePopup, renderer, BuildPausePopup);
    RegisterTemplateOnce(scenes, kSettingsPopup, renderer, BuildSettingsPopup);
    RegisterTemplateOnce(scenes, kTransitionPopup, renderer, BuildTransitionPopup);
    // Each name appears twice, with its builder above and with its panel class here. A new screen
    // needs both lines, and the class has to be the one its builder adds to the root.
    panels.RegisterPanel<HomeMenu>(std::string(kHomeMenu));
    panels.RegisterPanel<GamePlayMenu>(std::string(kGamePlayMenu));
    panels.RegisterPanel<GameWonMenu>(std::string(kGameWonMenu));
    panels.RegisterPanel<PausePopup>(std::string(kPausePopup));
    panels.RegisterPanel<SettingsPopup>(std::string(kSettingsPopup));
    panels.RegisterPanel<TransitionPopup>(std::string(kTransitionPopup));
}

void RegisterMenus(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer,
                   SpriteDatabase& sprites) {
    MenuTemplates::Register(scenes, panels, renderer, sprites);
}

}  // namespace vorel
