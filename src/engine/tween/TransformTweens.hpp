#pragma once
// Tweens of a Transform: position, local position and its axes, scale, z
// rotation, and punches and shakes of position, rotation and scale. Each
// carries the transform as its target, so it is killed with KillTarget(t) and
// dies quietly, without touching it, once the transform is destroyed.

#include <cstdint>

#include "engine/core/Math.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine {
class Transform;
}

namespace engine::tween {

// Shortest: to the angle the short way round (at most 180°). Beyond360: the
// whole difference (0 to 720 spins twice). Relative: by the given angle.
enum class RotateMode { Shortest = 0, Beyond360 = 1, Relative = 2 };

// vibrato: half-swings over the whole punch; elasticity in [0, 1]: how far
// it swings back past the start (0: never).
struct PunchOptions {
    int vibrato = 10;
    float elasticity = 1.0f;
};

// vibrato: direction changes per second; randomness in degrees (0..180):
// how far each change strays from straight back; fadeOut: the strength falls
// to 0 by the end; seed: 0 draws one from the manager, so runs repeat either way.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
    std::uint64_t seed = 0;
};

TweenHandle DOMove(Transform& transform, Vector3 endValue, float duration);
TweenHandle DOMoveX(Transform& transform, float endValue, float duration);
TweenHandle DOMoveY(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMove(Transform& transform, Vector3 endValue, float duration);
TweenHandle DOLocalMoveX(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMoveY(Transform& transform, float endValue, float duration);
TweenHandle DOLocalMoveZ(Transform& transform, float endValue, float duration);
// Local scale.
TweenHandle DOScale(Transform& transform, Vector3 endValue, float duration);
TweenHandle DOScale(Transform& transform, float endValue, float duration);
// World or local z rotation, in degrees.
TweenHandle DORotateZ(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);
TweenHandle DOLocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Shortest);

// A swing of the local position / local z rotation / local scale by punch
// that dies away and returns to where it started.
TweenHandle DOPunchPosition(Transform& transform, Vector3 punch, float duration, PunchOptions options = {});
TweenHandle DOPunchRotation(Transform& transform, float degrees, float duration, PunchOptions options = {});
TweenHandle DOPunchScale(Transform& transform, Vector3 punch, float duration, PunchOptions options = {});

// A random jitter of up to strength (per axis) around where it started, back
// there at the end.
TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength, ShakeOptions options = {});
TweenHandle DOShakeRotation(Transform& transform, float duration, float degrees, ShakeOptions options = {});
TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, ShakeOptions options = {});

}  // namespace engine::tween
