// Joints: a soft ring held by springs, a seesaw on a hinge with limits, rigid links.

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

using test::AddGround;
using test::RunFor;

constexpr int kRing = 12;
constexpr float kRingRadius = 1.0f;

struct SoftRing {
    PhysicsBody core;
    std::vector<PhysicsBody> ring;
};

// The soft piece: a core body with a ring of small bodies, each sprung to its place on the core and to its
// neighbours. The ring shares a negative group so its bodies never push one another.
SoftRing MakeSoftRing(PhysicsWorld& world, Vector2 at, float frequency) {
    SoftRing s;
    BodyDef coreDef;
    coreDef.position = at;
    s.core = world.CreateBody(coreDef);
    ShapeDef coreShape;
    coreShape.geometry = ShapeGeometry::Circle(0.5f);
    coreShape.collisionGroup = -1;
    world.CreateShape(s.core, coreShape);
    for (int i = 0; i < kRing; ++i) {
        float a = 2 * math::kPi * i / kRing;
        Vector2 local{kRingRadius * std::cos(a), kRingRadius * std::sin(a)};
        BodyDef bd;
        bd.position = at + local;
        bd.freezeRotation = true;
        bd.mass = 0.1f;
        PhysicsBody b = world.CreateBody(bd);
        ShapeDef sd;
        sd.geometry = ShapeGeometry::Circle(0.2f);
        sd.collisionGroup = -1;
        world.CreateShape(b, sd);
        JointDef toCore;
        toCore.kind = JointKind::Spring;
        toCore.bodyA = b;
        toCore.bodyB = s.core;
        toCore.anchorB = local;
        toCore.distance = 0.005f;
        toCore.frequency = frequency;
        toCore.dampingRatio = 0.5f;
        EXPECT_TRUE(world.CreateJoint(toCore).IsValid());
        s.ring.push_back(b);
    }
    for (int i = 0; i < kRing; ++i) {
        JointDef side;
        side.kind = JointKind::Spring;
        side.bodyA = s.ring[i];
        side.bodyB = s.ring[(i + 1) % kRing];
        side.distance = 2 * kRingRadius * std::sin(math::kPi / kRing);
        side.frequency = frequency;
        side.dampingRatio = 0.5f;
        world.CreateJoint(side);
    }
    return s;
}

// Largest deviation of a ring body from its rest distance to the core, relative to the ring radius.
float WorstDeviation(const SoftRing& s) {
    float worst = 0;
    for (const PhysicsBody& b : s.ring) {
        float d = Vector2::Distance(b.Position(), s.core.Position());
        worst = std::max(worst, std::fabs(d - kRingRadius) / kRingRadius);
    }
    return worst;
}

TEST(PhysicsJoints, SpringRingHoldsItsShapeUnderGravity) {
    PhysicsWorld world;
    AddGround(world);
    SoftRing held = MakeSoftRing(world, {0, 3}, 10);
    RunFor(world, 3);
    EXPECT_NEAR(held.core.Position().y, 1.0f + 0.2f, 0.25f) << "resting on its ring";
    EXPECT_LT(WorstDeviation(held), 0.25f);
    for (const PhysicsBody& b : held.ring) EXPECT_GT(b.Position().y, -0.05f) << "no ring body sinks into the floor";

    // The springs are what holds it: the same ring on slack springs sags far more.
    PhysicsWorld other;
    AddGround(other);
    SoftRing slack = MakeSoftRing(other, {0, 3}, 0.5f);
    RunFor(other, 3);
    EXPECT_GT(WorstDeviation(slack), 2 * WorstDeviation(held));
}

