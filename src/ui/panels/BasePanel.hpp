#pragma once
// BasePanel: a UI element brought on screen and taken off it by an asynchronous
// appear and disappear sequence over its child panels and its extensions. Every
// state change is published on its reactive property and as ChangeUIStateSignal.
// A completed disappearance destroys the panel: each panel is used once.

#include <optional>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "ui/panels/IPanelExtension.hpp"
#include "ui/panels/PanelData.hpp"
#include "ui/panels/UIState.hpp"

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

namespace vorel {

// The base of menus, popups, feedback messages and every other panel.
class BasePanel : public engine::Component, public IInjectable {
public:
    // ---- set on the template ---------------------------------------------------------------
    // Child panels; they appear and disappear with this one (not awaited).
    std::vector<engine::Ref<BasePanel>> panels;
    // Extensions elsewhere in the tree; those on this object are found by themselves.
    std::vector<engine::Ref<IPanelExtension>> extensions;
    bool centerOnCamera = false;
    // Set by the panel service right after creation.
    std::optional<vorel::PanelData> OverridePanelData;

    ~BasePanel() override;

    // The class defaults overridden by OverridePanelData; computed at every call.
    vorel::PanelData PanelData() const;
    virtual vorel::PanelData DefaultPanelData() const;
    void DebugPanelData() const;

    bool IsInitialized() const { return isInitialized_; }
    engine::ui::Canvas* GetCanvas() const { return canvas_.Get(); }
    engine::ui::CanvasGroup* GetCanvasGroup() const { return canvasGroup_.Get(); }
    engine::ui::RectTransform* GetRectTransform() const { return rectTransform_.Get(); }
    const std::vector<engine::Ref<BasePanel>>& Panels() const { return childPanels_; }
    const std::vector<engine::Ref<IPanelExtension>>& Extensions() const { return extensions_; }

    UIState State() const { return uiState_; }
    // Publishes the state: reactive property (always notified), then ChangeUIStateSignal when declared.
    void SetState(UIState state);
    engine::ReactiveProperty<UIState>& OnUIStateChanged() { return onUIStateChanged_; }

    // Each completes with its sequence and ends cancelled when a newer sequence or
    // the panel's destruction cancels it. Callers that do not await call Forget().
    engine::Task<> Appear();
    engine::Task<> Appear(float duration);
    engine::Task<> AppearDelayed(float delay);
    engine::Task<> Appear(std::optional<float> delay, std::optional<float> duration);
    engine::Task<> Disappear();
    engine::Task<> Disappear(float duration);
    engine::Task<> DisappearDelayed(float delay);
    engine::Task<> Disappear(std::optional<float> delay, std::optional<float> duration);

    void SetActive(bool active);
    void SetInteractable(bool interactable);
    void SetCanvasState(bool enabled);
    void SetBlocksRaycasts(bool blocks);
    // Cancels the running sequence, if any.
    void CancelCurrentSequence();

    // Takes the bus of the outermost container: it outlives the scene-level
    // containers, and panels on the main canvases outlive the game scene.
    // Subclasses that need services override this and call the base first.
    void InjectFrom(engine::di::Container& container) override;
    engine::di::SignalBus* SignalBus() const { return signalBus_; }
    void SetSignalBus(engine::di::SignalBus* bus) { signalBus_ = bus; }

protected:
    BasePanel();

    virtual void Initialize() {}
    virtual void PreAppear() {}
    virtual void PostAppear() {}
    virtual void PreDisappear() {}
    virtual void PostDisappear() {}

    // Creation: the one-time set-up. Subclasses that override call the base.
    void Awake() override;
    // Destruction: cancels the running sequence. Subclasses that override call the base.
    void OnDestroy() override;

private:
    void InternalInitialize();
    bool AllExtensionsAre(UIState state) const;
    static engine::Task<> AppearAsync(BasePanel* self, std::optional<float> delay, std::optional<float> duration,
                                      engine::CancellationToken ct);
    static engine::Task<> DisappearAsync(BasePanel* self, std::optional<float> delay, std::optional<float> duration,
                                         engine::CancellationToken ct);
    static engine::Task<> WaitForExtensions(BasePanel* self, UIState state, engine::CancellationToken ct);

    bool isInitialized_ = false;
    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<engine::ui::RectTransform> rectTransform_;
    std::vector<engine::Ref<BasePanel>> childPanels_;
    std::vector<engine::Ref<IPanelExtension>> extensions_;
    engine::di::SignalBus* signalBus_ = nullptr;
    UIState uiState_ = UIState::IsInvisible;
    engine::ReactiveProperty<UIState> onUIStateChanged_{UIState::IsInvisible};
    std::optional<engine::CancellationTokenSource> cts_;
};

}  // namespace vorel
