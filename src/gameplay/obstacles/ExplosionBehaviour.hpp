#pragma once
// ExplosionBehaviour: a piece that bursts after a number of taps on it. Each tap
// on the piece grows it a little; the last one shrinks it away. It listens to
// the fingers from its making until it bursts (or goes).

#include "engine/app/HookHandle.hpp"
#include "engine/physics/CollisionLayers.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Camera;
class Input;
class Physics2D;
struct Finger;
}  // namespace engine

namespace vorel {

class GamePiece;

class ExplosionBehaviour {
public:
    // How long one tap's growth takes.
    static constexpr float kGrowDuration = 0.05f;

    ExplosionBehaviour(engine::Input& input, engine::Camera& camera, const engine::Physics2D& physics,
                       engine::LayerMask layerMask, int requiredTapCount, float scaleMultiplier, float initialScale,
                       GamePiece& gamePiece);
    ~ExplosionBehaviour();
    ExplosionBehaviour(const ExplosionBehaviour&) = delete;
    ExplosionBehaviour& operator=(const ExplosionBehaviour&) = delete;

    // A finger went down: counts when it is on the alive target piece.
    void HandleTap(const engine::Finger& finger);
    int CurrentTapCount() const { return currentTapCount_; }

private:
    const engine::Physics2D& physics_;
    engine::Ref<engine::Camera> camera_;
    engine::LayerMask layerMask_;
    int requiredTapCount_;
    int currentTapCount_ = 0;
    float scaleMultiplier_;
    float initialScale_;
    engine::Ref<GamePiece> targetGamePiece_;
    engine::HookHandle onFingerDown_;
    engine::tween::TweenHandle grow_;
};

}  // namespace vorel