TEST(PhysicsJoints, SeesawTiltsTowardTheLoadWithinItsLimits) {
    PhysicsWorld world;
    AddGround(world);
    BodyDef pivotDef;
    pivotDef.type = BodyType::Static;
    pivotDef.position = {0, 1};
    PhysicsBody pivot = world.CreateBody(pivotDef);
    BodyDef plankDef;
    plankDef.position = {0, 1};
    plankDef.mass = 1;
    PhysicsBody plank = world.CreateBody(plankDef);
    ShapeDef plankShape;
    plankShape.geometry = ShapeGeometry::Box({4, 0.2f});
    world.CreateShape(plank, plankShape);
    JointDef hinge;
    hinge.kind = JointKind::Hinge;
    hinge.bodyA = pivot;
    hinge.bodyB = plank;
    hinge.useLimits = true;
    hinge.lowerAngle = -20;
    hinge.upperAngle = 20;
    PhysicsJoint joint = world.CreateJoint(hinge);
    ASSERT_TRUE(joint.IsValid());
    test::AddBall(world, {1.8f, 1.7f}, {0.3f});  // a weight on the right end
    RunFor(world, 2);
    EXPECT_NEAR(joint.Angle(), -20, 1.0f) << "right end down, held at the lower limit";
    EXPECT_NEAR(plank.Position().x, 0, 1e-3f);
    EXPECT_NEAR(plank.Position().y, 1, 1e-3f);

    joint.SetLimits(false, 0, 0);
    joint.SetMotor(true, 90, 1000);
    RunFor(world, 0.5f);
    EXPECT_NEAR(plank.AngularVelocity(), 90, 5) << "the motor drives it at its speed";

    world.DestroyBody(plank);
    EXPECT_FALSE(joint.IsValid()) << "the joint goes with its body";
}

TEST(PhysicsJoints, RigidLinksKeepTheirLength) {
    PhysicsWorld world;
    BodyDef anchorDef;
    anchorDef.type = BodyType::Static;
    anchorDef.position = {0, 5};
    PhysicsBody anchor = world.CreateBody(anchorDef);
    struct Case {
        JointKind kind;
        float frequency;
        bool maxOnly;
        Vector2 start;
        float expectedLength;
    } cases[] = {
        {JointKind::Distance, 0, false, {2, 5}, 2},  // pendulum of length 2
        {JointKind::Spring, 0, false, {2, 5}, 2},    // a spring of frequency 0 is rigid
        {JointKind::Distance, 0, true, {1, 5}, 1},   // a rope of 2 with the body at 1: falls to 2 below
    };
    for (const Case& c : cases) {
        BodyDef bd;
        bd.position = c.start;
        PhysicsBody bob = world.CreateBody(bd);
        ShapeDef sd;
        sd.geometry = ShapeGeometry::Circle(0.1f);
        sd.layer = 1;
        world.CreateShape(bob, sd);
        JointDef jd;
        jd.kind = c.kind;
        jd.bodyA = anchor;
        jd.bodyB = bob;
        jd.distance = 2;
        jd.frequency = c.frequency;
        jd.maxDistanceOnly = c.maxOnly;
        world.CreateJoint(jd);
        world.SetLayerCollision(1, 1, false);
        RunFor(world, 1);
        float length = Vector2::Distance(bob.Position(), anchor.Position());
        EXPECT_NEAR(length, c.maxOnly ? 2.0f : c.expectedLength, 0.03f) << static_cast<int>(c.kind);
        world.DestroyBody(bob);
    }

    // Fixed: welded as they stand.
    BodyDef a, b;
    a.position = {0, 0};
    b.position = {1, 0};
    PhysicsWorld zeroG({0, 0});
    PhysicsBody ba = zeroG.CreateBody(a), bb = zeroG.CreateBody(b);
    JointDef weld;
    weld.kind = JointKind::Fixed;
    weld.bodyA = ba;
    weld.bodyB = bb;
    zeroG.CreateJoint(weld);
    ba.SetVelocity({0, 1});
    for (int i = 0; i < 50; ++i) zeroG.Step(PhysicsWorld::kFixedStep);
    EXPECT_NEAR(Vector2::Distance(ba.Position(), bb.Position()), 1, 1e-2f);
    JointDef self;
    self.kind = JointKind::Fixed;
    self.bodyA = ba;
    self.bodyB = ba;
    EXPECT_FALSE(zeroG.CreateJoint(self).IsValid()) << "a body cannot join itself";
}

}  // namespace
}  // namespace engine
