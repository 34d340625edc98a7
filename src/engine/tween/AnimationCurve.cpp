/*
 * Turns a time into a value by finding the two keys around it and blending them, linearly or with
 * a cubic. The binary searches need keys_ sorted by time, which the constructor and AddKey both
 * maintain. Times outside the keys hold the nearest end value, and a curve without keys gives 0.
 */
#include "engine/tween/AnimationCurve.hpp"

#include <algorithm>
#include <utility>

namespace engine::tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keys_(std::move(keys)), interpolation_(interpolation) {
    // Stable, so keys with equal times keep their given order; AddKey likewise inserts after its
    // equals. Two such keys inside a curve make a step, and the later one's value applies from
    // that time on.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::EaseInOut() {
    // Both keys are end keys with flat tangents, so the curve is 3u² - 2u³: 0.25 gives 0.15625 and
    // 0.5 gives 0.5.
    return AnimationCurve({{0, 0}, {1, 1}}, CurveInterpolation::Smooth);
}

void AnimationCurve::AddKey(float time, float value) {
    auto at = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, Keyframe{time, value});
}

// Slope at a key from its neighbours (Catmull-Rom); the end keys are flat so a
// curve used as an ease settles into its first and last values.
float AnimationCurve::Tangent(size_t index) const {
    if (index == 0 || index + 1 >= keys_.size()) return 0.0f;
    const Keyframe& prev = keys_[index - 1];
    const Keyframe& next = keys_[index + 1];
    // For keys (0,0), (1,2) and (4,3) the middle slope is (3 - 0) / (4 - 0) = 0.75. Neighbours
    // sharing one time would divide by zero, so they give a flat slope.
    const float span = next.time - prev.time;
    return span > 0 ? (next.value - prev.value) / span : 0.0f;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    // The two end checks leave a time strictly between the first and last key, so the search
    // result has a key before it and both indexes are valid.
    const size_t i1 = static_cast<size_t>(next - keys_.begin());
    const size_t i0 = i1 - 1;
    const Keyframe& a = keys_[i0];
    const Keyframe& b = keys_[i1];
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    const float u = (time - a.time) / span;
    if (interpolation_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * u;
    // Cubic Hermite between the two keys.
    const float u2 = u * u;
    const float u3 = u2 * u;
    const float h00 = 2 * u3 - 3 * u2 + 1;
    const float h10 = u3 - 2 * u2 + u;
    const float h01 = -2 * u3 + 3 * u2;
    const float h11 = u3 - u2;
    // Tangents are slopes per unit of time while u runs from 0 to 1, hence the factor span. With
    // the keys (0,0), (1,2), (4,3) at time 2.5, u is 0.5 and the sum is 1 + 0.28125 + 1.5 + 0 =
    // 2.78125, against 2.5 for linear.
    return h00 * a.value + h10 * span * Tangent(i0) + h01 * b.value + h11 * span * Tangent(i1);
}

}  // namespace engine::tween
