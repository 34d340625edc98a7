#pragma once
// Selectable: the base of interactive widgets (Button, Toggle): the
// interactable flag (combined with the canvas groups above) and a press
// transition that tints the target graphic and/or scales the object.

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine::ui {

class Graphic;

enum class Transition { None = 0, ColorTint = 1, Scale = 2, ColorTintAndScale = 3 };

// Tints by state; multiplied onto the target graphic's own colour.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.08f;  // unscaled seconds; 0 switches at once
};

// An interactive UI component with a press look.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    // The graphic the tint goes to; the first Graphic on this object when unset.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);
    Transition GetTransition() const { return transition_; }
    void SetTransition(Transition t) { transition_ = t; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& c) { colors_ = c; }
    // The object's scale while pressed, relative to its scale at rest.
    float PressedScale() const { return pressedScale_; }
    void SetPressedScale(float s) { pressedScale_ = s; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Step(bool instant);

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTintAndScale;
    ColorBlock colors_;
    float pressedScale_ = 0.94f;
    Color tint_ = Color::White();
    float scaleFactor_ = 1;
    Vector3 restScale_{1, 1, 1};
};

}  // namespace engine::ui
