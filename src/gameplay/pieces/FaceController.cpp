/*
 * Shows one face at a time on a game piece and changes it as the piece is hit, released, frozen or
 * left idle. Awake spawns the catalogue's faces as children, files them by expression value and
 * listens to the piece. Every switch goes through ChangeFace, which hides all children, shows the
 * wanted one and restarts the idle wait. Timed expressions show a face, wait, then return to
 * Normal. The two waits have separate cancellation sources, and IsAlive blocks changes while the
 * piece is frozen or once the controller is destroyed.
 */
#include "gameplay/pieces/FaceController.hpp"

#include <string>

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/components/Renderer.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel {

std::string_view FacialExpressionName(FacialExpression expression) {
    switch (expression) {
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
    return "Unknown";
}

std::string_view FaceCatalog::GetPrefab(FacialExpression type) const {
    // The first entry of a type wins, and a type with no entry gives an empty view.
    for (const FaceData& face : faces_) {
        if (face.Type == type) return face.Prefab;
    }
    return {};
}

engine::SpriteRenderer* FaceElement::Sprite() {
    if (!cashedSprite_) cashedSprite_ = GetComponent<engine::SpriteRenderer>();
    return cashedSprite_.Get();
}

// ---- Creation and destruction -----------------------------------------------------------------------------------

void FaceController::Awake() {
    // Without a catalogue the controller stays inert: nothing is spawned or subscribed, and
    // ChangeFace, StartTimed and OnDestroy return at the same check.
    if (!HasCatalog()) return;
    IsAlive = true;
    // A parent assigned beforehand is kept; the search upwards is only the fallback.
    if (!ParentGamePiece) ParentGamePiece = GetComponentInParent<GamePiece>();
    const std::optional<engine::Color> color = OpaqueFaceColor();
    for (const FaceData& face : FaceCatalog->Faces()) {
        const auto slot = static_cast<std::size_t>(face.Type);
        // A type beyond the slot array or an entry without a prefab is skipped. Its slot stays
        // empty, and ChangeFace later warns about it instead of showing it.
        if (slot >= faces_.size() || face.Prefab.empty()) continue;
        engine::GameObject& object = SpawnFacePrefab(face.Prefab);
        if (color) Tint(object, *color);
        // If the catalogue lists a type twice, the later object takes the slot; the earlier one
        // remains a child and is kept hidden by ClearFaces.
        faces_[slot] = &object;
    }
    ClearFaces();
    if (GamePiece* piece = ParentGamePiece.Get()) {
        // The listeners capture this, so their handles are kept as members and reset in OnDestroy;
        // otherwise the piece could call into a destroyed controller.
        onFastCollision_ = piece->FastCollisionAction.AddListener([this] { OnFastCollisionAction(); });
        onFastHit_ = piece->FastHitAnotherGamePieceAction.AddListener([this] { OnFastHitAnotherGamePieceAction(); });
        onFreeze_ = piece->FreezeAction.AddListener([this] { HideFaces(); });
        onUnfreeze_ = piece->UnfreezeAction.AddListener([this] { ShowFaces(); });
        // A piece made frozen shows its face only once it thaws.
        if (piece->IsFrozen()) IsAlive = false;
    }
    // For a piece that starts frozen this stops at the IsAlive check, so all faces stay hidden
    // until ShowFaces runs.
    ChangeFace(FacialExpression::Normal);
}

void FaceController::OnDestroy() {
    if (!HasCatalog()) return;
    IsAlive = false;
    // Ends both pending waits, so neither goes on to change a face on a controller that is being
    // torn down.
    if (ctx_) ctx_->Cancel();
    if (idleFaceCtx_) idleFaceCtx_->Cancel();
    onFastCollision_.Reset();
    onFastHit_.Reset();
    onFreeze_.Reset();
    onUnfreeze_.Reset();
}

engine::GameObject& FaceController::SpawnFacePrefab(std::string_view prefab) {
    engine::GameObject& face = GetSceneManager().Instantiate(prefab, &GetTransform());
    // A face draws just over its piece: its parts keep their order among themselves, above the piece's sprite.
    const GamePiece* piece = ParentGamePiece.Get();
    const auto* pieceSprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (pieceSprite) {
        // The piece's order is added to each part's own: parts at 1 and 2 on a piece at 12 end up
        // at 13 and 14. It is an offset, so it must be applied just once per spawned face.
        for (auto* part : face.GetComponentsInChildren<engine::Renderer>(true))
            part->SetSortingOrder(part->SortingOrder() + pieceSprite->SortingOrder());
    }
    return face;
}

// ---- Colour -----------------------------------------------------------------------------------------------------

std::optional<engine::Color> FaceController::OpaqueFaceColor() const {
    GamePiece* piece = ParentGamePiece.Get();
    if (!piece) return std::nullopt;
    // Faces are never see-through, whatever alpha the template gave the colour.
    piece->SetFaceColor(piece->FaceColor().WithAlpha(1.0f));
    // The opaque colour is written back to the piece before it is read here, so piece and faces
    // agree. With no piece there is no colour, and callers leave the tint alone.
    return piece->FaceColor();
}

void FaceController::Tint(engine::GameObject& face, engine::Color color) {
    // Only parts carrying a FaceElement take the colour; other sprites of the face keep theirs.
    for (auto* element : face.GetComponentsInChildren<FaceElement>(true)) {
        if (auto* sprite = element->Sprite()) sprite->SetColor(color);
    }
}

void FaceController::SetFaceColor() {
    const std::optional<engine::Color> color = OpaqueFaceColor();
    if (!color) return;
    engine::Transform& t = GetTransform();
    // Walks all children, not just the visible face, so a later change of expression already has
    // the new colour.
    for (int i = 0; i < t.ChildCount(); ++i) Tint(t.GetChild(i).GetGameObject(), *color);
}

// ---- Showing one face -------------------------------------------------------------------------------------------

engine::GameObject* FaceController::FaceObject(FacialExpression expression) const {
    const auto slot = static_cast<std::size_t>(expression);
    // Null covers both an expression outside the array and a slot that holds no object.
    return slot < faces_.size() ? faces_[slot].Get() : nullptr;
}

void FaceController::ClearFaces() {
    engine::Transform& t = GetTransform();
    // Switches off every direct child, not only the spawned faces, so anything that must stay
    // visible cannot be parented here.
    for (int i = 0; i < t.ChildCount(); ++i) t.GetChild(i).GetGameObject().SetActive(false);
}

void FaceController::ActivateFace(FacialExpression expression) {
    if (engine::GameObject* face = FaceObject(expression)) face->SetActive(true);
}

void FaceController::ChangeFace(FacialExpression expression) {
    if (!HasCatalog()) return;
    // Checked before any state changes: on a missing face the current one stays up and its idle
    // wait keeps running.
    if (!FaceObject(expression)) {
        engine::Log::Warning("Missing facial expression: '" + std::string(FacialExpressionName(expression)) + "'");
        return;
    }
    // While frozen or destroyed, a request is dropped, not stored; ShowFaces starts again from
    // Normal.
    if (!IsAlive) return;
    CurrentFacialExpression = expression;
    ClearFaces();
    ActivateFace(expression);
    // Each successful change starts the idle wait afresh, and the idle change itself comes back
    // through here, which keeps the idle cycle going.
    ResetIdleFace();
}

void FaceController::ResetIdleFace() {
    if (idleFaceCtx_) idleFaceCtx_->Cancel();
    // Linked to the destroy token, so the wait also ends with the component and not only through
    // an explicit cancel.
    idleFaceCtx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    IdleFace(idleFaceCtx_->Token()).Forget();
}

engine::Task<> FaceController::IdleFace(engine::CancellationToken token) {
    // A new random wait is drawn for each round, so pieces do not switch faces in step.
    const double wait = engine::Random::Global().Range(IdleDurationMinMax.x, IdleDurationMinMax.y);
    co_await engine::Delay(wait, engine::Clock::Scaled, token);
    // Normal and Normal2 alternate; any other expression still showing when the wait ends goes to
    // Normal.
    ChangeFace(CurrentFacialExpression == FacialExpression::Normal ? FacialExpression::Normal2
                                                                   : FacialExpression::Normal);
}

// ---- Timed expressions ------------------------------------------------------------------------------------------

void FaceController::StartTimed(FacialExpression expression, double seconds) {
    if (!HasCatalog()) return;
    // Without this an older wait would cut a newer expression short: with two 2-second faces
    // started at 0 s and 1 s, the first would bring Normal back at 2 s instead of 3 s.
    if (ctx_) ctx_->Cancel();
    ctx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    UpdateFace(expression, seconds, ctx_->Token()).Forget();
}

engine::Task<> FaceController::UpdateFace(FacialExpression expression, double delay, engine::CancellationToken token) {
    ChangeFace(expression);
    // A newer expression cancels this wait and takes over; no return to Normal then.
    co_await engine::Delay(delay, engine::Clock::Scaled, token);
    ChangeFace(FacialExpression::Normal);
}

void FaceController::OnFastCollisionAction() {
    StartTimed(FacialExpression::Angry, kAngryDuration);
}

void FaceController::OnFastHitAnotherGamePieceAction() {
    // Going through StartTimed, even for Normal, also cancels the wait of a timed face such as
    // Angry and replaces that face.
    StartTimed(FacialExpression::Normal, kGenericDuration);
}

void FaceController::OnReleaseAction() {
    StartTimed(FacialExpression::Happy, kReleaseDuration);
}

// ---- Frozen -----------------------------------------------------------------------------------------------------

void FaceController::HideFaces() {
    // Pending waits are left running, but their ChangeFace calls stop at this flag. An idle wait
    // that ends now starts no new one, so the cycle rests until ShowFaces.
    IsAlive = false;
    ClearFaces();
}

void FaceController::ShowFaces() {
    // Must come before ChangeFace, which would otherwise refuse; that call also restarts the idle
    // cycle.
    IsAlive = true;
    ChangeFace(FacialExpression::Normal);
}

}  // namespace vorel
