/*
 * Carries out panel requests without knowing the panel classes: the header's templates pass an
 * address as the class key, and the cast stored in classes_ turns a BasePanel back into the wanted
 * type. Show looks through the lists in handlers_ first, creates a panel when none is found,
 * applies its shown behaviour and then starts its appearance. Creation puts the panel on the list
 * of its type, and the ChangeUIStateSignal handler takes it off again, so Initialize must have run
 * for the lists to follow disappearances. Hiding only starts a disappearance and leaves the list
 * to that handler.
 */
#include "ui/panels/PanelService.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/panels/BasePanel.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"

namespace vorel {

PanelService::PanelService() = default;

// Both are kept as plain pointers, so the bus and the scene manager must outlive the service.
PanelService::PanelService(engine::di::SignalBus& signalBus, engine::SceneManager& scenes)
    : signalBus_(&signalBus), scenes_(&scenes) {}

PanelService::~PanelService() = default;

void PanelService::Initialize() {
    // A second call keeps the subscription already running instead of adding another.
    if (!signalBus_ || subscription_.IsActive()) return;
    // The handler captures a bare this, so the subscription must not outlive the service.
    subscription_ = signalBus_->Subscribe<ChangeUIStateSignal>(
        [this](const ChangeUIStateSignal& signal) { OnChangeUIState(signal); });
}

void PanelService::Dispose() {
    subscription_.End();
}

// ---- Registry of classes ------------------------------------------------------------------------

void PanelService::RegisterErased(ClassKey key, std::string name, std::string fullName, std::string templateName,
                                  Cast cast) {
    // Names are unique: another class registered under the same name takes it over, so a name
    // never means two classes at once (a test's stand-in replaces the game's popup).
    std::erase_if(classes_, [&](const auto& entry) { return entry.first != key && entry.second.name == name; });
    // The name is moved away here, so the erase above, which compares against it, has to come
    // first.
    classes_[key] = PanelClass{std::move(name), std::move(fullName), std::move(templateName), cast};
}

bool PanelService::HasPanelTemplate(std::string_view className) const {
    return std::any_of(classes_.begin(), classes_.end(), [className](const auto& entry) {
        // A class registered with an empty template name is known by name but counts as having no
        // template.
        return (entry.second.name == className || entry.second.fullName == className) &&
               !entry.second.templateName.empty();
    });
}

// ---- Show, create, find, hide ---------------------------------------------------------------------

void* PanelService::ShowErased(ClassKey key, std::string_view name, const PanelData* data) {
    // Recorded before the outcome is known, so WasShown is also true for a request that yielded no
    // panel.
    Record("Show", name);
    void* found = GetErased(key);
    // data reaches only a panel made here; one found on the lists keeps the data it was made with.
    if (!found) found = CreateErased(key, name, data);
    if (!found) return nullptr;
    // found holds the address of the T as a void pointer, which must not be turned straight into a
    // BasePanel pointer: the two addresses can differ. The base pointer is therefore looked up
    // separately.
    BasePanel* panel = FindPanel(key);
    if (!panel) return nullptr;
    if (panel->State() == UIState::IsAppearing || panel->State() == UIState::IsVisible) return found;
    const PanelData effective = panel->PanelData();
    // Has to run before Appear. The new panel is already on its list, and it escapes an Only
    // behaviour just because it is not yet IsVisible.
    HandleShownBehavior(effective);
    panel->Appear(effective.Delay, effective.Duration).Forget();
    return found;
}

BasePanel* PanelService::Show(std::string_view className) {
    return ShowNamed(className, nullptr);
}

BasePanel* PanelService::Show(std::string_view className, const PanelData& data) {
    return ShowNamed(className, &data);
}

PanelService::ClassKey PanelService::KeyOf(std::string_view className) const {
    const auto entry = std::find_if(classes_.begin(), classes_.end(), [className](const auto& e) {
        return e.second.name == className || e.second.fullName == className;
    });
    // Null can serve as "no such class" because each registered key is the address of a real
    // object.
    return entry == classes_.end() ? nullptr : entry->first;
}

BasePanel* PanelService::ShowNamed(std::string_view className, const PanelData* data) {
    // An unknown name goes the way of an unregistered class: recorded, logged, nothing shown.
    const ClassKey key = KeyOf(className);
    // The short registered name is used whichever form was asked for: "vorel::WinPopup" is
    // recorded as "Show WinPopup", the text WasShown looks for.
    const std::string_view name = key ? std::string_view(classes_.at(key).name) : className;
    // The void pointer only answers yes or no here. With a null key ShowErased finds no class and
    // returns null, so FindPanel is not reached.
    return ShowErased(key, name, data) ? FindPanel(key) : nullptr;
}

bool PanelService::IsVisible(std::string_view className) const {
    const ClassKey key = KeyOf(className);
    return key && IsVisibleErased(key);
}

void* PanelService::CreateErased(ClassKey key, std::string_view name, const PanelData* data) {
    const auto entry = classes_.find(key);
    std::string templateName;
    // A Prefab in the data wins over the template registered for the class.
    if (data && !data->Prefab.empty()) {
        templateName = data->Prefab;
    } else if (entry != classes_.end()) {
        templateName = entry->second.templateName;
    }
    // Even with a Prefab in the data the class must be registered, since the type check below
    // needs its cast.
    if (entry == classes_.end() || templateName.empty()) {
        // Also for a class that is only named so far: a menu that never comes must be seen in the log.
        engine::Log::Error("Prefab is null or not found for type " + std::string(name));
        return nullptr;
    }
    if (!scenes_ || !scenes_->HasTemplate(templateName)) {
        engine::Log::Error("Prefab is null or not found for type " + std::string(name));
        return nullptr;
    }

    // Injection (the scene manager's hook, from the top container) and the panel's one-time
    // set-up run inside Instantiate, before the override is set and before it is parented.
    engine::GameObject& object = scenes_->Instantiate(templateName);
    BasePanel* panel = object.GetComponent<BasePanel>();
    // The cast is a dynamic_cast to the registered class, so a template holding some other panel
    // gives null and the fresh object is destroyed before it reaches a list or canvas.
    void* typed = panel ? entry->second.cast(panel) : nullptr;
    if (!typed) {
        engine::Log::Error("PanelService: template " + templateName + " holds no panel of type " + std::string(name));
        engine::DestroyImmediate(object);
        return nullptr;
    }
    // A bus set by injection is kept; otherwise the panel gets the service's own, the one
    // OnChangeUIState listens to.
    if (!panel->SignalBus()) panel->SetSignalBus(signalBus_);
    // Must be set before the effective data is read below, which decides the canvas, and before
    // AddList reads the panel type.
    if (data) panel->OverridePanelData = *data;

    const PanelData effective = panel->PanelData();
    engine::ui::Canvas* canvas = effective.Canvas.Get();
    if (!canvas && !effective.CanvasID.empty()) {
        for (engine::ui::Canvas* candidate : scenes_->FindObjectsOfType<engine::ui::Canvas>(true)) {
            // The first canvas with a matching identifier is taken, should several share it.
            if (candidate->Identifier() == effective.CanvasID) {
                canvas = candidate;
                break;
            }
        }
        if (!canvas) {
            // The main scene makes all four canvases; a scene without them still gets a place to draw.
            engine::Log::Warning("PanelService: no canvas \"" + effective.CanvasID + "\"; one is made for " +
                                 std::string(name));
            canvas = &engine::ui::CreateCanvas(object.GetScene(), effective.CanvasID);
        }
    }
    // With neither a canvas nor an identifier in the data, the panel stays where Instantiate put
    // it.
    if (canvas) {
        object.GetTransform().SetParent(&canvas->GetTransform(), false);
        object.GetTransform().SetAsLastSibling();
    }
    AddList(*panel);
    return typed;
}

// Lists are walked in the order their types were first used, each from its newest panel back. With
// popups A then B on the first list and a menu C on the second, all of them a T, the answer is B.
// An object of a class derived from T matches too.
void* PanelService::GetErased(ClassKey key) const {
    const auto entry = classes_.find(key);
    if (entry == classes_.end()) return nullptr;
    for (const Handler& handler : handlers_) {
        for (auto it = handler.actives.rbegin(); it != handler.actives.rend(); ++it) {
            // A panel whose scene went without it disappearing is skipped, not answered.
            BasePanel* panel = it->Get();
            if (!panel) continue;
            if (void* typed = entry->second.cast(panel)) return typed;
        }
    }
    return nullptr;
}

// Must walk in the same order as GetErased, or Show would hand out one panel and start the
// appearance of another.
BasePanel* PanelService::FindPanel(ClassKey key) const {
    const auto entry = classes_.find(key);
    if (entry == classes_.end()) return nullptr;
    for (const Handler& handler : handlers_) {
        for (auto it = handler.actives.rbegin(); it != handler.actives.rend(); ++it) {
            BasePanel* panel = it->Get();
            if (panel && entry->second.cast(panel)) return panel;
        }
    }
    return nullptr;
}

bool PanelService::IsVisibleErased(ClassKey key) const {
    const BasePanel* panel = FindPanel(key);
    return panel && panel->State() == UIState::IsVisible;
}

void PanelService::HideErased(ClassKey key, std::string_view name, std::string_view fullName,
                              std::optional<float> delay, std::optional<float> duration) {
    Record("Hide", name);
    BasePanel* panel = FindPanel(key);
    // A panel that has begun to disappear is already off its list, so hiding it a second time ends
    // here with the error line.
    if (!panel) {
        engine::Log::Error("Panel prefab can not be found! " + std::string(fullName));
        return;
    }
    // The state is not looked at, so a panel still appearing is sent away as well.
    panel->Disappear(delay, duration).Forget();
}

void PanelService::HideAll(bool forceHide) {
    Record(forceHide ? "HideAll forced" : "HideAll", {});
    // A copy: a hide may register a panel of a new type (its hook shows one).
    std::vector<PanelType> types;
    for (const Handler& handler : handlers_) types.push_back(handler.type);
    // A type first registered during these hides is not in the copy, so its panels stay.
    for (PanelType type : types) HideList(type, forceHide);
}

void PanelService::HideAllMenu(bool forceHide) {
    Record(forceHide ? "HideAllMenu forced" : "HideAllMenu", {});
    HideList(PanelType::Menu, forceHide);
}

void PanelService::HideList(PanelType type, bool forceHide) {
    const auto handler =
        std::find_if(handlers_.begin(), handlers_.end(), [type](const Handler& h) { return h.type == type; });
    if (handler == handlers_.end()) return;
    // Each disappearance unregisters its panel through the signal while the copy is walked.
    const std::vector<engine::Ref<BasePanel>> copy = handler->actives;
    for (const engine::Ref<BasePanel>& ref : copy) {
        BasePanel* panel = ref.Get();
        // An earlier hide in this loop may have destroyed a later panel of the copy.
        if (!panel) continue;
        // Without force, panels that are still appearing or were created but not shown are left
        // alone; force includes them.
        if (forceHide || panel->State() == UIState::IsVisible) panel->Disappear().Forget();
    }
}

void PanelService::HandleShownBehavior(const PanelData& data) {
    // No behaviour given means the same as Additive.
    if (!data.PanelBehavior || *data.PanelBehavior == PanelBehavior::Additive) return;
    // An enum can hold a number outside its named values; such a one throws before any panel has
    // been hidden.
    if (*data.PanelBehavior != PanelBehavior::Only) {
        throw std::out_of_range("PanelService: unknown PanelBehavior " +
                                std::to_string(static_cast<int>(*data.PanelBehavior)));
    }
    const PanelType type = data.PanelType.value_or(PanelType::Menu);
    const auto handler =
        std::find_if(handlers_.begin(), handlers_.end(), [type](const Handler& h) { return h.type == type; });
    if (handler == handlers_.end()) return;
    // Panels still appearing are left to finish.
    const std::vector<engine::Ref<BasePanel>> copy = handler->actives;
    for (const engine::Ref<BasePanel>& ref : copy) {
        BasePanel* panel = ref.Get();
        if (panel && panel->State() == UIState::IsVisible) panel->Disappear().Forget();
    }
}

// ---- Registry of live panels ----------------------------------------------------------------------

bool PanelService::AddList(BasePanel& panel) {
    const PanelData data = panel.PanelData();
    if (!data.PanelType) return false;
    auto handler = std::find_if(handlers_.begin(), handlers_.end(),
                                [&data](const Handler& h) { return h.type == *data.PanelType; });
    if (handler == handlers_.end()) {
        handlers_.push_back(Handler{*data.PanelType, {}});
        // push_back may move the vector's storage, so the iterator is taken anew.
        handler = std::prev(handlers_.end());
    }
    // Panels whose scene went without them disappearing would only pile up.
    std::erase_if(handler->actives, [](const engine::Ref<BasePanel>& ref) { return !ref; });
    // Duplicates are not looked for: add a panel once, because RemoveList erases a single entry.
    handler->actives.emplace_back(&panel);
    return true;
}

bool PanelService::RemoveList(BasePanel& panel) {
    // The list is chosen by the type the panel reports now, so its type must stay the same from
    // AddList until this call.
    const PanelData data = panel.PanelData();
    if (!data.PanelType) return false;
    const auto handler = std::find_if(handlers_.begin(), handlers_.end(),
                                      [&data](const Handler& h) { return h.type == *data.PanelType; });
    if (handler == handlers_.end()) return false;
    const auto it = std::find_if(handler->actives.begin(), handler->actives.end(),
                                 [&panel](const engine::Ref<BasePanel>& ref) { return ref.Get() == &panel; });
    if (it != handler->actives.end()) handler->actives.erase(it);
    // True means the type has a list, even when the panel was not on it.
    return true;
}

void PanelService::OnChangeUIState(const ChangeUIStateSignal& signal) {
    // The other states change nothing here, as a panel is listed at creation and not when it
    // appears.
    if (signal.State == UIState::IsDisappearing && signal.Panel) RemoveList(*signal.Panel);
}

std::vector<BasePanel*> PanelService::Actives(PanelType type) const {
    std::vector<BasePanel*> result;
    for (const Handler& handler : handlers_) {
        if (handler.type != type) continue;
        for (const engine::Ref<BasePanel>& ref : handler.actives) {
            // Empty references are skipped, so the result can be shorter than the list.
            if (BasePanel* panel = ref.Get()) result.push_back(panel);
        }
    }
    return result;
}

// ---- Record -------------------------------------------------------------------------------------

void PanelService::Record(std::string_view what, std::string_view panel) {
    std::string request(what);
    if (!panel.empty()) request += " " + std::string(panel);
    engine::Log::Debug("PanelService: " + request);
    // Dropping half at once keeps the costly erase at the front rare: at 1024 entries 512 go, the
    // new one makes 513, and the next trim is 511 requests away.
    if (requests_.size() >= kRequestLogLimit) {
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<std::ptrdiff_t>(kRequestLogLimit / 2));
    }
    requests_.push_back(std::move(request));
}

bool PanelService::WasRequested(std::string_view what, std::string_view panel) const {
    // Must be put together exactly as Record does it, since whole strings are compared.
    const std::string request = std::string(what) + " " + std::string(panel);
    return std::find(requests_.begin(), requests_.end(), request) != requests_.end();
}

}  // namespace vorel
