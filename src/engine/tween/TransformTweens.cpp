/*
 * Builds the tweens that move, scale, turn, punch and shake a Transform. The public functions wrap
 * one property in a getter and a setter and pass them to a helper, which makes a Tweener for the
 * current manager, adjusts it and ends in Launch. Launch registers the tween and ties it to the
 * transform, which matters because the getters and setters hold a plain pointer to it. Punches and
 * shakes supply an offset as a function of progress; a shake's path is worked out in full when the
 * tween is made.
 */
#include "engine/tween/TransformTweens.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Transform.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/detail/Tweener.hpp"

namespace engine::tween {

namespace {

// A small seeded generator (splitmix64), so a shake with a seed is the same
// shake on every run and platform.
class ShakeRandom {
public:
    explicit ShakeRandom(std::uint64_t seed) : state_(seed) {}
    // In [0, 1].
    float Next() {
        // The state moves by a fixed step and the next lines scramble a copy of it. Unsigned
        // overflow wraps by definition, so the results do not depend on the platform.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        // Keeps the top 53 bits, which a double holds exactly, and divides by the largest such
        // number, so both 0 and 1 can come out.
        return static_cast<float>(static_cast<double>(z >> 11) / static_cast<double>((1ull << 53) - 1));
    }
    // Takes one draw from the generator, so adding, removing or reordering calls changes what a
    // given seed produces.
    float Range(float a, float b) { return a + (b - a) * Next(); }

private:
    std::uint64_t state_;
};

// Needs a current manager but does not register the tween yet, which lets the caller set the ease,
// the mode or an offset before Launch.
template <class T>
std::shared_ptr<detail::Tweener<T>> MakeTweener(std::function<T()> get, std::function<void(T)> set, T endValue,
                                                float duration) {
    auto& manager = TweenManager::RequireCurrent();
    return std::make_shared<detail::Tweener<T>>(manager, std::move(get), std::move(set), endValue, duration);
}

// Common last step: the manager takes the core first, since Add returns the handle on which the
// target is then set.
template <class T>
TweenHandle Launch(Transform& transform, std::shared_ptr<detail::Tweener<T>> core) {
    std::shared_ptr<detail::TweenCore> base = std::move(core);
    TweenHandle handle = base->manager->Add(base);
    handle.SetTarget(transform);
    return handle;
}

template <class T>
TweenHandle Simple(Transform& transform, std::function<T()> get, std::function<void(T)> set, T endValue,
                   float duration) {
    return Launch(transform, MakeTweener<T>(std::move(get), std::move(set), endValue, duration));
}

// The end angle reached from start the short way round.
float ShortestEnd(float start, float end) {
    // fmod keeps the sign of the difference and leaves it within 360 either way; the two
    // corrections bring it to -180..180. From 350 to 10 the difference is -340, corrected to 20,
    // so the end becomes 370 and the value runs straight through 360. A difference of exactly 180
    // keeps its direction.
    float delta = std::fmod(end - start, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return start + delta;
}

TweenHandle Rotate(Transform& transform, std::function<float()> get, std::function<void(float)> set, float degrees,
                   float duration, RotateMode mode) {
    auto core = MakeTweener<float>(std::move(get), std::move(set), degrees, duration);
    // The start angle is not known here, so the rule is stored on the core instead of being
    // applied to degrees. Beyond360 sets neither field and runs plainly to the given angle.
    if (mode == RotateMode::Shortest) core->fixEnd = ShortestEnd;
    if (mode == RotateMode::Relative) core->relative = true;
    return Launch(transform, std::move(core));
}

// 0 at both ends; half-swings of decaying height, the backward ones scaled by elasticity.
float PunchWave(float t, PunchOptions options) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    // One half-wave per vibrato, with at least one. With vibrato 10 and elasticity 0.5, t = 0.05
    // gives 1 * 0.95 = 0.95, and t = 0.15 gives -1 * 0.5 * 0.85 = -0.425.
    float s = std::sin(math::kPi * static_cast<float>(std::max(1, options.vibrato)) * t);
    if (s < 0) s *= std::clamp(options.elasticity, 0.0f, 1.0f);
    return s * (1.0f - t);
}

template <class T>
TweenHandle Punch(Transform& transform, std::function<T()> get, std::function<void(T)> set, T punch, float duration,
                  PunchOptions options) {
    auto core = MakeTweener<T>(std::move(get), std::move(set), punch, duration);
    // The wave is shaped by plain progress; a curved ease would crowd the swings towards one end.
    core->ease = Ease::Linear;
    core->offset = [punch, options](float t) { return punch * PunchWave(t, options); };
    return Launch(transform, std::move(core));
}

// Points the shake passes through, evenly spaced in time; the first and the
// last are the start (offset 0).
int ShakeSegments(float duration, const ShakeOptions& options) {
    // Vibrato is per second here, so 10 over 0.5 s gives 5 segments. The minimum of 2 leaves at
    // least one point away from the start, however short the shake is.
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(std::max(1, options.vibrato)) * duration)));
}

