#pragma once
// FaceController: the face drawn on a piece. Shows one expression at a time on
// the sprite beside it: Normal, with a short blink (Normal2) now and then;
// Happy for a moment when a merge made this piece; Angry for a moment when
// another piece hits it fast. Hidden while the piece is frozen.

#include <optional>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class GamePiece;
struct PieceCreatedByMergeSignal;

enum class FacialExpression {
    Normal = 0,
    Happy = 1,
    Angry = 2,
    Boring = 3,
    Scary = 4,
    Sad = 5,
    Shock = 6,
    Normal2 = 7
};

// One expression's picture.
struct FaceData {
    FacialExpression Type = FacialExpression::Normal;
    engine::Sprite Sprite;
};

// The expressions a piece template can show.
struct FaceCatalog {
    std::vector<FaceData> Faces;
    // The first entry of that type; null when the catalogue lacks it.
    const FaceData* Get(FacialExpression type) const;
};

class FaceController final : public engine::Component, public Injectable<FaceController> {
public:
    static constexpr float kGenericDuration = 1.0f;
    static constexpr float kAngryDuration = 0.5f;
    static constexpr float kReleaseDuration = 1.0f;
    // How long the eyes stay shut in a blink.
    static constexpr float kBlinkDuration = 0.15f;

    void Construct(engine::di::SignalBus& signalBus);

    // Set on the template; empty: no face, no timers.
    FaceCatalog Catalog;
    engine::Vector2 IdleDurationMinMax{0.5f, 3.0f};
    bool IsAlive = false;
    FacialExpression CurrentFacialExpression = FacialExpression::Normal;

    void ChangeFace(FacialExpression expression);
    void ShowFaces();
    void HideFaces();
    void OnFastCollisionAction();
    void OnFastHitAnotherGamePieceAction();
    void OnReleaseAction();

protected:
    // A template's tree is whole (catalogue set, injected) when it wakes, before the merge that made it
    // fires its signal.
    void Awake() override;
    void OnDestroy() override;

private:
    void ResetIdleFace();
    void StartTimed(FacialExpression expression, float seconds);
    engine::Task<> IdleFaceAsync(engine::CancellationToken token);
    engine::Task<> UpdateFaceAsync(FacialExpression expression, float seconds, engine::CancellationToken token);
    void OnPieceCreated(const PieceCreatedByMergeSignal& signal);

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::Ref<GamePiece> piece_;
    std::optional<engine::CancellationTokenSource> ctx_;
    std::optional<engine::CancellationTokenSource> idleFaceCtx_;
    engine::di::Subscription onPieceCreated_;
    engine::HookHandle onFastCollision_, onFastHit_, onFreeze_, onUnfreeze_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::FaceController)
