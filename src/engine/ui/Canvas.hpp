#pragma once
// Canvas: the root of a UI tree. A root canvas (one with no canvas above it)
// maps canvas units onto its screen rect: a 1080 x 1920 portrait reference
// scaled to the letterbox by matching its width, its height or a blend of
// both. Root canvases draw after the world in ascending sort order; equal
// orders in scene order. A canvas further down draws inside its parent's,
// in hierarchy order; disabling any canvas hides and deactivates its subtree.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Renderer2D;
class TextRenderer;
class SceneManager;
}  // namespace engine

namespace engine::ui {

class RectTransform;

// A UI tree's root: identifier, sort order and the reference scaling.
class Canvas final : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1080, 1920};

    // The name the game's container binds it under ("PopupCanvas").
    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string id) { identifier_ = std::move(id); }
    int SortOrder() const { return sortOrder_; }
    void SetSortOrder(int order) { sortOrder_ = order; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r) { reference_ = r; }
    // 0 matches the width, 1 the height, between blends them logarithmically.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = math::Clamp01(m); }

    // The screen area (pixels) a root canvas fills; the reference size by default.
    Rect ScreenRect() const { return screen_; }
    void SetScreenRect(Rect screen);
    // Screen pixels per canvas unit.
    float ScaleFactor() const;

    bool IsRootCanvas() const;
    RectTransform* GetRectTransform() const;
    // Places a root canvas's rectangle on its screen rect (done by SetScreenRect and before drawing).
    void ApplyScreen();

    // Draws this canvas's tree (a root canvas; others draw inside their root).
    void Draw(Renderer2D& renderer, TextRenderer& text);

    // Root canvases that are enabled and active, by ascending sort order.
    static std::vector<Canvas*> RootCanvases(const SceneManager& scenes);

private:
    std::string identifier_;
    int sortOrder_ = 0;
    Vector2 reference_ = kReferenceResolution;
    float match_ = 0;
    Rect screen_{0, 0, kReferenceResolution.x, kReferenceResolution.y};
};

}  // namespace engine::ui
