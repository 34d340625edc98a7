#include "features/popups/EndOfRunPopups.hpp"

#include <string>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/popups/DelayedButton.hpp"
#include "features/popups/FailPopupClassic.hpp"
#include "features/popups/WinPopup.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/ScalePanelExtension.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

namespace {

// Canvas units of the 1080 x 1920 reference screen.
constexpr float kCardWidth = 880.0f;
constexpr float kBannerHeight = 170.0f;
constexpr float kButtonWidth = 620.0f;
constexpr float kButtonHeight = 170.0f;
constexpr float kAppearSeconds = 0.3f;
constexpr float kDisappearSeconds = 0.2f;
// Dark enough that the lost board reads as behind the popup, light enough that it still shows.
constexpr engine::Color kDim{0.12f, 0.07f, 0.03f, 0.65f};

engine::ui::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::ui::RectTransform>();
}

engine::GameObject& Place(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size) {
    return engine::ui::CreateFromTop(name, parent, fromTop, size);
}

engine::ui::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                        int fontSize, engine::Color color, float outline) {
    return engine::ui::CreateLabel(name, parent, fromTop, size, fontSize, color, outline, palette::kTextBrown);
}

TextController& ControlledLabel(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                                engine::Vector2 size, int fontSize, engine::Color color, float outline) {
    engine::ui::Text& text = Label(name, parent, fromTop, size, fontSize, color, outline);
    return text.GetGameObject().AddComponent<TextController>();
}

void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style) {
    ProceduralArt art(renderer);
    image.SetSprite(art.Panel(style));
    image.SetType(engine::ui::ImageType::Sliced);
}

engine::ui::Image& Icon(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind) {
    auto& image = Place(name, parent, fromTop, {side, side}).AddComponent<engine::ui::Image>();
    ProceduralArt art(renderer);
    image.SetSprite(art.Icon(kind, static_cast<int>(side)));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    return image;
}

// A raised button with a white outlined label; B is the game's button behaviour on it.
template <class B>
B& MakeButton(engine::Renderer2D& renderer, const char* name, engine::Transform& parent, engine::Vector2 fromTop,
              engine::Vector2 size, const PanelStyle& style, const char* label, int fontSize) {
    engine::GameObject& object = Place(name, parent, fromTop, size);
    // The group lets a delayed button hide itself, and a plain one costs nothing.
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& image = object.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.SetTransition(engine::ui::Transition::Scale);
    B& behaviour = object.AddComponent<B>();
    behaviour.GetSettings().description = name;
    // Each press is reported as "button_clicked" with the button's name.
    behaviour.GetSettings().sendEvent = true;
    behaviour.GetSettings().placement = name;
    // Centred a little above the middle: the lower edge is the button's lip.
    Label("Label", object.GetTransform(), {0, -size.y * 0.46f}, {size.x - 40, size.y * 0.7f}, fontSize,
          engine::Color::White(), 6)
        .SetText(label);
    return behaviour;
}

// What the shared frame hands the popup's own builder.
template <class P>
struct Card {
    P* popup = nullptr;
    engine::Transform* window = nullptr;
};

// The shared frame: a dimmed screen that takes every tap, and a cream card in its middle
// under an orange title banner. The card grows in as the popup fades in.
template <class P>
Card<P> BuildCard(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const char* name,
                  const char* title, float cardHeight) {
    engine::GameObject& root = scene.CreateGameObject(name, parent);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = root.AddComponent<FadePanelExtension>();
    fade.GetSettings().appearDuration = kAppearSeconds;
    fade.GetSettings().disappearDuration = kDisappearSeconds;

    engine::GameObject& dim = engine::ui::CreateUiObject("Dim", root.GetTransform());
    Rect(dim).Stretch();
    auto& shade = dim.AddComponent<engine::ui::Image>();
    shade.SetColor(kDim);
    shade.SetRaycastTarget(true);  // the lost board under it takes no finger

    engine::GameObject& window = engine::ui::CreateUiObject("Window", root.GetTransform());
    auto& rect = Rect(window);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // A little above the middle of the screen, where the eye rests on a portrait phone.
    rect.SetAnchoredPosition({0, 60});
    rect.SetSizeDelta({kCardWidth, cardHeight});
    auto& card = window.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, card, PanelStyle::CreamPanel());
    card.SetRaycastTarget(true);
    auto& grow = window.AddComponent<ScalePanelExtension>();
    auto& growSettings = grow.GetSettings();
    growSettings.appearValue = {1, 1, 1};
    growSettings.disappearValue = {0.7f, 0.7f, 1};
    growSettings.appearDuration = kAppearSeconds;
    growSettings.disappearDuration = kDisappearSeconds;
    growSettings.appearEase = engine::tween::Ease::OutBack;
    growSettings.disappearEase = engine::tween::Ease::InQuad;

    engine::GameObject& banner = Place("Banner", window.GetTransform(), {0, 0}, {kCardWidth - 140, kBannerHeight});
    auto& bannerImage = banner.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, bannerImage, PanelStyle::OrangeButton());
    bannerImage.SetRaycastTarget(false);
    Label("Title", banner.GetTransform(), {0, -kBannerHeight * 0.46f}, {kCardWidth - 180, kBannerHeight * 0.7f}, 82,
          engine::Color::White(), 8)
        .SetText(title);

    P& popup = root.AddComponent<P>();
    popup.extensions.emplace_back(&grow);
    return {&popup, &window.GetTransform()};
}

