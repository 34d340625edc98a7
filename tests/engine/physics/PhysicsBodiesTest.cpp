// Bodies and shapes: mass, growing geometry, unusable geometry, handles that outlive their objects, fast bodies
// against thin walls.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PhysicsTestWorld.hpp"
#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

using test::AddBall;
using test::AddGround;
using test::EventLog;
using test::RunFor;

TEST(PhysicsBodies, MassIsKeptOrComesFromDensity) {
    PhysicsWorld world;
    BodyDef fixed;
    fixed.mass = 3;
    PhysicsBody a = world.CreateBody(fixed);
    ShapeDef sd;
    sd.geometry = ShapeGeometry::Circle(1);
    // By density this circle would weigh 2 * pi, about 6.28, so a mass of 3 can only be the
    // explicit one.
    sd.density = 2;
    world.CreateShape(a, sd);
    PhysicsShape extra = world.CreateShape(a, sd);
    EXPECT_FLOAT_EQ(a.Mass(), 3) << "explicit mass survives added shapes";
    world.DestroyShape(extra);
    EXPECT_FLOAT_EQ(a.Mass(), 3);
    a.SetFreezeRotation(true);
    EXPECT_FLOAT_EQ(a.Mass(), 3) << "Box2D recomputes mass here; it must be put back";
    // A kinematic body reports no mass, but the explicit 3 is remembered and returns when the body
    // is dynamic again.
    a.SetType(BodyType::Kinematic);
    EXPECT_FLOAT_EQ(a.Mass(), 0);
    a.SetType(BodyType::Dynamic);
    EXPECT_FLOAT_EQ(a.Mass(), 3);

    BodyDef automatic;
    automatic.autoMass = true;
    PhysicsBody b = world.CreateBody(automatic);
    world.CreateShape(b, sd);
    // Density times area: 2 * pi * 1 * 1, about 6.283.
    EXPECT_NEAR(b.Mass(), 2 * math::kPi, 1e-4f);
    // Setting a mass by hand ends the automatic mass, even when the value given is unusable and
    // gets raised above zero.
    b.SetMass(0);
    EXPECT_FALSE(b.AutoMass());
    EXPECT_GT(b.Mass(), 0) << "mass is kept positive";
}

TEST(PhysicsBodies, ForcesImpulsesAndDrag) {
    // Without gravity, the velocities below come only from what the test applies.
    PhysicsWorld world({0, 0});
    BodyDef bd;
    bd.mass = 2;
    PhysicsBody body = world.CreateBody(bd);
    // An impulse changes the velocity at once, with no step needed: 4 / 2 = 2.
    body.AddForce({4, 0}, ForceMode::Impulse);
    EXPECT_FLOAT_EQ(body.Velocity().x, 2);
    body.SetVelocity({});
    body.AddForce({4, 0});  // 4 N on 2 kg for one step
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_NEAR(body.Velocity().x, 2 * PhysicsWorld::kFixedStep, 1e-5f);
    body.SetLinearDrag(5);
    body.SetVelocity({10, 0});
    world.Step(PhysicsWorld::kFixedStep);
    // Drag divides the velocity by 1 + step * drag, so it slows a body but can never reverse it,
    // however large the drag.
    EXPECT_NEAR(body.Velocity().x, 10 / (1 + PhysicsWorld::kFixedStep * 5), 1e-4f);
    body.SetAngularVelocity(90);
    EXPECT_NEAR(body.AngularVelocity(), 90, 1e-3f) << "degrees per second in and out";
}

