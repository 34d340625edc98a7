/*
 * Builds the shared pieces of the game's screens: panels, labels, icons, buttons and the popup
 * frame. The small helpers place an object, add its image and give it drawn art; ButtonObject and
 * BuildFrame combine them, and the header's templates add the behaviour or popup type on top.
 * Objects belong to the scene, and the references and pointers returned here merely point into it.
 * RegisterTemplateOnce stores a builder that the scene manager can run later.
 */
#include "ui/widgets/ScreenKit.hpp"

#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/ScalePanelExtension.hpp"
#include "ui/panels/BasePanel.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel::screenkit {

TextOutlineMaterial BrownOutline(float width) {
    return {width, palette::kTextBrown};
}

// The object must already have a RectTransform, because the result is dereferenced without a
// check.
engine::ui::RectTransform& Rect(engine::GameObject& object) {
    return *object.GetComponent<engine::ui::RectTransform>();
}

engine::GameObject& Place(std::string name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size) {
    return engine::ui::CreateFromTop(std::move(name), parent, fromTop, size);
}

// The outline argument sets just the width; the colour is always the brown of BrownOutline.
TextController& Label(std::string name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                      int fontSize, engine::Color color, float outline) {
    return TextOutlineCreator::CreateLabel(std::move(name), parent, fromTop, size, fontSize, color,
                                           BrownOutline(outline));
}

// Returns the root and hands back the content through the reference parameter. The two are
// separate so that the content can move and scale while the root keeps its place.
engine::GameObject& FeedbackRoot(engine::Scene& scene, engine::Transform* parent, std::string name,
                                 engine::Vector2 size, engine::GameObject*& content) {
    engine::GameObject& root = scene.CreateGameObject(std::move(name), parent);
    auto& rect = root.AddComponent<engine::ui::RectTransform>();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSizeDelta(size);
    // Turned off on the group, so it covers whatever is later added under the content too.
    root.AddComponent<engine::ui::CanvasGroup>().SetBlocksRaycasts(false);
    content = &engine::ui::CreateUiObject("Content", root.GetTransform());
    Rect(*content).Stretch();
    return root;
}

void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style) {
    ProceduralArt art(renderer);
    image.SetSprite(art.Panel(style));
    // Sliced drawing keeps the corners and rim in shape when the image is stretched to another
    // size.
    image.SetType(engine::ui::ImageType::Sliced);
}

engine::ui::Image& PanelImage(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                              engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style) {
    auto& image = Place(std::move(name), parent, fromTop, size).AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    image.SetRaycastTarget(false);
    return image;
}

// Starts from the cream card's style and changes only the colours and the shadow, so the other
// settings follow the card's.
PanelStyle CreamInset() {
    PanelStyle inset = PanelStyle::CreamPanel();
    inset.fill = palette::kCreamLip;
    inset.lip = palette::kCreamRim;
    inset.dropShadow = false;
    return inset;
}

PanelStyle RedButton() {
    PanelStyle style = PanelStyle::OrangeButton();
    style.fill = palette::kRed;
    // Lip and rim are derived from the fill, the rim darker than the lip, so a new red needs one
    // change.
    style.lip = engine::Darken(palette::kRed, 0.3f);
    style.rim = engine::Darken(palette::kRed, 0.45f);
    return style;
}

engine::ui::Image& Icon(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind, engine::Color tint) {
    auto& image = Place(std::move(name), parent, fromTop, {side, side}).AddComponent<engine::ui::Image>();
    ProceduralArt art(renderer);
    // The art is drawn at the icon's own size with the fraction cut off: a side of 69.6 gives 69
    // pixels.
    image.SetSprite(art.Icon(kind, static_cast<int>(side)));
    image.SetPreserveAspect(true);
    image.SetRaycastTarget(false);
    image.SetColor(tint);
    return image;
}

// The image has no sprite or colour set yet; callers such as BuildFrame add them.
engine::ui::Image& Stretched(std::string name, engine::Transform& parent) {
    engine::GameObject& object = engine::ui::CreateUiObject(std::move(name), parent);
    Rect(object).Stretch();
    return object.AddComponent<engine::ui::Image>();
}

// The fade component is given the same durations as the card's growth in BuildFrame, so the two
// run in step.
engine::GameObject& FadingRoot(engine::Scene& scene, engine::Transform* parent, std::string name) {
    engine::GameObject& root = scene.CreateGameObject(std::move(name), parent);
    root.AddComponent<engine::ui::RectTransform>().Stretch();
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& fade = root.AddComponent<FadePanelExtension>();
    fade.GetSettings().appearDuration = kAppearSeconds;
    fade.GetSettings().disappearDuration = kDisappearSeconds;
    return root;
}

