#pragma once
// Graphic: the base of UI components that draw (Image, Text): colour,
// raycast target, and the tint that selectable transitions apply on top.

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/ILayoutElement.hpp"

namespace engine {
class Renderer2D;
class TextRenderer;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// What a graphic draws with: the renderer, the fonts, and the alpha of the canvas groups above it.
struct UiDrawContext {
    Renderer2D& renderer;
    TextRenderer& text;
    float alpha = 1;
};

// A drawn UI element.
class Graphic : public Component, public ILayoutElement {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // Whether pointer events can hit it (and it hides the game below it).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    // Multiplies the colour; set by Selectable transitions, so they never overwrite the colour.
    Color TransitionTint() const { return tint_; }
    void SetTransitionTint(Color c) { tint_ = c; }

    RectTransform* GetRectTransform() const;
    // Whether a screen point hits it (its rectangle by default).
    virtual bool Raycast(Vector2 screenPoint) const;
    virtual void Draw(const UiDrawContext& context) = 0;

protected:
    Color DrawColor(const UiDrawContext& context) const;

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

}  // namespace engine::ui
