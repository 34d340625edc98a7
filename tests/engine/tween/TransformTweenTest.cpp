/*
 * Checks tweens that drive a scene object's position, rotation and scale, including what happens
 * once the object is destroyed. A test makes objects in a scene owned by the fixture, starts
 * tweens on their transforms, advances time with Step and reads the transforms back. Step moves
 * the tweens while EndFrames lets the scene drop destroyed objects, so the destruction tests
 * choose the order of the two themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TweenTestKit.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/tween/Tween.hpp"

namespace {

using engine::Vector3;
using engine::tween::Ease;
using engine::tween::RotateMode;
using engine::tween::TweenHandle;

class TransformTweenTest : public ::testing::Test, public tweentest::Tweens {
protected:
    engine::GameObject& Make(const char* name) { return scene.CreateGameObject(name); }
    // Ends the frame twice: destroyed objects go at the first, their memory by the second.
    void EndFrames() {
        world.EndOfFrame();
        world.EndOfFrame();
    }

    // scene refers into world, so world has to be declared first; members are initialized in this
    // order.
    engine::SceneManager world;
    engine::Scene& scene = world.CreateScene("Tweens");
};

TEST_F(TransformTweenTest, MoveLocalMoveAxesAndScale) {
    auto& parent = Make("parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    auto& child = scene.CreateGameObject("child", &parent.GetTransform());
    engine::Transform& t = child.GetTransform();

    engine::tween::DOMove(t, {12, 4, 0}, 1).SetEase(Ease::Linear);
    // DOMove also covers z, with an end of 0. The test expects -2, so this tween, started later,
    // has to have the last word on z.
    engine::tween::DOLocalMoveZ(t, -2, 1).SetEase(Ease::Linear);
    engine::tween::DOScale(t, 3, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(t.Position().x, 11);
    EXPECT_FLOAT_EQ(t.Position().y, 2);
    EXPECT_FLOAT_EQ(t.LocalPosition().z, -1);
    EXPECT_EQ(t.LocalScale(), (Vector3{2, 2, 2}));
    Step(0.5f);
    EXPECT_EQ(t.Position(), (Vector3{12, 4, -2}));
    EXPECT_EQ(t.LocalPosition(), (Vector3{2, 4, -2}));

    engine::tween::DOLocalMoveX(t, 0, 1).SetEase(Ease::Linear);
    engine::tween::DOMoveY(t, 0, 1).SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(t.Position(), (Vector3{10, 0, -2}));
}

TEST_F(TransformTweenTest, RotationShortestBeyond360AndRelative) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    a.GetTransform().SetLocalRotationZ(350);
    engine::tween::DOLocalRotateZ(a.GetTransform(), 10, 1).SetEase(Ease::Linear);  // the short way: +20
    // Beyond360 takes 720 as it stands; the short way from 0 would be no turn at all.
    engine::tween::DOLocalRotateZ(b.GetTransform(), 720, 1, RotateMode::Beyond360).SetEase(Ease::Linear);
    c.GetTransform().SetLocalRotationZ(30);
    // Relative adds to the current angle: 30 - 90 = -60.
    engine::tween::DORotateZ(c.GetTransform(), -90, 1, RotateMode::Relative).SetEase(Ease::Linear);
    std::vector<float> spins;
    // Eight steps of 1/8 s make the full second, so spins[3] is at 0.5 s and spins[7] at the end.
    for (int i = 0; i < 8; ++i) {
        Step(0.125f);
        spins.push_back(b.GetTransform().LocalRotationZ());
    }
    EXPECT_FLOAT_EQ(a.GetTransform().LocalRotationZ(), 370);  // same heading as 10
    EXPECT_FLOAT_EQ(spins[3], 360);                           // twice round: one full turn by half time
    EXPECT_FLOAT_EQ(spins[7], 720);
    EXPECT_FLOAT_EQ(c.GetTransform().RotationZ(), -60);
}

TEST_F(TransformTweenTest, TweenOfADestroyedObjectIsKilledWithoutTouchingIt) {
    auto& doomed = Make("doomed");
    auto& other = Make("other");
    int kills = 0;
    int completes = 0;
    engine::tween::DOLocalMove(doomed.GetTransform(), {5, 0, 0}, 1).OnKill([&] { ++kills; }).OnComplete([&] {
        ++completes;
    });
    // A sequence that moves both: losing one object must not stop the other.
    float seqDone = 0;
    engine::tween::SequenceHandle seq = engine::tween::Sequence();
    seq.Append(engine::tween::DOScale(doomed.GetTransform(), 2, 1))
        .Join(engine::tween::DOScale(other.GetTransform(), 2, 1).SetEase(Ease::Linear))
        .OnComplete([&] { seqDone = 1; });
    Step(0.25f);
    engine::Destroy(doomed);
    EndFrames();  // its memory is gone now: ASan reports any write to it
    Step(0.25f);
    // Carries the time to 1.5 s, past the 1 s that the tween of other needs.
    Step(1);
    // The lost target counts as a kill, not a completion, and OnKill runs once even though two
    // steps followed the destruction.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(other.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(seqDone, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(TransformTweenTest, KillByTransformAndCompleteOnAGoneTargetDoesNotTouchIt) {
    auto& a = Make("a");
    auto& b = Make("b");
    engine::tween::DOLocalMoveX(a.GetTransform(), 4, 1).SetEase(Ease::Linear);
    engine::tween::DOScale(a.GetTransform(), 4, 1);
    TweenHandle hb = engine::tween::DOLocalMoveX(b.GetTransform(), 4, 1);
    Step(0.5f);
    // Counts the two tweens on a; the one on b stays. Without completion x keeps its halfway
    // value, 4 * 0.5 = 2.
    EXPECT_EQ(manager.KillTarget(a.GetTransform()), 2);
    EXPECT_FLOAT_EQ(a.GetTransform().LocalPosition().x, 2);
    engine::DestroyImmediate(b);
    EndFrames();
    hb.Complete();  // would write the end value into freed memory
    EXPECT_FALSE(hb.IsActive());
}

TEST_F(TransformTweenTest, PunchSwingsAndComesBack) {
    auto& o = Make("o");
    engine::Transform& t = o.GetTransform();
    t.SetLocalPosition({1, 1, 0});
    engine::tween::DOPunchPosition(t, {0, 2, 0}, 1, {.vibrato = 4, .elasticity = 0.5f});
    engine::tween::DOPunchScale(t, {0.5f, 0.5f, 0}, 1);
    engine::tween::DOPunchRotation(t, 30, 1);
    // Both start at the resting height of 1. A punch of 2 can lift y to 3, and elasticity 0.5 lets
    // it drop by 1, to 0; the bounds below follow from this.
    float highest = 1, lowest = 1;
    for (int i = 0; i < 20; ++i) {
        Step(0.05f);
        highest = std::max(highest, t.LocalPosition().y);
        lowest = std::min(lowest, t.LocalPosition().y);
    }
    EXPECT_GT(highest, 2.5f);  // close to the punch at its first swing
    EXPECT_LE(highest, 3.0f);
    EXPECT_LT(lowest, 0.9f);  // swings back past the start, by half as much at most
    EXPECT_GE(lowest, 0.0f);
    EXPECT_EQ(t.LocalPosition(), (Vector3{1, 1, 0}));
    EXPECT_EQ(t.LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(t.LocalRotationZ(), 0);
}

TEST_F(TransformTweenTest, ShakeStaysWithinItsStrengthRepeatsWithItsSeedAndEndsAtTheStart) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& r = Make("r");
    const Vector3 strength{1, 0.5f, 0};
    engine::tween::ShakeOptions options{.vibrato = 20, .randomness = 60, .fadeOut = true, .seed = 99};
    // The objects start at zero, so their local position is the shake's offset itself.
    engine::tween::DOShakePosition(a.GetTransform(), 1, strength, options);
    engine::tween::DOShakePosition(b.GetTransform(), 1, strength, options);
    engine::tween::DOShakeRotation(r.GetTransform(), 1, 15, options);
    bool moved = false;
    for (int i = 0; i < 60; ++i) {
        Step(1.0f / 60);
        const Vector3 pa = a.GetTransform().LocalPosition();
        // a and b share options and seed, so their paths must match at each step, not just at the
        // end.
        EXPECT_EQ(pa, b.GetTransform().LocalPosition());
        EXPECT_LE(std::fabs(pa.x), strength.x + 1e-5f);
        EXPECT_LE(std::fabs(pa.y), strength.y + 1e-5f);
        EXPECT_LE(std::fabs(r.GetTransform().LocalRotationZ()), 15 + 1e-4f);
        // An object that stood still would pass the limits above, so real movement is noted too.
        moved = moved || pa.Magnitude() > 0.1f;
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(a.GetTransform().LocalPosition(), Vector3{});
    EXPECT_FLOAT_EQ(r.GetTransform().LocalRotationZ(), 0);

    // Another seed, another path.
    auto& c = Make("c");
    options.seed = 100;
    engine::tween::DOShakePosition(c.GetTransform(), 1, strength, options);
    engine::tween::DOShakePosition(a.GetTransform(), 1, strength, {.vibrato = 20, .randomness = 60, .seed = 99});
    // Compared in mid-shake, since after the full second both would be back at the start.
    Step(0.1f);
    EXPECT_NE(a.GetTransform().LocalPosition(), c.GetTransform().LocalPosition());
}

}  // namespace