TEST(PhysicsBodies, AScaledShapeIsLargerAndGrowsWithoutLeavingItsContacts) {
    PhysicsWorld world;
    auto ground = AddGround(world);
    auto ball = AddBall(world, {0, 0.5f});
    EventLog log(world);
    RunFor(world, 0.5f);
    ASSERT_EQ(log.Count(ContactPhase::Enter, ball.body, ground.body), 1);
    Vector2 centre = ball.body.Position();
    // The probe lies 0.8 from the centre, outside the radius of 0.5 but inside the later radius of
    // 1, so the same offset misses now and hits after the growth.
    EXPECT_TRUE(world.OverlapPoint(centre + Vector2{0.8f, 0}).empty());

    ShapeGeometry base = ShapeGeometry::Circle(0.5f);
    for (float s : {1.2f, 1.5f, 2.0f}) {  // grows over a few steps, like a tween
        // The factor applies to the base shape and not to the last size, so the final radius is
        // 0.5 * 2 = 1 rather than the product of the three factors.
        ball.shape.SetGeometry(base.Scaled({s, s}));
        world.Step(PhysicsWorld::kFixedStep);
    }
    EXPECT_FLOAT_EQ(ball.shape.Geometry().radius, 1.0f);
    RunFor(world, 0.5f);
    EXPECT_NEAR(ball.body.Position().y, 1.0f, 0.02f) << "the larger ball stands higher on the ground";
    EXPECT_EQ(world.OverlapPoint(ball.body.Position() + Vector2{0.8f, 0}).size(), 1u);
    // Replacing the geometry must not look like leaving and touching again, or listeners would get
    // a false Exit and Enter with each step of a tween.
    EXPECT_EQ(log.Count(ContactPhase::Exit, ball.body, ground.body), 0) << "growing keeps the contact";
    EXPECT_EQ(log.Count(ContactPhase::Enter, ball.body, ground.body), 1);

    // Boxes and polygons scale per axis; a circle takes the larger axis and stays round.
    ShapeGeometry box = ShapeGeometry::Box({1, 2}, {1, 0}).Scaled({2, -3});
    // A negative factor mirrors the shape but its size stays positive: 2 * |-3| = 6. The offset is
    // scaled as well, from 1 to 2 along x.
    EXPECT_EQ(box.size, (Vector2{2, 6}));
    EXPECT_EQ(box.offset, (Vector2{2, 0}));
    // The larger of 0.5 and |-3| is 3, so the radius becomes 0.5 * 3 = 1.5.
    EXPECT_FLOAT_EQ(base.Scaled({0.5f, -3}).radius, 1.5f);
}

TEST(PhysicsBodies, UnusableGeometryLeavesTheWorldUntilFixed) {
    Log::SetStderr(false);
    int warnings = 0;
    // The sink refers to the local counter, so it has to be removed before the test returns.
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
    PhysicsWorld world;
    PhysicsBody body = world.CreateBody({});
    ShapeDef sd;
    sd.geometry = ShapeGeometry::Polygon({{0, 0}, {1, 0}, {2, 0}});  // collinear: no area
    PhysicsShape shape = world.CreateShape(body, sd);
    // Unusable geometry does not make the handle invalid; the shape exists but takes no part in
    // the world until it gets geometry that works.
    EXPECT_TRUE(shape.IsValid());
    EXPECT_FALSE(shape.IsActive());
    // The point (0.5, 0.2) lies inside the other three, so the hull drops it and the rest form a
    // proper triangle.
    shape.SetGeometry(ShapeGeometry::Polygon({{0, 0}, {1, 0}, {0.5f, 1}, {0.5f, 0.2f}}));  // hull is a triangle
    EXPECT_TRUE(shape.IsActive());
    EXPECT_TRUE(shape.ContainsPoint({0.5f, 0.5f}));
    // The bad shapes are a zero radius, a box without width, a NaN radius, an edge with a single
    // point, and nine coinciding points, where Box2D takes at most eight. A good circle follows
    // each one to show that the shape recovers.
    for (const ShapeGeometry& bad :
         {ShapeGeometry::Circle(0), ShapeGeometry::Box({0, 1}), ShapeGeometry::Circle(NAN),
          ShapeGeometry::Edge({{0, 0}}), ShapeGeometry::Polygon(std::vector<Vector2>(9, Vector2{}))}) {
        shape.SetGeometry(bad);
        EXPECT_FALSE(shape.IsActive());
        shape.SetGeometry(ShapeGeometry::Circle(1));
        EXPECT_TRUE(shape.IsActive());
    }
    // One warning for the collinear polygon and one for each of the five bad shapes; the good ones
    // add none.
    EXPECT_EQ(warnings, 6);
    Log::SetSink(nullptr);
    Log::SetStderr(true);
}

