#pragma once
// BaseButton: the game's button behaviour beside an engine Button on the same
// object: click, press and release sounds and haptics, the click log, the
// "button_clicked" analytics event, and the three pointer events that the
// concrete buttons and templates attach their actions to.

#include <string>

#include "core/injection/Injectable.hpp"
#include "core/haptics/HapticPresetType.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/UiEvent.hpp"
#include "ui/buttons/ButtonHapticData.hpp"
#include "ui/buttons/ButtonSoundData.hpp"

namespace engine::ui {
class Button;
class Canvas;
class CanvasGroup;
}  // namespace engine::ui

namespace vorel {

class ISoundService;
class IHapticService;

// Abstract base of every button of the game's UI.
class BaseButton : public engine::Component,
                   public IInjectable,
                   public engine::ui::IPointerClickHandler,
                   public engine::ui::IPointerDownHandler,
                   public engine::ui::IPointerUpHandler {
public:
    static constexpr std::string_view kDownSound = "ButtonDown";
    static constexpr std::string_view kUpSound = "ButtonUp";
    static constexpr std::string_view kClickLogPrefix = "Button clicked: ";

    // What a template configures; set after creating the button.
    struct Settings {
        std::string description;  // name in the click log; empty: the class name
        bool soundEnable = true;  // master switch of the click and non-interactable sounds
        ButtonSoundData playDownSound;
        ButtonSoundData playClickSound;
        ButtonSoundData playUpSound;
        ButtonSoundData playNonInteractableSound;
        bool hapticEnable = true;
        ButtonHapticData playClickHaptic{true, HapticPresetType::Selection};
        ButtonHapticData playNonInteractableHaptic;
        bool sendEvent = false;  // send "button_clicked" (only with a placement)
        std::string placement;   // its "button_id"
        bool logEvent = true;
    };

    // Injection entry: the services, and the canvas and canvas group of this object.
    void Construct(ISoundService& soundService, IHapticService& hapticService);
    // Subclasses that take more services override this and call it first.
    void InjectFrom(engine::di::Container& container) override;

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    engine::ui::UiEvent<>& OnPointerClickEvent() { return onPointerClickEvent_; }
    engine::ui::UiEvent<>& OnPointerDownEvent() { return onPointerDownEvent_; }
    engine::ui::UiEvent<>& OnPointerUpEvent() { return onPointerUpEvent_; }

    // The description when set, else the class name without its namespace.
    std::string Description() const;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerDown(engine::ui::PointerEventData& eventData) override;
    void OnPointerUp(engine::ui::PointerEventData& eventData) override;

    // The engine button's interactable flag (true when there is no engine button).
    bool IsInteractable() const;
    virtual void SetInteractable(bool interactable);
    // The button's object.
    virtual void SetActive(bool active);
    // Each does nothing when the component is missing.
    void SetCanvasState(bool enabled);
    void SetCanvasInteractable(bool interactable);
    void SetBlocksRaycasts(bool blocks);
    // Raises the click event alone: no sound, haptic, log or analytics.
    void Trigger();

    virtual void PlaySound(std::string_view clipName);
    virtual void TriggerHaptic(HapticPresetType presetType);
    virtual void LogEvent();

    ISoundService* SoundService() const { return soundService_; }
    IHapticService* HapticService() const { return hapticService_; }
    engine::ui::Canvas* GetCanvas() const;
    engine::ui::CanvasGroup* GetCanvasGroup() const;

protected:
    BaseButton() = default;

    // Whether a click now counts as a click: the button's own flag and the canvas groups above it.
    bool CanClick() const;
    engine::ui::Button* EngineButton() const;

private:
    Settings settings_;
    engine::ui::UiEvent<> onPointerClickEvent_;
    engine::ui::UiEvent<> onPointerDownEvent_;
    engine::ui::UiEvent<> onPointerUpEvent_;
    ISoundService* soundService_ = nullptr;
    IHapticService* hapticService_ = nullptr;
    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    mutable engine::Ref<engine::ui::Button> button_;  // looked up again once destroyed
};

}  // namespace vorel