// Lays out the path of a shake. x and y come from a turning angle on an ellipse with strength as
// its radii, while z flips sign at each point with a random size. The same seed, duration and
// options give the same path.
std::vector<Vector3> ShakePoints(float duration, Vector3 strength, const ShakeOptions& options, std::uint64_t seed) {
    const int n = ShakeSegments(duration, options);
    ShakeRandom random(seed);
    // At 0 each point lies straight opposite the one before, so the shake follows a line; at 180
    // the next direction can be anything.
    const float spread = std::clamp(options.randomness, 0.0f, 180.0f);
    std::vector<Vector3> points(static_cast<size_t>(n) + 1);
    float angle = random.Range(0.0f, 360.0f);
    // Skips indexes 0 and n, so both ends keep their default offset and the shake closes where it
    // began.
    for (int i = 1; i < n; ++i) {
        // Falls in equal steps: with n = 5 the first moved point has 0.8 of the strength and the
        // fourth 0.2.
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float radians = angle * math::kDeg2Rad;
        const float zSign = i % 2 ? 1.0f : -1.0f;
        points[static_cast<size_t>(i)] = {std::cos(radians) * strength.x * fade, std::sin(radians) * strength.y * fade,
                                          zSign * random.Next() * strength.z * fade};
        // Roughly back the other way, so the jitter stays around the start.
        angle += 180.0f + random.Range(-spread, spread);
    }
    return points;
}

// The one-axis form: a single angle has no direction to stray in, so randomness shortens the
// swings instead. With 10 degrees, n = 5 and randomness 90, the first swing is 10 * 0.8 times a
// factor from 0.5 to 1, so 4 to 8 degrees.
std::vector<float> ShakeAngles(float duration, float degrees, const ShakeOptions& options, std::uint64_t seed) {
    const int n = ShakeSegments(duration, options);
    ShakeRandom random(seed);
    const float spread = std::clamp(options.randomness, 0.0f, 180.0f) / 180.0f;
    std::vector<float> points(static_cast<size_t>(n) + 1, 0.0f);
    for (int i = 1; i < n; ++i) {
        const float fade = options.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n) : 1.0f;
        const float sign = i % 2 ? 1.0f : -1.0f;
        points[static_cast<size_t>(i)] = sign * degrees * fade * (1.0f - spread * random.Next());
    }
    return points;
}

// Joins the points with straight lines. It needs at least two, since size() - 2 is unsigned and
// would wrap; ShakeSegments ensures three or more.
template <class P>
P Between(const std::vector<P>& points, float t) {
    const float s = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    // Caps the index so that t = 1 stays on the last segment: with 6 points s is 5, i is 4 and f
    // is 1, which gives the last point without reading past it.
    const size_t i = std::min(static_cast<size_t>(s), points.size() - 2);
    const float f = s - static_cast<float>(i);
    return points[i] + (points[i + 1] - points[i]) * f;
}

// A seed given by the caller leaves the manager's own series of seeds untouched.
std::uint64_t SeedOf(const ShakeOptions& options) {
    return options.seed ? options.seed : TweenManager::RequireCurrent().NextSeed();
}

template <class T, class P>
TweenHandle Shake(Transform& transform, std::function<T()> get, std::function<void(T)> set, float duration,
                  std::vector<P> points) {
    auto core = MakeTweener<T>(std::move(get), std::move(set), T{}, duration);
    core->ease = Ease::Linear;
    // The path moves into the offset function and is a fixed function of t, so evaluating the same
    // progress again gives the same offset.
    core->offset = [points = std::move(points)](float t) { return T(Between(points, t)); };
    return Launch(transform, std::move(core));
}

}  // namespace