// The score block: "SCORE", the run's score large, and the best beside a trophy.
void BuildScores(engine::Renderer2D& renderer, engine::Transform& window, engine::Ref<TextController>& score,
                 engine::Ref<TextController>& best) {
    Label("ScoreTitle", window, {0, -170}, {500, 70}, 50, palette::kTextBrown, 0).SetText("SCORE");
    score = &ControlledLabel("Score", window, {0, -290}, {760, 160}, 136, engine::Color::White(), 9);
    engine::GameObject& bestRow = Place("BestRow", window, {0, -440}, {520, 100});
    auto& rowImage = bestRow.AddComponent<engine::ui::Image>();
    rowImage.SetRaycastTarget(false);
    // A darker inset behind the best score, as the score panel's trophy corner reads.
    ProceduralArt art(renderer);
    PanelStyle inset = PanelStyle::CreamPanel();
    inset.fill = palette::kCreamLip;
    inset.lip = palette::kCreamRim;
    inset.dropShadow = false;
    rowImage.SetSprite(art.Panel(inset));
    rowImage.SetType(engine::ui::ImageType::Sliced);
    rowImage.SetColor(engine::Color::White());
    Icon(renderer, "Trophy", bestRow.GetTransform(), {-190, -50}, 76, IconKind::Trophy);
    Label("BestTitle", bestRow.GetTransform(), {-60, -50}, {160, 70}, 44, palette::kTextBrown, 0).SetText("BEST");
    auto& bestText =
        ControlledLabel("Best", bestRow.GetTransform(), {110, -50}, {220, 80}, 56, engine::Color::White(), 5);
    bestText.GetComponent<engine::ui::Text>()->SetAlignment(engine::ui::TextAnchor::MiddleLeft);
    Rect(bestText.GetGameObject()).SetAnchoredPosition({130, -50});
    best = &bestText;
}

engine::GameObject& BuildFailPopupClassic(engine::Renderer2D& renderer, engine::Scene& scene,
                                          engine::Transform* parent) {
    const auto card = BuildCard<FailPopupClassic>(renderer, scene, parent, "FailPopupClassic", "GAME OVER", 780.0f);
    FailPopupClassic& popup = *card.popup;
    BuildScores(renderer, *card.window, popup.textScore, popup.textHighScore);
    popup.buttonGiveUp =
        &MakeButton<DelayedButton>(renderer, "GiveUpButton", *card.window, {0, -640}, {kButtonWidth, kButtonHeight},
                                   PanelStyle::OrangeButton(), "CONTINUE", 70);
    return popup.GetGameObject();
}

engine::GameObject& BuildWinPopup(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent) {
    const auto card = BuildCard<WinPopup>(renderer, scene, parent, "WinPopup", "WELL PLAYED", 940.0f);
    WinPopup& popup = *card.popup;
    BuildScores(renderer, *card.window, popup.textScore, popup.textHighScore);
    popup.buttonPlayAgain =
        &MakeButton<DefaultButton>(renderer, "PlayAgainButton", *card.window, {0, -640}, {kButtonWidth, kButtonHeight},
                                   PanelStyle::OrangeButton(), "PLAY AGAIN", 70);
    popup.buttonNoThanks = &MakeButton<DelayedButton>(renderer, "NoThanksButton", *card.window, {0, -830}, {420, 120},
                                                      PanelStyle::TealButton(), "No thanks", 50);
    return popup.GetGameObject();
}

}  // namespace

void EndOfRunPopups::Register(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    // Templates belong to the scene manager, which outlives a main scene and its panel service; the
    // renderer is the engine's, which outlives them all.
    engine::Renderer2D* r = &renderer;
    if (!scenes.HasTemplate(kFailPopupClassicTemplate)) {
        scenes.RegisterTemplate(std::string(kFailPopupClassicTemplate),
                                [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& {
                                    return BuildFailPopupClassic(*r, s, p);
                                });
    }
    if (!scenes.HasTemplate(kWinPopupTemplate)) {
        scenes.RegisterTemplate(
            std::string(kWinPopupTemplate),
            [r](engine::Scene& s, engine::Transform* p) -> engine::GameObject& { return BuildWinPopup(*r, s, p); });
    }
    panels.RegisterPanel<FailPopupClassic>(std::string(kFailPopupClassicTemplate));
    panels.RegisterPanel<WinPopup>(std::string(kWinPopupTemplate));
}

void RegisterEndOfRunPopups(engine::SceneManager& scenes, PanelService& panels, engine::Renderer2D& renderer) {
    EndOfRunPopups::Register(scenes, panels, renderer);
}

}  // namespace vorel
