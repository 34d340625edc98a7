/*
 * Goes depth first from the root canvas's object, folding canvas groups and masks into a state
 * that is passed by value, so what one branch changes never reaches its siblings. The components
 * of an object are scanned twice, first to settle the state and then to report graphics, so a
 * group or mask also affects graphics listed before it. Children come after their parent's
 * graphics and so draw over them.
 */
#include "engine/ui/detail/UiWalk.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectMask2D.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui::detail {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a zero size, not a negative one: x spans 0..10 and 20..30
    // give x0 = 20, x1 = 10 and width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(GameObject& object, UiWalkState state, bool isRoot, UiVisitor& visitor) {
    if (!object.ActiveSelf()) return;
    bool pushed = false;
    const int count = object.ComponentCount();
    for (int i = 0; i < count; ++i) {
        Component& c = object.GetComponentAt(i);
        if (!isRoot) {
            if (auto* canvas = dynamic_cast<Canvas*>(&c); canvas && !canvas->Enabled()) return;
        }
        if (auto* group = dynamic_cast<CanvasGroup*>(&c); group && group->Enabled()) {
            // Ignoring the parents replaces the inherited values. Otherwise alphas multiply, 0.5
            // inside 0.5 giving 0.25, and a flag that is false above stays false.
            if (group->IgnoreParentGroups()) {
                state.alpha = group->Alpha();
                state.interactable = group->Interactable();
                state.blocksRaycasts = group->BlocksRaycasts();
            } else {
                state.alpha *= group->Alpha();
                state.interactable = state.interactable && group->Interactable();
                state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            }
        }
        if (auto* mask = dynamic_cast<RectMask2D*>(&c); mask && mask->Enabled() && !pushed) {
            if (auto* rt = object.GetComponent<RectTransform>()) {
                Rect r = rt->ScreenRect();
                state.clip = state.clipped ? Intersect(state.clip, r) : r;
                state.clipped = true;
                // The visitor gets the mask's own rectangle; only state.clip holds the
                // intersection with the masks above.
                visitor.OnPushMask(r);
                pushed = true;
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        if (auto* g = dynamic_cast<Graphic*>(&object.GetComponentAt(i)); g && g->Enabled())
            visitor.OnGraphic(*g, state);
    }
    for (Transform* child : object.GetTransform().Children()) Walk(child->GetGameObject(), state, false, visitor);
    if (pushed) visitor.OnPopMask();
}

}  // namespace

void WalkCanvas(Canvas& root, UiVisitor& visitor) {
    Walk(root.GetGameObject(), UiWalkState{}, true, visitor);
}

}  // namespace engine::ui::detail
