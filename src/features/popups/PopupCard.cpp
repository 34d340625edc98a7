/*
 * Builds the look the popups share, from single labels and buttons up to the whole frame of dim,
 * card and banner. A popup's tree starts with BuildFrame, which returns pointers to the root, the
 * card's window and the growth extension. The popup component then goes on the root, and only
 * after that can AddGrowth enter the growth in the panel's list, which is the order BuildCard
 * keeps. RegisterTemplateOnce wraps a builder together with its renderer, so the scene manager can
 * run it with just a scene and a parent.
 */
#include "features/popups/PopupCard.hpp"

#include <string>

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/ScalePanelExtension.hpp"
#include "ui/panels/BasePanel.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel::popup_card {

namespace {

// The fade of the root and the growth of the card both use these times, so the two stay in step.
constexpr float kAppearSeconds = 0.3f;
constexpr float kDisappearSeconds = 0.2f;
// Dark enough that the board reads as behind the popup, light enough that it still shows.
constexpr engine::Color kDim{0.12f, 0.07f, 0.03f, 0.65f};

}  // namespace

// The object must carry a RectTransform, as the component is dereferenced without a check;
// BuildFrame passes objects fresh from CreateUiObject.
engine::ui::RectTransform& Rect(engine::GameObject& o) {
    return *o.GetComponent<engine::ui::RectTransform>();
}

engine::GameObject& Place(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size) {
    return engine::ui::CreateFromTop(name, parent, fromTop, size);
}

// Callers choose the fill colour and the outline's width; the outline's colour is the palette's
// brown for every label made here.
engine::ui::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                        int fontSize, engine::Color color, float outline) {
    return engine::ui::CreateLabel(name, parent, fromTop, size, fontSize, color, outline, palette::kTextBrown);
}

TextController& ControlledLabel(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                                engine::Vector2 size, int fontSize, engine::Color color, float outline) {
    engine::ui::Text& text = Label(name, parent, fromTop, size, fontSize, color, outline);
    // The controller goes on the text's own object, so the two share one lifetime.
    return text.GetGameObject().AddComponent<TextController>();
}

void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style) {
    ProceduralArt art(renderer);
    image.SetSprite(art.Panel(style));
    // Sliced stretches the middle of the picture and keeps its borders, so one button style fits
    // both the 740 wide banner and a 620 wide button.
    image.SetType(engine::ui::ImageType::Sliced);
}

engine::ui::Image& Icon(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind) {
    auto& image = Place(name, parent, fromTop, {side, side}).AddComponent<engine::ui::Image>();
    ProceduralArt art(renderer);
    // The cast drops a fraction: a side of 120.5 asks for a picture of size 120, shown in a box of
    // 120.5.
    image.SetSprite(art.Icon(kind, static_cast<int>(side)));
    image.SetPreserveAspect(true);
    // An icon is decoration only, so taps pass through it to whatever lies beneath.
    image.SetRaycastTarget(false);
    return image;
}

engine::GameObject& ButtonObject(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                                 engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style) {
    engine::GameObject& object = Place(name, parent, fromTop, size);
    // The group lets a delayed button hide itself, and a plain one costs nothing.
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& image = object.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.SetTransition(engine::ui::Transition::Scale);
    return object;
}

// For a button of 620 by 170 the label's centre lies 78.2 below the top edge, 6.8 above the middle
// at 85, and its box is 580 by 119.
void ButtonLabel(engine::GameObject& button, engine::Vector2 size, const char* label, int fontSize) {
    // Centred a little above the middle: the lower edge is the button's lip.
    Label("Label", button.GetTransform(), {0, -size.y * 0.46f}, {size.x - 40, size.y * 0.7f}, fontSize,
          engine::Color::White(), 6)
        .SetText(label);
}

// Dim and window are siblings under the root: the fade sits on the root and so concerns both,
// while the growth sits on the window and scales the card without the dim.
Frame BuildFrame(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const char* name,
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
    shade.SetRaycastTarget(true);  // the board under it takes no finger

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
    // At 0.7 the 880 wide card measures 616; OutBack carries it slightly past full size before it
    // settles at 1.
    growSettings.disappearValue = {0.7f, 0.7f, 1};
    growSettings.appearDuration = kAppearSeconds;
    growSettings.disappearDuration = kDisappearSeconds;
    growSettings.appearEase = engine::tween::Ease::OutBack;
    growSettings.disappearEase = engine::tween::Ease::InQuad;

    // An offset of zero puts the banner's centre on the card's top edge, so 85 of its 170 units
    // stand out above the card.
    engine::GameObject& banner = Place("Banner", window.GetTransform(), {0, 0}, {kCardWidth - 140, kBannerHeight});
    auto& bannerImage = banner.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, bannerImage, PanelStyle::OrangeButton());
    bannerImage.SetRaycastTarget(false);
    Label("Title", banner.GetTransform(), {0, -kBannerHeight * 0.46f}, {kCardWidth - 180, kBannerHeight * 0.7f}, 82,
          engine::Color::White(), 8)
        .SetText(title);
    return {&root, &window.GetTransform(), &grow};
}

// The extension sits on the window, a child of the panel's own object, so it is entered in the
// panel's list by hand.
void AddGrowth(const Frame& frame, BasePanel& panel) {
    panel.extensions.emplace_back(frame.grow);
}

// A second call with a name already taken changes nothing: the first builder stays, along with the
// renderer it was registered with.
void RegisterTemplateOnce(engine::SceneManager& scenes, std::string_view name, engine::Renderer2D& renderer,
                          TemplateBuilder build) {
    // Templates belong to the scene manager, which outlives a main scene and its panel service; the
    // renderer is the engine's, which outlives them all.
    if (scenes.HasTemplate(name)) return;
    engine::Renderer2D* r = &renderer;
    scenes.RegisterTemplate(
        std::string(name),
        [r, build](engine::Scene& s, engine::Transform* p) -> engine::GameObject& { return build(*r, s, p); });
}

}  // namespace vorel::popup_card
