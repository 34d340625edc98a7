#pragma once
// ScreenKit: the pieces every code-built screen of the game is made of, in one
// style with the board: cream cards under an orange banner, raised buttons with
// white outlined labels, icons and outlined labels. Sizes are canvas units of the
// 1080 x 1920 reference screen; positions are from the parent's top centre, y up.

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/animations/FadePanelExtension.hpp"
#include "ui/animations/ScalePanelExtension.hpp"

namespace engine {
class Renderer2D;
}

namespace vorel {

class TextController;

namespace screenkit {

inline constexpr float kAppearSeconds = 0.3f;
inline constexpr float kDisappearSeconds = 0.2f;
// Dark enough that the board reads as behind a popup, light enough that it still shows.
inline constexpr engine::Color kDim{0.12f, 0.07f, 0.03f, 0.65f};
inline constexpr float kBannerHeight = 170.0f;

engine::ui::RectTransform& Rect(engine::GameObject& object);
engine::GameObject& Place(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size);
// A white-or-coloured bold label with a brown outline (none for outline 0).
engine::ui::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                        int fontSize, engine::Color color, float outline);
// A label the game writes through a TextController.
TextController& ControlledLabel(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                                engine::Vector2 size, int fontSize, engine::Color color, float outline);
void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style);
// A panel image of the style filling a new object.
engine::ui::Image& PanelImage(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                              engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style);
// A square icon that takes no finger; tint colours the white glyph icons.
engine::ui::Image& Icon(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind,
                        engine::Color tint = engine::Color::White());
// A stretched image over the whole parent.
engine::ui::Image& Stretched(const char* name, engine::Transform& parent);
// The full-screen root of a panel: stretched, with a canvas group that fades it in and out.
engine::GameObject& FadingRoot(engine::Scene& scene, engine::Transform* parent, const char* name);
// The darker inset the cards put behind a secondary value (the best score).
PanelStyle InsetStyle();

// The bare raised button: its object (with a canvas group, so a delayed button can hide
// itself), its panel art, its engine button and the game's behaviour B, which reports each
// press as "button_clicked" with the button's name.
template <class B>
B& MakeButtonBase(engine::Renderer2D& renderer, const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                  engine::Vector2 size, const PanelStyle& style) {
    engine::GameObject& object = Place(name, parent, fromTop, size);
    object.AddComponent<engine::ui::CanvasGroup>();
    auto& image = object.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, image, style);
    auto& button = object.AddComponent<engine::ui::Button>();
    button.SetTargetGraphic(&image);
    button.SetTransition(engine::ui::Transition::Scale);
    B& behaviour = object.AddComponent<B>();
    behaviour.GetSettings().description = name;
    behaviour.GetSettings().sendEvent = true;
    behaviour.GetSettings().placement = name;
    return behaviour;
}

// A raised button with a white outlined label, centred a little above the middle (the lower
// edge is the button's lip).
template <class B>
B& MakeButton(engine::Renderer2D& renderer, const char* name, engine::Transform& parent, engine::Vector2 fromTop,
              engine::Vector2 size, const PanelStyle& style, const char* label, int fontSize) {
    B& behaviour = MakeButtonBase<B>(renderer, name, parent, fromTop, size, style);
    Label("Label", behaviour.GetTransform(), {0, -size.y * 0.46f}, {size.x - 40, size.y * 0.7f}, fontSize,
          engine::Color::White(), 6)
        .SetText(label);
    return behaviour;
}

// A raised square button with a white glyph icon.
template <class B>
B& MakeIconButton(engine::Renderer2D& renderer, const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                  float side, const PanelStyle& style, IconKind icon) {
    B& behaviour = MakeButtonBase<B>(renderer, name, parent, fromTop, {side, side}, style);
    Icon(renderer, "Icon", behaviour.GetTransform(), {0, -side * 0.47f}, side * 0.58f, icon);
    return behaviour;
}

// What the shared popup frame hands the popup's own builder.
template <class P>
struct Card {
    P* popup = nullptr;
    engine::Transform* window = nullptr;
};

// The popup frame: a dimmed screen that takes every tap, and a cream card in its middle under an
// orange title banner. The card grows in as the popup fades in.
template <class P>
Card<P> BuildCard(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const char* name,
                  const char* title, float cardWidth, float cardHeight) {
    engine::GameObject& root = FadingRoot(scene, parent, name);
    auto& shade = Stretched("Dim", root.GetTransform());
    shade.SetColor(kDim);
    shade.SetRaycastTarget(true);  // the board under it takes no finger

    engine::GameObject& window = engine::ui::CreateUiObject("Window", root.GetTransform());
    auto& rect = Rect(window);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    // A little above the middle of the screen, where the eye rests on a portrait phone.
    rect.SetAnchoredPosition({0, 60});
    rect.SetSizeDelta({cardWidth, cardHeight});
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

    engine::GameObject& banner = Place("Banner", window.GetTransform(), {0, 0}, {cardWidth - 140, kBannerHeight});
    auto& bannerImage = banner.AddComponent<engine::ui::Image>();
    SetPanelArt(renderer, bannerImage, PanelStyle::OrangeButton());
    bannerImage.SetRaycastTarget(false);
    Label("Title", banner.GetTransform(), {0, -kBannerHeight * 0.46f}, {cardWidth - 180, kBannerHeight * 0.7f}, 82,
          engine::Color::White(), 8)
        .SetText(title);

    P& popup = root.AddComponent<P>();
    popup.extensions.emplace_back(&grow);
    return {&popup, &window.GetTransform()};
}

}  // namespace screenkit
}  // namespace vorel
