#pragma once
// CanvasGroup: alpha, interactability and raycast blocking for a whole UI
// subtree; nested groups multiply (alpha) and combine (flags) unless a group
// ignores its parents. A disabled group has no effect.

#include "engine/scene/Component.hpp"

namespace engine::ui {

// Fades and locks the UI object it is on and everything below it.
class CanvasGroup final : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to [0, 1]
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool v) { interactable_ = v; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

private:
    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

// What the groups above an object (and on it) say for it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// The combined effect of every enabled group on object and its ancestors.
GroupState EffectiveGroupState(const GameObject& object);

}  // namespace engine::ui
