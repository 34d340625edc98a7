/*
 * Combines the enabled canvas groups on an object and its ancestors into one state, walking from
 * the object up.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = math::Clamp01(alpha);
}

GroupState EffectiveGroupState(const GameObject& object) {
    GroupState s;
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (auto* g : t->GetGameObject().GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            // Alpha 0.5 inside alpha 0.5 gives 0.25.
            s.alpha *= g->Alpha();
            s.interactable = s.interactable && g->Interactable();
            s.blocksRaycasts = s.blocksRaycasts && g->BlocksRaycasts();
            stop = stop || g->IgnoreParentGroups();
        }
        // Tested after the object's whole list, so groups beside the one that ignores its parents
        // still count.
        if (stop) break;
    }
    return s;
}

}  // namespace engine::ui
