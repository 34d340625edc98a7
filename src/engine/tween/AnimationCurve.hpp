#pragma once
// AnimationCurve: a key-framed curve, usable as a tween's ease.

#include <cstddef>
#include <vector>

namespace engine::tween {

struct Keyframe {
    float time = 0;
    float value = 0;
    constexpr bool operator==(const Keyframe&) const = default;
};

// Linear joins keys with straight segments; Smooth passes through them with
// tangents taken from the neighbouring keys (flat at the ends).
enum class CurveInterpolation { Linear = 0, Smooth = 1 };

// Value over time through ordered keys; constant before the first and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; keys with equal times keep their order.
    explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Smooth);

    // A straight line from (0, 0) to (1, 1) with smooth ends.
    static AnimationCurve EaseInOut();

    void AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(CurveInterpolation interpolation) { interpolation_ = interpolation; }

    // 0 without keys; the only key's value with one.
    float Evaluate(float time) const;

private:
    float Tangent(std::size_t index) const;

    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Smooth;
};

}  // namespace engine::tween