engine::GameObject& ButtonObject(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                                 engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style) {
    engine::GameObject& object = Place(std::move(name), parent, fromTop, size);
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& image = object.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    auto& button = object.AddComponent<engine::ui::Button>();
    // The button needs the image as its target graphic, so the image is added first.
    button.SetTargetGraphic(&image);
    button.SetTransition(engine::ui::Transition::Scale);
    return object;
}

// Reads the button's size from its rectangle, so it must have been placed with a fixed size, as
// ButtonObject does. On a 620 x 170 button the label's centre is 78.2 below the top, where the
// middle is 85, and its box is 580 x 119.
TextController& ButtonLabel(engine::GameObject& button, const std::string& label, int fontSize) {
    const engine::Vector2 size = Rect(button).SizeDelta();
    // Centred a little above the middle: the lower edge is the button's lip.
    TextController& text = Label("Label", button.GetTransform(), {0, -size.y * 0.46f}, {size.x - 40, size.y * 0.7f},
                                 fontSize, engine::Color::White(), 6);
    text.SetText(label);
    return text;
}

engine::ui::Image& ButtonIcon(engine::Renderer2D& renderer, engine::GameObject& button, IconKind icon) {
    // Only the width is read, so the button is taken to be square. At 120 the icon is 69.6 wide
    // with its centre 56.4 below the top.
    const float side = Rect(button).SizeDelta().x;
    // A little above the middle, like a label: the lower edge is the button's lip.
    return Icon(renderer, "Icon", button.GetTransform(), {0, -side * 0.47f}, side * 0.58f, icon);
}

// Makes the root, the dim and the card with its banner, but no popup component; BuildCard adds
// that and then binds the growth.
Frame BuildFrame(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const std::string& name,
                 const std::string& title, float cardHeight) {
    engine::GameObject& root = FadingRoot(scene, parent, name);
    auto& shade = Stretched("Dim", root.GetTransform());
    shade.SetColor(kDim);
    shade.SetRaycastTarget(true);  // the board under it takes no finger

    engine::GameObject& window = engine::ui::CreateUiObject("Window", root.GetTransform());
    auto& rect = Rect(window);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // A centred pivot makes the card grow and shrink about its own middle.
    rect.SetPivot({0.5f, 0.5f});
    // A little above the middle of the screen, where the eye rests on a portrait phone.
    rect.SetAnchoredPosition({0, 60});
    rect.SetSizeDelta({kCardWidth, cardHeight});
    auto& card = window.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, card, PanelStyle::CreamPanel());
    // The card takes taps itself, so one that misses its buttons does not fall through to the dim.
    card.SetRaycastTarget(true);
    auto& grow = window.AddComponent<ScalePanelExtension>();
    auto& growSettings = grow.GetSettings();
    growSettings.appearValue = {1, 1, 1};
    // On leaving, the card shrinks to 70 percent while the root fades out over the same 0.2 s.
    growSettings.disappearValue = {0.7f, 0.7f, 1};
    growSettings.appearDuration = kAppearSeconds;
    growSettings.disappearDuration = kDisappearSeconds;
    growSettings.appearEase = engine::tween::Ease::OutBack;
    growSettings.disappearEase = engine::tween::Ease::InQuad;

    // The banner's centre lies on the card's top edge, so half of its 170 units stands above the
    // card. It is 880 - 140 = 740 wide, which leaves 70 free on each side.
    engine::GameObject& banner = PanelImage(renderer, "Banner", window.GetTransform(), {0, 0},
                                            {kCardWidth - 140, kBannerHeight}, PanelStyle::OrangeButton())
                                     .GetGameObject();
    Label("Title", banner.GetTransform(), {0, -kBannerHeight * 0.46f}, {kCardWidth - 180, kBannerHeight * 0.7f}, 82,
          engine::Color::White(), 8)
        .SetText(title);
    return {&root, &shade.GetGameObject(), &window.GetTransform(), &grow};
}

// The growth sits on the window and not on the popup's root, so the popup is told of it here. The
// frame must come from BuildFrame, which fills in grow.
void AddGrowth(Frame& frame, BasePanel& panel) {
    panel.extensions.emplace_back(frame.grow);
}

void RegisterTemplateOnce(engine::SceneManager& scenes, std::string_view name, engine::Renderer2D& renderer,
                          TemplateBuilder build) {
    // The first registration wins: a later call with the same name changes nothing, even with
    // another builder or renderer.
    if (scenes.HasTemplate(name)) return;
    engine::Renderer2D* r = &renderer;
    // The lambda outlives this call and holds the renderer's address, so the renderer must live as
    // long as the template can be built. The name is copied, because a string_view does not own
    // its text.
    scenes.RegisterTemplate(
        std::string(name),
        [r, build](engine::Scene& s, engine::Transform* p) -> engine::GameObject& { return build(*r, s, p); });
}

}  // namespace vorel::screenkit
