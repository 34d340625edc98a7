#pragma once
// ScreenKit: the pieces every code-built screen and popup of the game is made of, so they read as
// one set with the board: a dimmed screen under a cream card with an orange title banner that
// grows in as the popup fades in, raised buttons with white outlined labels, icons and the game's
// labels (outlined ones always through TextOutlineCreator). Sizes are canvas units of the
// 1080 x 1920 reference screen; "fromTop" places an element by its centre relative to its
// parent's top centre (y up).

#include <string>
#include <string_view>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "ui/widgets/TextOutlineCreator.hpp"

namespace engine {
class Renderer2D;
class Scene;
class SceneManager;
class Transform;
}  // namespace engine
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace vorel {

class BasePanel;
class ScalePanelExtension;
class TextController;

namespace screenkit {

inline constexpr float kAppearSeconds = 0.3f;
inline constexpr float kDisappearSeconds = 0.2f;
// Dark enough that the board reads as behind a popup, light enough that it still shows.
inline constexpr engine::Color kDim{0.12f, 0.07f, 0.03f, 0.65f};
inline constexpr float kCardWidth = 880.0f;
inline constexpr float kBannerHeight = 170.0f;
inline constexpr float kButtonWidth = 620.0f;
inline constexpr float kButtonHeight = 170.0f;
inline constexpr float kCloseSide = 120.0f;

// The outline of every white label: the brown of the body text.
TextOutlineMaterial BrownOutline(float width);

engine::ui::RectTransform& Rect(engine::GameObject& object);
engine::GameObject& Place(std::string name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size);
// An outlined label (a plain one with outline 0), written through its controller.
TextController& Label(std::string name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                      int fontSize, engine::Color color, float outline);
void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style);
// A panel image of the style filling a new object; it takes no finger.
engine::ui::Image& PanelImage(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                              engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style);
// A darker inset on a cream card (behind a score, a field).
PanelStyle CreamInset();
// The red of a button that closes or throws something away.
PanelStyle RedButton();
// A square icon that takes no finger; tint colours the white glyph icons.
engine::ui::Image& Icon(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind,
                        engine::Color tint = engine::Color::White());
// A stretched image over the whole parent.
engine::ui::Image& Stretched(std::string name, engine::Transform& parent);
// The full-screen root of a panel: stretched, with a canvas group that fades it in and out.
engine::GameObject& FadingRoot(engine::Scene& scene, engine::Transform* parent, std::string name);

// A feedback message's root in the middle of its canvas (it takes no finger) and its content, the part that pops
// and floats, filling it. FeedbackFrame adds the feedback F and hands it the content.
engine::GameObject& FeedbackRoot(engine::Scene& scene, engine::Transform* parent, std::string name,
                                 engine::Vector2 size, engine::GameObject*& content);
template <class F>
F& FeedbackFrame(engine::Scene& scene, engine::Transform* parent, std::string name, engine::Vector2 size,
                 engine::GameObject*& content) {
    F& feedback = FeedbackRoot(scene, parent, std::move(name), size, content).template AddComponent<F>();
    feedback.content = &Rect(*content);
    return feedback;
}

// A raised button's object: a canvas group (so a delayed button can hide itself, and a plain one
// costs nothing), its art and the engine button; no behaviour yet.
engine::GameObject& ButtonObject(engine::Renderer2D& renderer, std::string name, engine::Transform& parent,
                                 engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style);
// The white outlined label of a button made by ButtonObject.
TextController& ButtonLabel(engine::GameObject& button, const std::string& label, int fontSize);
// The white glyph icon of a square button made by ButtonObject.
engine::ui::Image& ButtonIcon(engine::Renderer2D& renderer, engine::GameObject& button, IconKind icon);

// A bare raised button with B, the game's button behaviour on it, whose presses are reported as
// "button_clicked" with the object's name.
template <class B>
B& MakeButtonBase(engine::Renderer2D& renderer, const std::string& name, engine::Transform& parent,
                  engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style) {
    engine::GameObject& object = ButtonObject(renderer, name, parent, fromTop, size, style);
    B& behaviour = object.AddComponent<B>();
    behaviour.GetSettings().description = name;
    behaviour.GetSettings().sendEvent = true;
    behaviour.GetSettings().placement = name;
    return behaviour;
}

// A raised button with a white outlined label.
template <class B>
B& MakeButton(engine::Renderer2D& renderer, const std::string& name, engine::Transform& parent, engine::Vector2 fromTop,
              engine::Vector2 size, const PanelStyle& style, const std::string& label, int fontSize) {
    B& behaviour = MakeButtonBase<B>(renderer, name, parent, fromTop, size, style);
    ButtonLabel(behaviour.GetGameObject(), label, fontSize);
    return behaviour;
}

// A raised square button with a white glyph icon.
template <class B>
B& MakeIconButton(engine::Renderer2D& renderer, const std::string& name, engine::Transform& parent,
                  engine::Vector2 fromTop, float side, const PanelStyle& style, IconKind icon) {
    B& behaviour = MakeButtonBase<B>(renderer, name, parent, fromTop, {side, side}, style);
    ButtonIcon(renderer, behaviour.GetGameObject(), icon);
    return behaviour;
}

// The round red cross at a card's upper right corner; B is the close behaviour on it.
template <class B>
B& CloseCross(engine::Renderer2D& renderer, engine::Transform& window) {
    PanelStyle round = RedButton();
    round.radius = 40;
    return MakeIconButton<B>(renderer, "CloseButton", window, {kCardWidth / 2 - 50, -10}, kCloseSide, round,
                             IconKind::Close);
}

// The shared frame without its popup: the root (stretched, fading), the dim, the card and banner.
struct Frame {
    engine::GameObject* root = nullptr;
    engine::GameObject* dim = nullptr;
    engine::Transform* window = nullptr;
    ScalePanelExtension* grow = nullptr;
};
Frame BuildFrame(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const std::string& name,
                 const std::string& title, float cardHeight);
// Binds the card's growth to the popup's appearance.
void AddGrowth(Frame& frame, BasePanel& panel);

// What the shared frame hands the popup's own builder.
template <class P>
struct Card {
    P* popup = nullptr;
    engine::Transform* window = nullptr;
    // The dimmed screen around the card, which takes every tap.
    engine::GameObject* dim = nullptr;
};

// The dimmed screen that takes every tap and the cream card in its middle under an orange
// title banner, with the popup P on the root.
template <class P>
Card<P> BuildCard(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent,
                  const std::string& name, const std::string& title, float cardHeight) {
    Frame frame = BuildFrame(renderer, scene, parent, name, title, cardHeight);
    P& popup = frame.root->AddComponent<P>();
    AddGrowth(frame, popup);
    return {&popup, frame.window, frame.dim};
}

// A template's builder: the art drawn with the renderer, the tree made in the scene under parent.
using TemplateBuilder = engine::GameObject& (*)(engine::Renderer2D& renderer, engine::Scene& scene,
                                                engine::Transform* parent);
// Registers the template unless the scene manager has one of that name. Templates belong to the
// scene manager, which outlives a main scene and its panel service; the renderer is the
// engine's, which outlives them all.
void RegisterTemplateOnce(engine::SceneManager& scenes, std::string_view name, engine::Renderer2D& renderer,
                          TemplateBuilder build);

}  // namespace screenkit
}  // namespace vorel
