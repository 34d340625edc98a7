/*
 * Turns pointer events into sounds, haptics, a log line, analytics and events for subscribers. A
 * click first asks CanClick: a refused one can give its own sound and haptic but goes no further,
 * while an accepted one gives feedback, is reported and then raises the click event. Feedback goes
 * through virtual methods, so a subclass can change it in one place. Construct supplies the
 * services and canvas components, and the methods that use them do nothing until then.
 */
#include "ui/buttons/BaseButton.hpp"

#include "core/haptics/IHapticService.hpp"
#include "core/sound/ISoundService.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "ui/buttons/ButtonAnalytics.hpp"

namespace vorel {

// The services are kept as plain pointers and not owned, so they must outlive the button.
void BaseButton::Construct(ISoundService& soundService, IHapticService& hapticService) {
    soundService_ = &soundService;
    hapticService_ = &hapticService;
    canvas_ = GetComponent<engine::ui::Canvas>();
    canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
}

void BaseButton::InjectFrom(engine::di::Container& container) {
    container.Inject(*this);
}

std::string BaseButton::Description() const {
    if (!settings_.description.empty()) return settings_.description;
    std::string name = ClassName();
    // The last "::" counts, and + 2 steps over both colons: "vorel::PlayButton" has it at 5, so
    // the name starts at 7, "PlayButton".
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void BaseButton::OnPointerClick(engine::ui::PointerEventData&) {
    if (!CanClick()) {
        if (settings_.playNonInteractableSound.enable && settings_.soundEnable) {
            PlaySound(settings_.playNonInteractableSound.clipName);
        }
        if (settings_.playNonInteractableHaptic.enable && settings_.hapticEnable) {
            TriggerHaptic(settings_.playNonInteractableHaptic.hapticPresetType);
        }
        return;
    }
    if (settings_.playClickSound.enable && settings_.soundEnable) PlaySound(settings_.playClickSound.clipName);
    if (settings_.playClickHaptic.enable && settings_.hapticEnable) {
        TriggerHaptic(settings_.playClickHaptic.hapticPresetType);
    }
    if (settings_.logEvent) LogEvent();
    if (settings_.sendEvent && !settings_.placement.empty()) ButtonAnalytics::TrackClick(settings_.placement);
    // Raised last, so the feedback and reports above are done before a subscriber acts on the
    // click, for example by changing this button.
    onPointerClickEvent_.Invoke();
}

// Press and release sounds are fixed names; the clip names and the master switch do not apply to them.
void BaseButton::OnPointerDown(engine::ui::PointerEventData&) {
    if (settings_.playDownSound.enable) PlaySound(kDownSound);
    onPointerDownEvent_.Invoke();
}

void BaseButton::OnPointerUp(engine::ui::PointerEventData&) {
    if (settings_.playUpSound.enable) PlaySound(kUpSound);
    onPointerUpEvent_.Invoke();
}

engine::ui::Button* BaseButton::EngineButton() const {
    // Looked up on first use, so this also works before Construct. An object with no engine button
    // is searched again at each call.
    if (!button_) button_ = GetComponent<engine::ui::Button>();
    return button_.Get();
}

// Reads the button's own flag alone, so it can be true while a canvas group lock makes CanClick
// false.
bool BaseButton::IsInteractable() const {
    auto* button = EngineButton();
    return button == nullptr || button->Interactable();
}

bool BaseButton::CanClick() const {
    auto* button = EngineButton();
    // A panel locks its buttons through its canvas group while it animates; that counts as not interactable.
    return button == nullptr || button->IsInteractable();
}

void BaseButton::SetInteractable(bool interactable) {
    if (auto* button = EngineButton()) button->SetInteractable(interactable);
}

void BaseButton::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void BaseButton::SetCanvasState(bool enabled) {
    if (auto* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
}

void BaseButton::SetCanvasInteractable(bool interactable) {
    if (auto* group = canvasGroup_.Get()) group->SetInteractable(interactable);
}

void BaseButton::SetBlocksRaycasts(bool blocks) {
    if (auto* group = canvasGroup_.Get()) group->SetBlocksRaycasts(blocks);
}

// OnPointerClick is not run, so CanClick is not asked and a subclass's click override does not
// take part.
void BaseButton::Trigger() {
    onPointerClickEvent_.Invoke();
}

void BaseButton::PlaySound(std::string_view clipName) {
    if (soundService_) soundService_->Play(clipName);
}

void BaseButton::TriggerHaptic(HapticPresetType presetType) {
    if (hapticService_) hapticService_->PlayHaptic(presetType);
}

void BaseButton::LogEvent() {
    engine::Log::Info(std::string(kClickLogPrefix) + Description());
}

engine::ui::Canvas* BaseButton::GetCanvas() const {
    return canvas_.Get();
}
engine::ui::CanvasGroup* BaseButton::GetCanvasGroup() const {
    return canvasGroup_.Get();
}

}  // namespace vorel
