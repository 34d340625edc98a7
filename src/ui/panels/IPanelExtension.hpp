#pragma once
// IPanelExtension: an animation component that a panel drives and waits for
// while it appears and disappears.

#include <optional>

#include "ui/panels/UIState.hpp"

namespace engine::ui {
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace vorel {

class BasePanel;

// What a panel relies on: Initialize once with the panel; Appear puts the
// extension into IsAppearing at once and IsVisible when its animation ends,
// Disappear likewise with IsDisappearing and IsInvisible. An absent delay or
// duration means the extension's own value.
class IPanelExtension {
public:
    virtual ~IPanelExtension() = default;

    // The owning panel; null before Initialize (or when none was found).
    virtual BasePanel* Panel() const = 0;
    virtual engine::ui::CanvasGroup* GetCanvasGroup() const = 0;
    virtual engine::ui::RectTransform* GetRectTransform() const = 0;
    // Identity of the extension component; its animations carry it as their identifier.
    virtual int InstanceID() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual UIState State() const = 0;
    virtual float AppearDuration() const = 0;
    virtual float DisappearDuration() const = 0;
    virtual float AppearDelay() const = 0;
    virtual float DisappearDelay() const = 0;

    virtual void Initialize(BasePanel* panel) = 0;
    virtual void Appear(std::optional<float> delay, std::optional<float> duration) = 0;
    virtual void Disappear(std::optional<float> delay, std::optional<float> duration) = 0;
};

}  // namespace vorel
