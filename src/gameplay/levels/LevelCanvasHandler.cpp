/*
 * Listens on two channels with different lifetimes: the signal bus, for the end of the run, only
 * while enabled, and the level handler's events from Initialize until destruction. The level
 * events replace or hide the header, while the end of the run fades the layer itself. Each header
 * is a new panel that is told to disappear when its turn ends. Injection has to come before
 * OnEnable for the bus to be heard, and Initialize before a fade can find its canvas and group.
 */
#include "gameplay/levels/LevelCanvasHandler.hpp"

#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/levels/ILevelHandler.hpp"
#include "gameplay/levels/IMiniGameHandler.hpp"
#include "gameplay/levels/LevelBase.hpp"
#include "gameplay/levels/LevelHeaderText.hpp"
#include "gameplay/levels/MiniGameBase.hpp"

namespace vorel {

void LevelCanvasHandler::InjectFrom(engine::di::Container& container) {
    Construct(container.Bus(), *container.Resolve<BaseLevelPanel::Factory>());
}

void LevelCanvasHandler::Construct(engine::di::SignalBus& signalBus, BaseLevelPanel::Factory& factory) {
    signalBus_ = &signalBus;
    factory_ = &factory;
}

void LevelCanvasHandler::OnEnable() {
    if (!signalBus_) return;  // not made in a game scene
    onGameState_ = signalBus_->Subscribe<GameStateSignal>([this](const GameStateSignal& s) { OnGameStateChanged(s); });
}

void LevelCanvasHandler::OnDisable() {
    onGameState_.End();
}

// The listeners capture this, so they are dropped here and not in OnDisable: a layer that is only
// disabled still follows its level's events.
void LevelCanvasHandler::OnDestroy() {
    onLevelStart_.Reset();
    onMiniGameStart_.Reset();
    onLevelComplete_.Reset();
    fade_.Kill();
    levelHandler_ = nullptr;
}

void LevelCanvasHandler::Initialize(ILevelHandler& levelHandler) {
    levelHandler_ = &levelHandler;
    canvas_ = GetComponent<engine::ui::Canvas>();
    canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    // Without a canvas on this object its own transform stands in, so the first child still
    // becomes the safe area. With no child the safe area stays unset and new panels are left
    // without a parent.
    engine::Transform& own = canvas_ ? canvas_->GetTransform() : GetTransform();
    if (own.ChildCount() > 0) safeArea_ = own.GetChild(0);
    onLevelStart_ = levelHandler.OnLevelStart().AddListener(
        [this](int number, ILevelHandler& handler) { OnLevelStart(number, handler); });
    onMiniGameStart_ = levelHandler.OnMiniGameStart().AddListener(
        [this](int index, IMiniGameHandler& handler) { OnMiniGameStart(index, handler); });
    onLevelComplete_ = levelHandler.OnLevelComplete().AddListener(
        [this](int number, ILevelHandler& handler, bool isFail) { OnLevelComplete(number, handler, isFail); });
    headerLater_ = ShowLevelHeaderLater(this, DestroyToken());
}

// The destroy token ends the wait when the component goes, which is what lets the coroutine use
// the raw self pointer after it.
engine::Task<> LevelCanvasHandler::ShowLevelHeaderLater(LevelCanvasHandler* self, engine::CancellationToken ct) {
    // Real time: a paused game (time scale 0) still shows its level's header.
    co_await engine::Delay(kHeaderDelaySeconds, engine::Clock::Realtime, ct);
    // The level is looked up after the delay, so whatever the handler holds at that moment decides
    // the text.
    const LevelBase* level = self->levelHandler_ ? self->levelHandler_->Level() : nullptr;
    if (level) self->TryShowHeaderText(level->HeaderText());
}

void LevelCanvasHandler::OnGameStateChanged(const GameStateSignal& signal) {
    if (signal.GameState == GameState::Won || signal.GameState == GameState::Failed) Disappear();
}

void LevelCanvasHandler::OnLevelStart(int /*levelNumber*/, ILevelHandler& /*levelHandler*/) {}

void LevelCanvasHandler::OnMiniGameStart(int /*miniGameIndex*/, IMiniGameHandler& miniGameHandler) {
    // Hiding comes first because showing overwrites header_; in the other order the old header
    // could no longer be reached, and the new one would be hidden at once. A mini-game without a
    // header text therefore leaves the layer with none.
    TryHideHeaderText();
    if (const MiniGameBase* miniGame = miniGameHandler.MiniGame()) TryShowHeaderText(miniGame->HeaderText());
}

void LevelCanvasHandler::OnLevelComplete(int /*levelNumber*/, ILevelHandler& /*levelHandler*/, bool /*isFail*/) {
    TryHideHeaderText();
}

void LevelCanvasHandler::TryShowHeaderText(const std::string& headerText) {
    if (headerText.empty()) return;
    LevelHeaderText* header = Create<LevelHeaderText>(textHeadPrefab);
    if (!header) return;
    // Held as a Ref, so once the panel is destroyed TryHideHeaderText finds null and does nothing.
    header_ = *header;
    header->SetAppearPosition(kHeaderPosition);
    header->SetTextValue(headerText);
    header->Appear().Forget();
}

void LevelCanvasHandler::TryHideHeaderText() {
    if (LevelHeaderText* header = header_.Get()) header->Disappear().Forget();
}

BaseLevelPanel* LevelCanvasHandler::CreatePanel(const std::string& templateName, engine::ui::Canvas* canvas) {
    if (!factory_ || templateName.empty()) return nullptr;
    std::shared_ptr<BaseLevelPanel> made = factory_->Create(templateName);
    engine::Transform* parent = canvas ? &canvas->GetTransform() : safeArea_.Get();
    engine::Transform& transform = made->GetTransform();
    if (parent) transform.SetParent(parent, /*worldPositionStays=*/false);
    transform.SetAsLastSibling();
    return made.get();
}

void LevelCanvasHandler::Discard(BaseLevelPanel& panel) {
    engine::Destroy(panel.GetGameObject());
}

void LevelCanvasHandler::Disappear() {
    // Off once transparent.
    FadeTo(0.0f, false);
}

void LevelCanvasHandler::Appear() {
    // On as soon as the fade starts.
    FadeTo(1.0f, true);
}

void LevelCanvasHandler::FadeTo(float alpha, bool isEnabled) {
    // An unfinished fade must not run on beside the new one. If Appear comes 0.1 s into a
    // Disappear, the old tween would otherwise keep pulling alpha down and switch the canvas off
    // at 0.25 s, in the middle of the appearance.
    fade_.Kill();
    engine::ui::CanvasGroup* group = canvasGroup_.Get();
    // With no group there is no alpha to animate, so the state changes at once.
    if (!group) {
        SetCanvasState(isEnabled);
        return;
    }
    // The tween's callback goes through a Ref and not through this, so it does nothing if the
    // component is gone by the time it fires.
    engine::Ref<LevelCanvasHandler> self(*this);
    auto setState = [self, isEnabled] {
        if (LevelCanvasHandler* handler = self.Get()) handler->SetCanvasState(isEnabled);
    };
    fade_ = engine::ui::DOFade(*group, alpha, kFadeSeconds);
    if (isEnabled) {
        fade_.OnStart(setState);
    } else {
        fade_.OnComplete(setState);
    }
}

void LevelCanvasHandler::SetCanvasState(bool isEnabled) {
    // Canvas and group are tested separately, since a layer may have either one without the other.
    if (engine::ui::Canvas* canvas = canvas_.Get()) canvas->SetEnabled(isEnabled);
    if (engine::ui::CanvasGroup* group = canvasGroup_.Get()) {
        group->SetBlocksRaycasts(isEnabled);
        group->SetInteractable(isEnabled);
    }
}

}  // namespace vorel