TweenHandle DOMove(Transform& transform, Vector3 endValue, float duration) {
    // The lambdas copy this pointer and outlive the call; the target set in Launch is what tells
    // the tween that the transform is gone.
    Transform* t = &transform;
    return Simple<Vector3>(
        transform, [t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, endValue, duration);
}

// Reads the whole position at each step and replaces only x, so another tween may drive y or z at
// the same time. The other single-axis moves work alike.
TweenHandle DOMoveX(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Simple<float>(
        transform, [t] { return t->Position().x; },
        [t](float v) {
            Vector3 p = t->Position();
            p.x = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

TweenHandle DOMoveY(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Simple<float>(
        transform, [t] { return t->Position().y; },
        [t](float v) {
            Vector3 p = t->Position();
            p.y = v;
            t->SetPosition(p);
        },
        endValue, duration);
}

TweenHandle DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return Simple<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, endValue, duration);
}

TweenHandle DOLocalMoveX(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Simple<float>(
        transform, [t] { return t->LocalPosition().x; },
        [t](float v) {
            Vector3 p = t->LocalPosition();
            p.x = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

TweenHandle DOLocalMoveY(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Simple<float>(
        transform, [t] { return t->LocalPosition().y; },
        [t](float v) {
            Vector3 p = t->LocalPosition();
            p.y = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

TweenHandle DOLocalMoveZ(Transform& transform, float endValue, float duration) {
    Transform* t = &transform;
    return Simple<float>(
        transform, [t] { return t->LocalPosition().z; },
        [t](float v) {
            Vector3 p = t->LocalPosition();
            p.z = v;
            t->SetLocalPosition(p);
        },
        endValue, duration);
}

TweenHandle DOScale(Transform& transform, Vector3 endValue, float duration) {
    Transform* t = &transform;
    return Simple<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, endValue, duration);
}

// The start is still read per axis, so an uneven scale becomes even by the end.
TweenHandle DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

// In the Shortest mode a turn from 0 to 270 runs to -90 instead.
TweenHandle DORotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Rotate(
        transform, [t] { return t->RotationZ(); }, [t](float v) { t->SetRotationZ(v); }, degrees, duration, mode);
}

TweenHandle DOLocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
    Transform* t = &transform;
    return Rotate(
        transform, [t] { return t->LocalRotationZ(); }, [t](float v) { t->SetLocalRotationZ(v); }, degrees, duration,
        mode);
}

// Swings the local position, so a moving parent still carries the transform along.
TweenHandle DOPunchPosition(Transform& transform, Vector3 punch, float duration, PunchOptions options) {
    Transform* t = &transform;
    return Punch<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, punch, duration,
        options);
}

TweenHandle DOPunchRotation(Transform& transform, float degrees, float duration, PunchOptions options) {
    Transform* t = &transform;
    return Punch<float>(
        transform, [t] { return t->LocalRotationZ(); }, [t](float v) { t->SetLocalRotationZ(v); }, degrees, duration,
        options);
}

TweenHandle DOPunchScale(Transform& transform, Vector3 punch, float duration, PunchOptions options) {
    Transform* t = &transform;
    return Punch<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, options);
}

// The seed is drawn and the path built now, not when the tween starts, so the order in which
// shakes are created decides which seed each one gets.
TweenHandle DOShakePosition(Transform& transform, float duration, Vector3 strength, ShakeOptions options) {
    Transform* t = &transform;
    return Shake<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, duration,
        ShakePoints(duration, strength, options, SeedOf(options)));
}

TweenHandle DOShakeRotation(Transform& transform, float duration, float degrees, ShakeOptions options) {
    Transform* t = &transform;
    return Shake<float>(
        transform, [t] { return t->LocalRotationZ(); }, [t](float v) { t->SetLocalRotationZ(v); }, duration,
        ShakeAngles(duration, degrees, options, SeedOf(options)));
}

// The axes get different offsets at each point, so even an equal strength distorts the shape as it
// shakes.
TweenHandle DOShakeScale(Transform& transform, float duration, Vector3 strength, ShakeOptions options) {
    Transform* t = &transform;
    return Shake<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, duration,
        ShakePoints(duration, strength, options, SeedOf(options)));
}

}  // namespace engine::tween
