#pragma once
// Ease: the easing curves a tween maps its progress through.

namespace engine::tween {

// The standard set: linear, then each family in the in, out and in-out forms.
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InElastic = 22,
    OutElastic = 23,
    InOutElastic = 24,
    InBack = 25,
    OutBack = 26,
    InOutBack = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// What a tween uses when it is given no ease: quick start, gentle landing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of progress t in [0, 1]: 0 at 0 and 1 at 1; elastic and back
// overshoot in between.
float EvaluateEase(Ease ease, float t);

const char* ToString(Ease ease);

}  // namespace engine::tween
