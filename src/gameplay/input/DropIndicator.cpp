/*
 * Draws a vertical guide line from the held piece down to whatever lies below it. A finger press
 * moves State from Hidden to Cooldown, the end of the wait moves it to Shown, finger updates then
 * redraw the line, and a lift returns it to Hidden. With the DropLineIndicator setting on, a
 * second routine forces Shown every frame, with or without a finger. Each routine has its own
 * token source, so hiding the line ends the cool-down but not the per-frame loop.
 */
#include "gameplay/input/DropIndicator.hpp"

#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::DropIndicator)

namespace vorel {

void DropIndicator::Construct(GameManager& gameManager, GameDataSO& gameData, engine::di::SignalBus& signalBus,
                              GameArea& gameArea, engine::Input& input, engine::Physics2D& physics) {
    gameManager_ = gameManager;
    gameData_ = &gameData;
    signalBus_ = &signalBus;
    gameArea_ = &gameArea;
    input_ = &input;
    physics_ = &physics;
}

engine::LineRenderer* DropIndicator::Line() const {
    return GetComponent<engine::LineRenderer>();
}

void DropIndicator::Start() {
    if (input_) {
        onDown_ = input_->OnFingerDown([this](const engine::Finger&) { StartCooldown(); });
        onUp_ = input_->OnFingerUp([this](const engine::Finger&) { HideIndicator(); });
        onUpdate_ = input_->OnFingerUpdate([this](const engine::Finger&) { ShowIndicator(); });
    }
    if (signalBus_) {
        onSpawned_ = signalBus_->Subscribe<PieceSpawnedForPlayerSignal>(
            [this](const PieceSpawnedForPlayerSignal& s) { UpdateIndicatorColor(s); });
        onState_ = signalBus_->Subscribe<GameStateSignal>([this](const GameStateSignal& s) { OnGameStateChange(s); });
    }
    // The setting is read once, here. The HideIndicator below does not stop the loop, whose next
    // pass sets Shown again.
    if (gameData_ && gameData_->GameSettings().Data().DropLineIndicator) {
        UpdateIndicatorAsync(ctxSourceUpdateIndicator_.Token()).Forget();
    }
    HideIndicator();
}

// The callbacks and both routines use this object, so all of them are ended before it goes away.
void DropIndicator::OnDestroy() {
    onDown_ = {};
    onUp_ = {};
    onUpdate_ = {};
    onSpawned_.End();
    onState_.End();
    ctxSource_.Cancel();
    ctxSourceUpdateIndicator_.Cancel();
}

void DropIndicator::StartCooldown() {
    if (State != DropIndicatorState::Hidden) return;
    // A cancelled source stays cancelled, and HideIndicator has already cancelled the previous one
    // by now, so each press needs a fresh source.
    ctxSource_ = engine::CancellationTokenSource();
    CooldownAsync(ctxSource_.Token()).Forget();
}

// On cancellation State is left alone, because HideIndicator, which cancels on a lift, sets Hidden
// itself. Any other error has no such caller, so that branch hides the line to let the next press
// start again.
engine::Task<> DropIndicator::CooldownAsync(engine::CancellationToken ct) {
    State = DropIndicatorState::Cooldown;
    try {
        co_await engine::Delay(kHoldCooldown, engine::Clock::Scaled, ct);
    } catch (const engine::OperationCanceled&) {
        // A lift within the cool-down: the line stays hidden.
        co_return;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("DropIndicator: ") + error.what());
        HideIndicator();
        co_return;
    }
    State = DropIndicatorState::Shown;
    ShowIndicator();
}

engine::Task<> DropIndicator::UpdateIndicatorAsync(engine::CancellationToken ct) {
    for (;;) {
        State = DropIndicatorState::Shown;
        ShowIndicator();
        co_await engine::Yield(engine::FramePoint::EndOfFrame, ct);
    }
}

// Does nothing unless State is Shown, so finger updates during the cool-down draw no line. A
// released piece or a ray that hits nothing leaves the last points as they are.
void DropIndicator::ShowIndicator() {
    if (State != DropIndicatorState::Shown || !gameManager_) return;
    GamePiece* held = gameManager_->SpawnedGamePiece.Get();
    engine::Physics2D* physics = physics_;
    engine::LineRenderer* line = Line();
    if (!held || held->IsReleased || !physics || !line || !gameArea_) return;
    const engine::Vector3 top = held->GetTransform().Position();
    engine::QueryFilter filter;
    filter.layerMask = LayerMask;
    // The ray takes its x from the piece but its height from the game area. For a piece at (1.2,
    // 8) and a hit object centred at (1.6, 2.5), the line runs from (1.2, 8) to (1.2, 2.5): it
    // stays vertical even when the object is off to one side.
    const engine::RaycastHit2D hit =
        physics->Raycast({top.x, gameArea_->GetVerticalArea().y}, {0, -1}, kRayLength, filter);
    if (!hit || !hit.transform) return;
    // To the centre of the object below, not to its surface.
    line->SetPoints({{top.x, top.y}, {top.x, hit.transform->Position().y}});
}

void DropIndicator::HideIndicator() {
    // Two equal points collapse the line to nothing while the renderer's enabled flag stays with
    // OnGameStateChange.
    if (engine::LineRenderer* line = Line()) line->SetPoints({{0, 0}, {0, 0}});
    ctxSource_.Cancel();
    State = DropIndicatorState::Hidden;
}

// A cool-down still running is not cancelled; it ends in the same Shown state.
void DropIndicator::ShowIndicatorWithoutCooldown() {
    State = DropIndicatorState::Shown;
    ShowIndicator();
}

void DropIndicator::UpdateIndicatorColor(const PieceSpawnedForPlayerSignal& signal) {
    engine::LineRenderer* line = Line();
    if (!line || !signal.GamePiece) return;
    engine::Color color = signal.GamePiece->PieceColor();
    color.a = line->GetColor().a;  // the line keeps its own transparency
    line->SetColor(color);
}

// Only the renderer is switched, not State or the points, so the line can reappear when play
// resumes.
void DropIndicator::OnGameStateChange(const GameStateSignal& signal) {
    if (engine::LineRenderer* line = Line()) line->SetEnabled(signal.GameState == GameState::Playing);
}

}  // namespace vorel
