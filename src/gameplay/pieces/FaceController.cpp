#include "gameplay/pieces/FaceController.hpp"

#include <string>

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::FaceController)

namespace vorel {

namespace {

const char* ExpressionName(FacialExpression e) {
    switch (e) {
        case FacialExpression::Normal:
            return "Normal";
        case FacialExpression::Happy:
            return "Happy";
        case FacialExpression::Angry:
            return "Angry";
        case FacialExpression::Boring:
            return "Boring";
        case FacialExpression::Scary:
            return "Scary";
        case FacialExpression::Sad:
            return "Sad";
        case FacialExpression::Shock:
            return "Shock";
        case FacialExpression::Normal2:
            return "Normal2";
    }
    return "?";
}

}  // namespace

const FaceData* FaceCatalog::Get(FacialExpression type) const {
    for (const FaceData& f : Faces) {
        if (f.Type == type) return &f;
    }
    return nullptr;
}

void FaceController::Construct(engine::di::SignalBus& signalBus) {
    signalBus_ = &signalBus;
}

void FaceController::Awake() {
    if (Catalog.Faces.empty()) return;
    IsAlive = true;
    piece_ = GetComponentInParent<GamePiece>();
    if (GamePiece* piece = piece_.Get()) {
        onFastCollision_ = piece->FastCollisionAction.AddListener([this] { OnFastCollisionAction(); });
        onFastHit_ = piece->FastHitAnotherGamePieceAction.AddListener([this] { OnFastHitAnotherGamePieceAction(); });
        onFreeze_ = piece->FreezeAction.AddListener([this] { HideFaces(); });
        onUnfreeze_ = piece->UnfreezeAction.AddListener([this] { ShowFaces(); });
        if (piece->IsFrozen()) IsAlive = false;
    }
    if (signalBus_ && signalBus_->IsDeclared<PieceCreatedByMergeSignal>()) {
        onPieceCreated_ = signalBus_->Subscribe<PieceCreatedByMergeSignal>(
            [this](const PieceCreatedByMergeSignal& s) { OnPieceCreated(s); });
    }
    if (IsAlive) {
        ChangeFace(FacialExpression::Normal);
    } else {
        HideFaces();
    }
}

void FaceController::OnDestroy() {
    IsAlive = false;
    if (ctx_) ctx_->Cancel();
    if (idleFaceCtx_) idleFaceCtx_->Cancel();
    onPieceCreated_.End();
    onFastCollision_.Reset();
    onFastHit_.Reset();
    onFreeze_.Reset();
    onUnfreeze_.Reset();
}

void FaceController::ChangeFace(FacialExpression expression) {
    const FaceData* face = Catalog.Get(expression);
    if (!face) {
        engine::Log::Warning(std::string("Missing facial expression: '") + ExpressionName(expression) + "'");
        return;
    }
    if (!IsAlive) return;
    CurrentFacialExpression = expression;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSprite(face->Sprite);
        sprite->SetEnabled(true);
    }
    // Idle ticks only between the neutral faces: a timed expression keeps its whole
    // time and hands back to Normal itself.
    if (expression == FacialExpression::Normal || expression == FacialExpression::Normal2) {
        ResetIdleFace();
    } else if (idleFaceCtx_) {
        idleFaceCtx_->Cancel();
    }
}

void FaceController::ResetIdleFace() {
    if (idleFaceCtx_) idleFaceCtx_->Cancel();
    idleFaceCtx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    IdleFaceAsync(idleFaceCtx_->Token()).Forget();
}

engine::Task<> FaceController::IdleFaceAsync(engine::CancellationToken token) {
    // A blink is short; an open-eyed spell lasts a random while.
    const bool blinking = CurrentFacialExpression == FacialExpression::Normal2;
    const double wait =
        blinking ? kBlinkDuration : engine::Random::Global().Range(IdleDurationMinMax.x, IdleDurationMinMax.y);
    co_await engine::Delay(wait, engine::Clock::Scaled, token);
    ChangeFace(CurrentFacialExpression == FacialExpression::Normal ? FacialExpression::Normal2
                                                                   : FacialExpression::Normal);
}

void FaceController::StartTimed(FacialExpression expression, float seconds) {
    if (Catalog.Faces.empty()) return;
    if (ctx_) ctx_->Cancel();
    ctx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    UpdateFaceAsync(expression, seconds, ctx_->Token()).Forget();
}

engine::Task<> FaceController::UpdateFaceAsync(FacialExpression expression, float seconds,
                                               engine::CancellationToken token) {
    ChangeFace(expression);
    // A newer expression cancels this wait and takes over; no return to Normal then.
    co_await engine::Delay(seconds, engine::Clock::Scaled, token);
    ChangeFace(FacialExpression::Normal);
}

void FaceController::OnFastCollisionAction() {
    StartTimed(FacialExpression::Angry, kAngryDuration);
}

void FaceController::OnFastHitAnotherGamePieceAction() {
    StartTimed(FacialExpression::Normal, kGenericDuration);
}

void FaceController::OnReleaseAction() {
    StartTimed(FacialExpression::Happy, kReleaseDuration);
}

void FaceController::OnPieceCreated(const PieceCreatedByMergeSignal& signal) {
    if (signal.CreatedPiece && signal.CreatedPiece.Get() == piece_.Get()) OnReleaseAction();
}

void FaceController::HideFaces() {
    IsAlive = false;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(false);
}

void FaceController::ShowFaces() {
    IsAlive = true;
    ChangeFace(FacialExpression::Normal);
}

}  // namespace vorel
