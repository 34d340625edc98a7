#pragma once
// PopupCard: the pieces the game's popups are built from, so they read as one set with the
// board: a dimmed screen that takes every tap under a cream card with an orange title banner
// that grows in as the popup fades in, raised buttons with white outlined labels, and icons.
// Sizes are canvas units of the 1080 x 1920 reference screen; "fromTop" places an element by
// its centre relative to its parent's top centre (y up).

#include <string_view>

#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace engine {
class Renderer2D;
class Scene;
class SceneManager;
class Transform;
}  // namespace engine
namespace engine::ui {
class RectTransform;
}

namespace vorel {

class BasePanel;
class ScalePanelExtension;
class TextController;

namespace popup_card {

inline constexpr float kCardWidth = 880.0f;
inline constexpr float kBannerHeight = 170.0f;
inline constexpr float kButtonWidth = 620.0f;
inline constexpr float kButtonHeight = 170.0f;

engine::ui::RectTransform& Rect(engine::GameObject& o);
engine::GameObject& Place(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size);
engine::ui::Text& Label(const char* name, engine::Transform& parent, engine::Vector2 fromTop, engine::Vector2 size,
                        int fontSize, engine::Color color, float outline);
// A label the game writes through a TextController.
TextController& ControlledLabel(const char* name, engine::Transform& parent, engine::Vector2 fromTop,
                                engine::Vector2 size, int fontSize, engine::Color color, float outline);
void SetPanelArt(engine::Renderer2D& renderer, engine::ui::Image& image, const PanelStyle& style);
engine::ui::Image& Icon(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                        engine::Vector2 fromTop, float side, IconKind kind);

// A raised button's object with its art and engine button; the label comes after the behaviour.
engine::GameObject& ButtonObject(engine::Renderer2D& renderer, const char* name, engine::Transform& parent,
                                 engine::Vector2 fromTop, engine::Vector2 size, const PanelStyle& style);
void ButtonLabel(engine::GameObject& button, engine::Vector2 size, const char* label, int fontSize);

// A raised button with a white outlined label; B is the game's button behaviour on it.
template <class B>
B& MakeButton(engine::Renderer2D& renderer, const char* name, engine::Transform& parent, engine::Vector2 fromTop,
              engine::Vector2 size, const PanelStyle& style, const char* label, int fontSize) {
    engine::GameObject& object = ButtonObject(renderer, name, parent, fromTop, size, style);
    B& behaviour = object.AddComponent<B>();
    behaviour.GetSettings().description = name;
    // Each press is reported as "button_clicked" with the button's name.
    behaviour.GetSettings().sendEvent = true;
    behaviour.GetSettings().placement = name;
    ButtonLabel(object, size, label, fontSize);
    return behaviour;
}

// The shared frame without its popup: the fading root, the card and the growth of the card.
struct Frame {
    engine::GameObject* root = nullptr;
    engine::Transform* window = nullptr;
    ScalePanelExtension* grow = nullptr;
};
Frame BuildFrame(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const char* name,
                 const char* title, float cardHeight);
// The card grows in with the panel's appearance.
void AddGrowth(const Frame& frame, BasePanel& panel);

// What the shared frame hands the popup's own builder.
template <class P>
struct Card {
    P* popup = nullptr;
    engine::Transform* window = nullptr;
};

// The shared frame with the popup P on its root.
template <class P>
Card<P> BuildCard(engine::Renderer2D& renderer, engine::Scene& scene, engine::Transform* parent, const char* name,
                  const char* title, float cardHeight) {
    const Frame frame = BuildFrame(renderer, scene, parent, name, title, cardHeight);
    P& popup = frame.root->AddComponent<P>();
    AddGrowth(frame, popup);
    return {&popup, frame.window};
}

// A template's builder: the art drawn with the renderer, the tree made in the scene under parent.
using TemplateBuilder = engine::GameObject& (*)(engine::Renderer2D& renderer, engine::Scene& scene,
                                                engine::Transform* parent);
// Registers the template unless the scene manager has one of that name.
void RegisterTemplateOnce(engine::SceneManager& scenes, std::string_view name, engine::Renderer2D& renderer,
                          TemplateBuilder build);

}  // namespace popup_card
}  // namespace vorel
