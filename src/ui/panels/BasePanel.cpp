/*
 * Runs a panel's life: Awake collects its components, children and extensions once, Appear and
 * Disappear drive them, and the end of a disappearance destroys the object. The shorter overloads
 * end in the one with two optionals, which cancels the running sequence, puts a new token source
 * into cts_ and starts a static coroutine with its token. That coroutine publishes the first
 * state, starts children and extensions, polls the extensions until they have arrived and then
 * publishes the final state. Awake has to run before a sequence, since the lists and component
 * references are empty until then.
 */
#include "ui/panels/BasePanel.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"

namespace vorel {

BasePanel::BasePanel() : cts_(std::in_place) {}

BasePanel::~BasePanel() = default;

vorel::PanelData BasePanel::PanelData() const {
    return DefaultPanelData().OverrideWith(OverridePanelData);
}

vorel::PanelData BasePanel::DefaultPanelData() const {
    vorel::PanelData data;
    data.CanvasID = "MainSceneCanvas";
    data.PanelType = PanelType::None;
    data.PanelBehavior = PanelBehavior::Additive;
    return data;
}

void BasePanel::DebugPanelData() const {
    PanelData().PrintConsole();
}

void BasePanel::InjectFrom(engine::di::Container& container) {
    // The outermost scope that sees the panels' signal: the main scene's, which outlives the game
    // scene a panel may be made in (the framework scope above it does not know the signal).
    engine::di::Container* scope = &container;
    while (scope->Parent() && scope->Parent()->Bus().IsDeclared<ChangeUIStateSignal>()) scope = scope->Parent();
    // A borrowed pointer, used at each state change, so the chosen container has to outlive the
    // panel unless SetSignalBus replaces it.
    signalBus_ = &scope->Bus();
}

void BasePanel::Awake() {
    InternalInitialize();
}

void BasePanel::OnDestroy() {
    CancelCurrentSequence();
    cts_.reset();
}

void BasePanel::InternalInitialize() {
    if (isInitialized_) return;
    canvas_ = GetComponent<engine::ui::Canvas>();
    canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    rectTransform_ = GetComponent<engine::ui::RectTransform>();
    // The sequences work on this copy; changing panels after the set-up has no effect on them.
    childPanels_ = panels;
    extensions_.clear();
    for (IPanelExtension* own : GetComponents<IPanelExtension>()) extensions_.emplace_back(own);
    // An extension both on this object and in the list is driven twice, as configured.
    for (const engine::Ref<IPanelExtension>& listed : extensions) extensions_.push_back(listed);
    for (const engine::Ref<IPanelExtension>& extension : extensions_) {
        if (IPanelExtension* e = extension.Get()) e->Initialize(this);
    }
    // Centred before the Initialize hook, so a subclass can still move the panel there.
    if (centerOnCamera && rectTransform_) rectTransform_->SetAnchoredPosition({0.0f, 0.0f});
    Initialize();
    // Set last: IsInitialized() still answers false while the extensions and the subclass hook are
    // being set up.
    isInitialized_ = true;
}

void BasePanel::SetState(UIState state) {
    // Stored before anyone is told, so a subscriber that calls State() reads the new value.
    uiState_ = state;
    onUIStateChanged_.SetValueAndForceNotify(state);
    if (signalBus_) signalBus_->TryFire(ChangeUIStateSignal{state, this});
}

void BasePanel::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

void BasePanel::SetInteractable(bool interactable) {
    if (auto* group = canvasGroup_.Get()) group->SetInteractable(interactable);
}

void BasePanel::SetCanvasState(bool enabled) {
    if (auto* canvas = canvas_.Get()) canvas->SetEnabled(enabled);
}

void BasePanel::SetBlocksRaycasts(bool blocks) {
    if (auto* group = canvasGroup_.Get()) group->SetBlocksRaycasts(blocks);
}

// Cancels the source and then drops it, so a second call finds nothing to do. The coroutine holds
// its own token and ends at its next check or wait.
void BasePanel::CancelCurrentSequence() {
    if (cts_ && !cts_->IsCancellationRequested()) {
        cts_->Cancel();
        cts_.reset();
    }
}

// ---- Sequences ---------------------------------------------------------------------------------

engine::Task<> BasePanel::Appear() {
    return Appear(std::nullopt, std::nullopt);
}
engine::Task<> BasePanel::Appear(float duration) {
    return Appear(std::nullopt, duration);
}
engine::Task<> BasePanel::AppearDelayed(float delay) {
    return Appear(delay, std::nullopt);
}
engine::Task<> BasePanel::Appear(std::optional<float> delay, std::optional<float> duration) {
    // Stops a disappearance that is still running before it reaches its last step, so the panel
    // stays instead of being destroyed.
    CancelCurrentSequence();
    cts_.emplace();
    return AppearAsync(this, delay, duration, cts_->Token());
}

engine::Task<> BasePanel::Disappear() {
    return Disappear(std::nullopt, std::nullopt);
}
engine::Task<> BasePanel::Disappear(float duration) {
    return Disappear(std::nullopt, duration);
}
engine::Task<> BasePanel::DisappearDelayed(float delay) {
    return Disappear(delay, std::nullopt);
}
engine::Task<> BasePanel::Disappear(std::optional<float> delay, std::optional<float> duration) {
    CancelCurrentSequence();
    cts_.emplace();
    return DisappearAsync(this, delay, duration, cts_->Token());
}

// True when there are no extensions or only destroyed ones, so such a sequence finishes at its
// first check. With one extension in IsVisible and another in IsAppearing, a wait for IsVisible
// goes on.
bool BasePanel::AllExtensionsAre(UIState state) const {
    for (const engine::Ref<IPanelExtension>& extension : extensions_) {
        // A destroyed extension animates nothing any more; waiting for it would never end.
        const IPanelExtension* e = extension.Get();
        if (e && e->State() != state) return false;
    }
    return true;
}

engine::Task<> BasePanel::WaitForExtensions(BasePanel* self, UIState state, engine::CancellationToken ct) {
    // The first check is at the next update step, never within the call that started the sequence.
    co_await engine::Yield(engine::FramePoint::Update, ct);
    co_await engine::WaitUntil([self, state] { return self->AllExtensionsAre(state); }, engine::FramePoint::Update, ct);
}

engine::Task<> BasePanel::AppearAsync(BasePanel* self, std::optional<float> delay, std::optional<float> duration,
                                      engine::CancellationToken ct) {
    // Switched on first, so PreAppear and the subscribers of IsAppearing already find the panel
    // active.
    self->SetActive(true);
    self->SetCanvasState(true);
    self->SetBlocksRaycasts(true);
    self->PreAppear();
    self->SetState(UIState::IsAppearing);
    // A subscriber of the state may have started another sequence or destroyed the panel.
    ct.ThrowIfCancellationRequested();
    // Children and extensions get the same values, so a delay of 0.5 is handed down unchanged and
    // does not add up from level to level.
    for (const engine::Ref<BasePanel>& child : std::vector<engine::Ref<BasePanel>>(self->childPanels_)) {
        if (BasePanel* c = child.Get()) c->Appear(delay, duration).Forget();
    }
    for (const engine::Ref<IPanelExtension>& extension : self->extensions_) {
        if (IPanelExtension* e = extension.Get()) e->Appear(delay, duration);
    }
    // Covers this panel's own extensions only: a child with a slower animation may still be in
    // IsAppearing when this panel becomes IsVisible.
    co_await WaitForExtensions(self, UIState::IsVisible, ct);
    self->SetState(UIState::IsVisible);
    // If a subscriber of IsVisible has just started a disappearance, PostAppear must not run after
    // it.
    ct.ThrowIfCancellationRequested();
    self->PostAppear();
}

engine::Task<> BasePanel::DisappearAsync(BasePanel* self, std::optional<float> delay, std::optional<float> duration,
                                         engine::CancellationToken ct) {
    self->PreDisappear();
    self->SetState(UIState::IsDisappearing);
    ct.ThrowIfCancellationRequested();
    // Each child runs its own complete sequence, which ends by destroying the child's object as
    // well.
    for (const engine::Ref<BasePanel>& child : std::vector<engine::Ref<BasePanel>>(self->childPanels_)) {
        if (BasePanel* c = child.Get()) c->Disappear(delay, duration).Forget();
    }
    for (const engine::Ref<IPanelExtension>& extension : self->extensions_) {
        if (IPanelExtension* e = extension.Get()) e->Disappear(delay, duration);
    }
    co_await WaitForExtensions(self, UIState::IsInvisible, ct);
    self->SetState(UIState::IsInvisible);
    ct.ThrowIfCancellationRequested();
    self->PostDisappear();
    // PostDisappear may already have destroyed the panel; the remaining steps are then skipped.
    if (self->IsDestroyed()) co_return;
    self->SetBlocksRaycasts(false);
    self->SetCanvasState(false);
    self->SetActive(false);
    engine::Destroy(self->GetGameObject());
}

}  // namespace vorel
