#include <gtest/gtest.h>

#include "engine/tween/AnimationCurve.hpp"
#include "engine/tween/Ease.hpp"

namespace {

using engine::tween::Ease;
using engine::tween::EvaluateEase;

struct EaseCase {
    Ease ease;
    float atHalf;
};

// Reference values of each curve at t = 0.5, worked out from the formulas by hand.
constexpr EaseCase kCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.29289322f},   {Ease::OutSine, 0.70710678f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.13397460f},   {Ease::OutCirc, 0.86602540f},
    {Ease::InOutCirc, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
    EXPECT_EQ(std::size(kCases), 31u);  // linear + 10 families x 3 forms
    for (const auto& c : kCases) {
        SCOPED_TRACE(engine::tween::ToString(c.ease));
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
        // Out is In mirrored: out(t) = 1 - in(1 - t).
        const int index = static_cast<int>(c.ease);
        if (index % 3 == 1) {
            const Ease out = static_cast<Ease>(index + 1);
            EXPECT_NEAR(EvaluateEase(out, 0.3f), 1.0f - EvaluateEase(c.ease, 0.7f), 1e-5f);
        }
    }
}

TEST(Ease, InOutRunsTheInCurveAtDoubleSpeedInItsFirstHalf) {
    // Families whose in-out is built from their in curve: inout(t/2) = in(t)/2.
    for (Ease in : {Ease::InSine, Ease::InQuad, Ease::InCubic, Ease::InQuart, Ease::InQuint, Ease::InExpo, Ease::InCirc,
                    Ease::InBounce}) {
        const Ease inOut = static_cast<Ease>(static_cast<int>(in) + 2);
        SCOPED_TRACE(engine::tween::ToString(inOut));
        EXPECT_NEAR(EvaluateEase(inOut, 0.25f), EvaluateEase(in, 0.5f) / 2, 1e-5f);
    }
    // Back and elastic use a wider overshoot and period in their in-out form.
    EXPECT_NEAR(EvaluateEase(Ease::InOutBack, 0.25f), -0.0996818f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::InOutElastic, 0.25f), 0.0119694f, 1e-5f);
}

TEST(Ease, OutsideTheUnitRangeIsClamped) {
    EXPECT_EQ(EvaluateEase(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(EvaluateEase(Ease::InElastic, 1.5f), 1.0f);
}

TEST(AnimationCurve, LinearAndSmoothPassThroughTheirKeys) {
    using engine::tween::AnimationCurve;
    using engine::tween::CurveInterpolation;
    // Given out of order: keys are sorted.
    AnimationCurve linear({{1, 0}, {0, 0}, {0.5f, 2}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.75f), 1.0f);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0.0f);  // held before the first key
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 0.0f);   // and after the last

    AnimationCurve smooth({{0, 0}, {0.5f, 2}, {1, 0}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 2.0f);
    // Flat at the first key and at the peak: a smoothstep, well under the
    // straight line (0.4) a fifth of the way up.
    EXPECT_NEAR(smooth.Evaluate(0.1f), 0.208f, 1e-5f);
    EXPECT_NEAR(smooth.Evaluate(0.25f), 1.0f, 1e-5f);

    AnimationCurve none;
    EXPECT_EQ(none.Evaluate(0.5f), 0.0f);
    AnimationCurve one({{0.3f, 7}});
    EXPECT_EQ(one.Evaluate(0.9f), 7.0f);
}

}  // namespace
