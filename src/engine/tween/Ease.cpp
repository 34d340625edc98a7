/*
 * Turns a tween's progress into an eased value with a fixed formula for each curve, and gives the
 * curves printable names. EvaluateEase settles both ends first and then switches on the ease, so a
 * formula need not be exact at 0 or 1. The power and bounce families go through small helpers, and
 * their in forms, out forms and in-out halves are mirrored or rescaled copies of one shape.
 * Nothing is stored between calls.
 */
#include "engine/tween/Ease.hpp"

#include <cmath>

#include "engine/core/Math.hpp"

namespace engine::tween {

namespace {

constexpr float kPi = math::kPi;
// Overshoot of the back family: about 10% past the end.
constexpr float kBack = 1.70158f;
// Each half of the in-out curve is drawn at half height, which would also halve the overshoot. The
// larger constant, about 2.595, brings it back to about 10% of the full range.
constexpr float kBackInOut = kBack * 1.525f;
// Period of the elastic family (a third of a cycle per unit of 10 t).
constexpr float kElastic = 2.0f * kPi / 3.0f;
// The in-out form feeds in 20 t, so a full cycle takes 4.5 / 20 = 0.225 of the tween, against 3 /
// 10 = 0.3 for the in and out forms.
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal curvature that meet at height 1. As n equals d * d, the first reaches 1
// exactly at t = 1 / d. For t = 0.5 the second applies: t becomes about -0.045, and the result is
// 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Centres the arc on its lowest point. Its edges lie 0.5 / d away, where n * t * t is
        // 0.25, so it joins its neighbours at 1; the later arcs work the same way with smaller
        // widths.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Power families: t^n in, mirrored out, joined at the midpoint in-out.
float PowerIn(float t, int n) {
    return std::pow(t, static_cast<float>(n));
}
float PowerOut(float t, int n) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(n));
}
// The factor 2^(n-1) makes the first half end at 0.5, where the second begins. With n = 3, t =
// 0.25 gives 4 * 0.0156 = 0.0625 and t = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float PowerInOut(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * std::pow(t, static_cast<float>(n))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(n)) / 2.0f;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // Exact ends whatever the formula's rounding: a finished tween lands on its value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        // Tends to 2^-10, about 0.001, as t nears 0, so the exact 0 comes from the early return;
        // OutExpo relies on the other one in the same way at 1.
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) / 2.0f;
        // The phase 10.75 puts the sine at -1 when t = 1, so the curve arrives at 1 on the peak of
        // a swing.
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        // At the midpoint the angle is -1.125 * kElasticInOut, a quarter turn back, so both
        // branches give 0.5 there.
        case Ease::InOutElastic:
            return t < 0.5f
                       ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                       : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f +
                             1.0f;
        case Ease::InBack:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        // u runs from 0 to 2, and the second half measures from its end with u - 2. Both halves
        // give 0.5 at u = 1.
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((kBackInOut + 1.0f) * (u - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
        }
        // The out bounce played backwards and upside down.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached by a value outside the enumerators, which then behaves as Linear.
    return t;
}

const char* ToString(Ease ease) {
    // Indexed by the enumerator's number, so the order here must follow Ease.
    static constexpr const char* kNames[] = {
        "Linear",       "InSine",     "OutSine",   "InOutSine", "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
        "OutCubic",     "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
        "InExpo",       "OutExpo",    "InOutExpo", "InCirc",    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",
        "InOutElastic", "InBack",     "OutBack",   "InOutBack", "InBounce",   "OutBounce", "InOutBounce"};
    // A negative value becomes a very large unsigned one, so the single upper bound check catches
    // both sides.
    const auto index = static_cast<unsigned>(ease);
    return index < sizeof(kNames) / sizeof(kNames[0]) ? kNames[index] : "?";
}

}  // namespace engine::tween
