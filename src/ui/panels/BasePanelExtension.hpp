#pragma once
// BasePanelExtension: the scene-component base of every panel extension; keeps
// the owner, the own canvas group and rect transform, and the state that only
// the extension itself changes.

#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/IPanelExtension.hpp"
#include "ui/panels/UIState.hpp"

namespace vorel {

// Base of the fade, scale, rect-size and mask extensions.
class BasePanelExtension : public engine::Component, public IPanelExtension {
public:
    BasePanel* Panel() const override;
    engine::ui::CanvasGroup* GetCanvasGroup() const override;
    engine::ui::RectTransform* GetRectTransform() const override;
    int InstanceID() const override { return GetInstanceID(); }
    bool IsInitialized() const override { return isInitialized_; }
    UIState State() const override { return uiState_; }

    // Each kind answers its own serialised values.
    float AppearDelay() const override = 0;
    float DisappearDelay() const override = 0;
    float AppearDuration() const override = 0;
    float DisappearDuration() const override = 0;
    virtual void SetAppearDelay(float seconds) = 0;
    virtual void SetDisappearDelay(float seconds) = 0;
    virtual void SetAppearDuration(float seconds) = 0;
    virtual void SetDisappearDuration(float seconds) = 0;

    void Initialize(BasePanel* panel) override = 0;
    void Appear(std::optional<float> delay, std::optional<float> duration) override = 0;
    void Disappear(std::optional<float> delay, std::optional<float> duration) override = 0;

protected:
    BasePanelExtension() = default;

    // Steps shared by every kind's Initialize: the owner (the given panel, else
    // the nearest panel on this object or its parents), the canvas group and the
    // rect transform of this object.
    void BindOwner(BasePanel* panel);
    // Ends the one-time set-up in the given state.
    void MarkInitialized(UIState state);
    void SetState(UIState state) { uiState_ = state; }

private:
    engine::Ref<BasePanel> panel_;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    bool isInitialized_ = false;
    UIState uiState_ = UIState::IsInvisible;
};

}  // namespace vorel
