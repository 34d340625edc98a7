#pragma once
// VorelPopup: the base of the framework's own popups (beside the game's panels). Shown, its
// content grows from nothing with an overshoot and its dimming background fades in to the alpha
// the template gave it; Close destroys it at once (no disappearing). Subclasses set up their
// content in Init, run once on the popup's first frame.
//
// Closing from one of its own buttons is safe inside the click: the popup is marked closed, its
// routines end and its objects leave the scene within the call, while their memory stays until the
// frame ends; click listeners added through OnClick are not called once the popup is closed, and a
// second Close does nothing.

#include <functional>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "framework/popups/VorelPopupTemplate.hpp"

namespace engine {
class Time;
namespace di {
class SignalBus;
}
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace vorel {

class VorelPopup : public engine::Component, public IInjectable {
public:
    // What the handler passes to Show.
    static constexpr float kShowDuration = 0.25f;
    static constexpr float kFadeDuration = 0.2f;
    // The content's scale just before its animation starts.
    static constexpr float kHiddenScale = 0.001f;
    static constexpr float kHalfPi = 1.5707964f;
    static constexpr float kBackOvershoot = 1.70158f;

    // Makes a popup from a template; served by VorelPopupFactory.
    class Factory {
    public:
        virtual ~Factory() = default;
        // The new popup, filled by the framework scope; null (logged) when the template has none.
        virtual VorelPopup* Create(const VorelPopupTemplate& popupTemplate) = 0;
    };

    // ---- set on the template ---------------------------------------------------------------
    // Dims the screen behind the popup; may be empty.
    engine::Ref<engine::ui::Image> background;
    // The object scaled in; empty: the popup's own object.
    engine::Ref<engine::GameObject> popupContent;

    // The framework scope's bus, and the frame clock the animations count.
    void Construct(engine::di::SignalBus& signalBus, engine::Time& time);
    // Subclasses that need more services override this and call the base first.
    void InjectFrom(engine::di::Container& container) override;

    // Starts the appear animations: the content's scale over animationDuration seconds and the
    // background's fade over kFadeDuration.
    void Show(float animationDuration);
    // Fires VorelPopupOnCloseSignal, stops the animations and destroys the popup's object now.
    void Close();
    bool IsClosed() const { return closed_; }
    // The background's alpha; its red, green and blue stay.
    void OnFadeUpdate(float newAlpha);
    // Listens to the button's click until the popup closes or goes.
    void OnClick(engine::ui::Button& button, std::function<void()> listener);

    static float EaseOutSine(float start, float end, float value);
    static float EaseOutBack(float start, float end, float value);

protected:
    VorelPopup() = default;
    virtual void Init() = 0;
    void Start() override;

private:
    engine::Transform& Content();
    static engine::Task<> ScaleAsync(VorelPopup* self, engine::Vector3 from, engine::Vector3 to, float duration);
    static engine::Task<> FadeAsync(VorelPopup* self, float from, float to, float duration);

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::Time* time_ = nullptr;
    bool closed_ = false;
    std::vector<engine::HookHandle> clickListeners_;
    // Owned: resetting a routine ends it where it waits.
    engine::Task<> scaling_;
    engine::Task<> fading_;
};

}  // namespace vorel
