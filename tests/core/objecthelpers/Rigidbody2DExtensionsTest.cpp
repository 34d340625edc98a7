// Explosion forces on 2D bodies: linear fall-off to the radius, no push without a direction or a radius, and
// the uplift that applies at any distance.

#include <gtest/gtest.h>

#include <cmath>

#include "core/objecthelpers/Rigidbody2DExtensions.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/HeadlessEngine.hpp"

namespace {

using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
using vorel::Rigidbody2DExtensions;

// Runs the helpers against a real physics world in a headless engine. A test makes bodies, applies
// forces, and calls Step before reading velocities.
class ExplosionForce : public ::testing::Test {
protected:
    // Without gravity, velocity comes from the explosion alone; otherwise the checks for zero and
    // upward velocity would mean nothing.
    ExplosionForce() { headless.Engine().Physics().World().SetGravity({0, 0}); }

    // Declared before scene, which is created from this engine.
    vorel::testing::HeadlessEngine headless;
    engine::Scene& scene = headless.Engine().Scenes().CreateScene("Test");

    // The position is set before the body component is added. Sleeping is turned off so that a
    // body at rest stays awake until the step under test.
    Rigidbody2D& Body(Vector3 at) {
        engine::GameObject& o = scene.CreateGameObject("Body");
        o.GetTransform().SetPosition(at);
        auto& body = o.AddComponent<Rigidbody2D>();
        o.AddComponent<engine::CircleCollider2D>().SetRadius(0.5f);
        body.SetSleepingAllowed(false);
        return body;
    }
    // Engine frames up to and including the next fixed step (FixedUpdate, then the physics step).
    void Step() {
        // Declared before the hook's handle, so it outlives it; the hook writes to it by
        // reference.
        int steps = 0;
        const engine::HookHandle counted =
            headless.Engine().App().AddFrameHook(engine::FramePhase::AfterPhysics, [&steps] { ++steps; });
        // A frame need not contain a fixed step, so frames run until one is counted, with 1.0 as
        // the limit in case none comes.
        headless.RunUntil([&steps] { return steps > 0; }, 1.0);
    }
};

TEST_F(ExplosionForce, FallsOffLinearlyToTheRadius) {
    struct Case {
        const char* name;
        Vector3 bodyAt;
        float radius;
        Vector2 expected;
    };
    // Force 10 from the origin.
    const Case cases[] = {
        {"halfway, to the right", {2, 0, 0}, 4, {5, 0}},
        {"a quarter in, diagonally", {0.6f, 0.8f, 0}, 4, {0.6f * 7.5f, 0.8f * 7.5f}},
        {"at the centre: no direction", {0, 0, 0}, 4, {0, 0}},
        {"exactly at the radius", {0, -4, 0}, 4, {0, 0}},
        {"beyond the radius", {5, 0, 0}, 4, {0, 0}},
        {"depth counts in the distance", {0, 2, 2}, 4, {0, 10 * (1 - std::sqrt(8.0f) / 4) * 2 / std::sqrt(8.0f)}},
        {"zero radius", {1, 0, 0}, 0, {0, 0}},
        {"negative radius", {1, 0, 0}, -3, {0, 0}},
    };
    for (const auto& c : cases) {
        Rigidbody2D& body = Body(c.bodyAt);
        // Only computes the vector, so no physics step is needed.
        const Vector2 f = Rigidbody2DExtensions::GetExplosionForceVector(body, 10, {0, 0, 0}, c.radius);
        EXPECT_NEAR(f.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(f.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST_F(ExplosionForce, AddExplosionForcePushesTheBody) {
    Rigidbody2D& near = Body({2, 0, 0});
    Rigidbody2D& far = Body({-10, 0, 0});
    Rigidbody2DExtensions::AddExplosionForce(near, 10, {0, 0, 0}, 4);
    Rigidbody2DExtensions::AddExplosionForce(far, 10, {0, 0, 0}, 4);
    // The force changes the velocity only when the world steps.
    Step();
    // Only the sign is checked, since the size depends on the body's mass and the step length.
    EXPECT_GT(near.Velocity().x, 0);
    EXPECT_NEAR(near.Velocity().y, 0, 1e-6f);
    EXPECT_EQ(far.Velocity(), Vector2(0, 0));
}

TEST_F(ExplosionForce, UpliftAppliesAtAnyDistance) {
    Rigidbody2D& centre = Body({0, 0, 0});
    Rigidbody2D& beyond = Body({-10, 0, 0});
    Rigidbody2D& noRadius = Body({10, 0, 0});
    // The last argument is the uplift. This body sits on the origin, so it gets no radial push and
    // any movement is due to the uplift.
    Rigidbody2DExtensions::AddExplosionForce(centre, 10, {0, 0, 0}, 4, 1);
    Rigidbody2DExtensions::AddExplosionForce(beyond, 10, {0, 0, 0}, 4, 1);
    Rigidbody2DExtensions::AddExplosionForce(noRadius, 10, {0, 0, 0}, 0, 1);
    Step();
    EXPECT_GT(centre.Velocity().y, 0) << "upward even with no radial push";
    EXPECT_NEAR(centre.Velocity().x, 0, 1e-6f);
    // At distance 10 with radius 4 the radial part is zero, so two otherwise equal bodies must
    // rise at the same speed.
    EXPECT_NEAR(beyond.Velocity().y, centre.Velocity().y, 1e-6f) << "the uplift ignores distance";
    EXPECT_NEAR(beyond.Velocity().x, 0, 1e-6f);
    // Without a radius there is nothing finite to apply: the body stays still (no NaN reaches the world).
    EXPECT_EQ(noRadius.Velocity(), Vector2(0, 0));
}

}  // namespace
