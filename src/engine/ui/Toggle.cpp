/*
 * Keeps a toggle's state, its check graphic and its group in step. Clicks and both setters end in
 * Toggle::Apply, which stores the state, shows or hides the graphic, lets the group switch the
 * other members off and raises the event last. The group does this through SetIsOn(false), so
 * those members raise their own events first.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

#include "engine/ui/Graphic.hpp"
#include "engine/ui/ToggleGroup.hpp"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    // Setting the same state again does nothing, so members that are already off raise no event
    // when the group switches them off.
    if (on == isOn_) return;
    isOn_ = on;
    if (Graphic* g = graphic_.Get()) g->SetEnabled(on);
    // The group turns the others off first, so listeners see one toggle on.
    if (on) {
        if (ToggleGroup* group = group_.Get()) group->NotifyToggleOn(*this);
    }
    if (notify) onValueChanged_.Invoke(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    if (graphic != nullptr) graphic->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
    group_ = group;
    if (group != nullptr) {
        group->Register(*this);
        // A toggle that joins while on wins over the member that was on before.
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    ToggleGroup* group = group_.Get();
    // The lit member of a group can't be clicked off unless the group allows it.
    if (isOn_ && group != nullptr && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
    if (ToggleGroup* group = group_.Get()) group->Unregister(*this);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const auto& t : toggles_) {
        if (Toggle* toggle = t.Get(); toggle && toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::Register(Toggle& toggle) {
    for (const auto& t : toggles_) {
        if (t.Get() == &toggle) return;
    }
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // References whose toggle is gone are dropped in the same sweep.
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.Get() == nullptr || t.Get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    auto members = toggles_;  // listeners may change the group
    for (const auto& t : members) {
        Toggle* other = t.Get();
        if (other != nullptr && other != &toggle) other->SetIsOn(false);
    }
}

}  // namespace engine::ui
