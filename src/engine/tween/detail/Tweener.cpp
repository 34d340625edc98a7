/*
 * Moves a value between two ends and hands each result to a setter, for the four types
 * instantiated at the bottom. Startup reads the getter and fixes start_ and end_, unless MakeFrom
 * has already done so. GotoPosition then computes the value from those ends alone, so it can jump
 * to a position in either direction, but the ends must be set first.
 */
#include "engine/tween/detail/Tweener.hpp"

#include <cmath>
#include <utility>

namespace engine::tween::detail {

namespace {

// The arithmetic a tween needs, for each value type.
float Add(float a, float b) {
    return a + b;
}
Vector2 Add(Vector2 a, Vector2 b) {
    return a + b;
}
Vector3 Add(Vector3 a, Vector3 b) {
    return a + b;
}
Color Add(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

float Sub(float a, float b) {
    return a - b;
}
Vector2 Sub(Vector2 a, Vector2 b) {
    return a - b;
}
Vector3 Sub(Vector3 a, Vector3 b) {
    return a - b;
}
Color Sub(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}

float Scale(float a, float s) {
    return a * s;
}
Vector2 Scale(Vector2 a, float s) {
    return a * s;
}
Vector3 Scale(Vector3 a, float s) {
    return a * s;
}
Color Scale(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

float Snap(float a) {
    return std::round(a);
}
Vector2 Snap(Vector2 a) {
    return {std::round(a.x), std::round(a.y)};
}
Vector3 Snap(Vector3 a) {
    return {std::round(a.x), std::round(a.y), std::round(a.z)};
}
Color Snap(Color a) {
    return a;
}  // whole units of a colour in [0, 1] mean nothing

}  // namespace

template <class T>
Tweener<T>::Tweener(TweenManager& owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                    double seconds)
    : TweenCore(owner, false), getter_(std::move(getter)), setter_(std::move(setter)), given_(endValue) {
    // The test is written so that a NaN length becomes 0 too, not just a negative one.
    duration = seconds > 0 ? seconds : 0;
}

template <class T>
void Tweener<T>::Startup() {
    if (fromSet_) return;  // From fixed both ends when it was asked for
    start_ = getter_();
    end_ = relative ? Add(start_, given_) : given_;
    // Runs after the relative sum, so the hook sees the absolute end.
    if (fixEnd) end_ = fixEnd(start_, end_);
}

template <class T>
bool Tweener<T>::MakeFrom(bool fromRelative) {
    const T now = getter_();
    start_ = fromRelative ? Add(now, given_) : given_;
    // The value read now becomes the end: with 10 now and 3 given, a relative From runs from 13 to
    // 10, a plain one from 3 to 10.
    end_ = now;
    // The arguments are swapped because here the start is the side that may be adjusted.
    if (fixEnd) start_ = fixEnd(end_, start_);
    fromSet_ = true;
    setter_(snapping ? Snap(start_) : start_);
    return true;
}

template <class T>
void Tweener<T>::GotoPosition(double p) {
    const LoopPoint point = Locate(p);
    // A backward loop mirrors the fraction before easing, so it retraces the same curve: 0.25 is
    // eased as 0.75.
    const float eased = Eased(point.forward ? point.fraction : 1.0f - point.fraction);
    T value;
    if (offset) {
        value = Add(start_, offset(eased));
    } else {
        const T change = Sub(end_, start_);
        value = Add(start_, Scale(change, eased));
        // Shifts the value by one whole change per loop: from 0 to 10, eased 0.5 at loop 2 gives 5
        // + 20 = 25.
        if (loopType == LoopType::Incremental) value = Add(value, Scale(change, static_cast<float>(point.loop)));
    }
    setter_(snapping ? Snap(value) : value);
}

template class Tweener<float>;
template class Tweener<Vector2>;
template class Tweener<Vector3>;
template class Tweener<Color>;

}  // namespace engine::tween::detail
