/*
 * Counts finger taps that land on one piece, grows it at each tap and makes it die at the last.
 * The constructor subscribes to finger-down events, and HandleTap does the rest: it tests the hit,
 * counts it, then starts either a growth tween or the death. The piece and the camera are held by
 * reference handles and looked up at each tap, so a tap after either has gone is ignored.
 */
#include "gameplay/obstacles/ExplosionBehaviour.hpp"

#include "engine/input/Finger.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/tween/Tween.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel {

namespace {

constexpr std::string_view kGamePieceTag = "GamePiece";

}  // namespace

ExplosionBehaviour::ExplosionBehaviour(engine::Input& input, engine::Camera& camera, const engine::Physics2D& physics,
                                       engine::LayerMask layerMask, int requiredTapCount, float scaleMultiplier,
                                       float initialScale, GamePiece& gamePiece)
    : physics_(physics),
      camera_(camera),
      layerMask_(layerMask),
      requiredTapCount_(requiredTapCount),
      scaleMultiplier_(scaleMultiplier),
      initialScale_(initialScale),
      targetGamePiece_(gamePiece) {
    onFingerDown_ = input.OnFingerDown([this](const engine::Finger& finger) { HandleTap(finger); });
}

ExplosionBehaviour::~ExplosionBehaviour() {
    // The growth tween works on a bare transform pointer, so it must not run on past this object.
    grow_.Kill();
}

void ExplosionBehaviour::HandleTap(const engine::Finger& finger) {
    GamePiece* piece = targetGamePiece_.Get();
    const engine::Camera* camera = camera_.Get();
    if (!piece || !camera || !piece->IsAlive) return;
    // The collider under the finger: the piece's trigger counts as the piece.
    const engine::Vector2 point = camera->ScreenToWorldPoint(finger.ScreenPosition);
    bool onPiece = false;
    for (engine::Collider2D* collider : physics_.OverlapPoint(point, {layerMask_, /*hitTriggers*/ true})) {
        // Comparing with the target keeps a tap on another overlapping piece from counting, and
        // the flag makes several colliders of the same piece count as one tap.
        if (collider->CompareTag(kGamePieceTag) && collider->GetComponent<GamePiece>() == piece) onPiece = true;
    }
    if (!onPiece) return;
    ++currentTapCount_;
    // Finishes a growth still running, so quick taps do not leave two tweens setting the scale.
    grow_.Complete();
    engine::Transform* t = &piece->GetTransform();
    if (currentTapCount_ >= requiredTapCount_) {
        // Listening stops before the death begins, so taps during it are not counted.
        onFingerDown_.Reset();
        const engine::Vector3 at = t->Position();
        piece->Die({at.x, at.y}, /*isInstant*/ false, /*isMove*/ true).Forget();
        return;
    }
    // Worked out from the tap count, not from the current scale, so the steps stay even. With an
    // initial scale of 1, a multiplier of 0.1 and 3 taps required, the first two taps give 1.1 and
    // 1.2 and the third bursts the piece.
    const float scale = initialScale_ + scaleMultiplier_ * static_cast<float>(currentTapCount_);
    grow_ = engine::tween::To([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); },
                              engine::Vector3{scale, scale, scale}, kGrowDuration);
    grow_.SetTarget(*piece);
}

}  // namespace vorel
