#pragma once
// FocusOverlay: the dim of a tutorial's screen, drawn over its whole rectangle except the hole
// (a FocusArea's rectangle), which it leaves clear and lets taps through. UI rectangles are
// axis-aligned on screen, so the dim is the four bands around the hole.

#include "engine/scene/Ref.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine::ui {
class RectTransform;
}

namespace vorel {

class FocusOverlay final : public engine::ui::Graphic {
public:
    // ---- set on the template ---------------------------------------------------------------
    // The hole; the whole rectangle is dimmed without one.
    engine::Ref<engine::ui::RectTransform> hole;

    // Hits the dim, never the hole.
    bool Raycast(engine::Vector2 screenPoint) const override;
    void Draw(const engine::ui::UiDrawContext& context) override;
    // It takes the size its rectangle is given.
    float PreferredWidth() override { return 0; }
    float PreferredHeight() override { return 0; }
};

}  // namespace vorel