TEST(PhysicsBodies, AFastBodyNeverPassesThroughAThinStaticShape) {
    // Each step of these moves the ball farther than the ball and the wall are thick together.
    struct Case {
        const char* what;
        ShapeGeometry wall;  // across the ball's path at x = 0
        float radius;
        float speed;
    };
    const Case cases[] = {
        {"a thin box", ShapeGeometry::Box({0.05f, 6}), 0.2f, 60},
        {"a thin box, faster", ShapeGeometry::Box({0.05f, 6}), 0.2f, 200},
        {"an edge", ShapeGeometry::Edge({{0, -3}, {0, 3}}), 0.3f, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsWorld world({0, 0});
        test::AddStatic(world, c.wall);
        auto ball = AddBall(world, {-3, 0}, {.radius = c.radius});
        ball.body.SetVelocity({c.speed, 0});
        world.Step(PhysicsWorld::kFixedStep);
        // Checked after a single step, because it describes only the latest step and the ball may
        // be slow after hitting the wall.
        EXPECT_TRUE(world.ContinuousLastStep());
        // Even the slowest ball, at 60 units per second from x = -3, would be far beyond the wall
        // after one second if nothing stopped it.
        RunFor(world, 1);
        EXPECT_LT(ball.body.Position().x, 0) << "stays on its side of the wall";
    }
}

TEST(PhysicsBodies, StepsWithoutAFastBodySkipTheSweeps) {
    PhysicsWorld world;
    AddGround(world);
    std::vector<test::Thing> row;
    // The balls may not sleep, so a skipped sweep below is due to their low speed and not to the
    // bodies being at rest in the solver.
    for (int i = 0; i < 6; ++i)
        row.push_back(AddBall(world, {-5 + 1.2f * static_cast<float>(i), 0.6f}, {.allowSleep = false}));
    RunFor(world, 2);
    for (const auto& b : row) EXPECT_LT(b.body.Velocity().Magnitude(), 0.1f);
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_FALSE(world.ContinuousLastStep()) << "awake balls resting on the ground";

    // One falling body fast enough to cover half its radius in a step turns them on for that step.
    auto fast = AddBall(world, {5, 20}, {.radius = 0.2f});
    // Half the radius is 0.1, which a speed of 10 covers in a hundredth of a second.
    fast.body.SetVelocity({0, -10});
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_TRUE(world.ContinuousLastStep());
}

TEST(PhysicsBodies, StaleHandlesReadDefaultsAndIgnoreWrites) {
    PhysicsWorld world;
    auto ball = AddBall(world, {1, 2});
    // Destroying a body takes its shapes with it, so both handles go stale.
    world.DestroyBody(ball.body);
    EXPECT_FALSE(ball.body.IsValid());
    EXPECT_FALSE(ball.shape.IsValid());
    EXPECT_EQ(ball.body.Position(), Vector2{});
    // These writes must do nothing; without the validity check they would touch an object that is
    // gone.
    ball.body.SetVelocity({1, 1});
    ball.shape.SetGeometry(ShapeGeometry::Circle(3));
    // The slots are reused by the next objects; old handles still do not reach them.
    auto next = AddBall(world, {5, 5});
    // Finding a slot in use is not enough for a handle to be valid: it must belong to the very
    // object the handle was made for.
    EXPECT_FALSE(ball.body.IsValid());
    EXPECT_TRUE(next.body.IsValid());
    EXPECT_EQ(next.body.Position(), (Vector2{5, 5}));
    // Creating a shape on a dead body gives back an invalid handle, like a default-made one, and
    // does not fail loudly.
    EXPECT_FALSE(world.CreateShape(ball.body, {}).IsValid());
    EXPECT_FALSE(PhysicsBody{}.IsValid());
}

}  // namespace
}  // namespace engine
