// Contacts: enter, stay and exit after the step, to both sides; triggers; the layer matrix; changing the world
// from a handler.

#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

using test::AddBall;
using test::AddGround;
using test::AddStatic;
using test::EventLog;
using test::RunFor;

// A valley of two slopes meeting at the origin: two balls dropped on either side roll down and come to rest
// against each other.
void AddValley(PhysicsWorld& world) {
    AddStatic(world, ShapeGeometry::Edge({{-6, 6}, {0, 0}, {6, 6}}));
}

TEST(PhysicsContacts, TwoDroppedBallsEnterStayAndExitOnBothSides) {
    PhysicsWorld world;
    AddValley(world);
    test::BallOptions awake;
    awake.allowSleep = false;  // stays are only sent while a body is awake; keep them coming
    auto a = AddBall(world, {-1.5f, 3}, awake);
    auto b = AddBall(world, {1.5f, 3}, awake);

    bool inStep = false;
    int afterStepHooks = 0;
    world.SetStepHooks([&] { inStep = true; }, [&] { inStep = false, ++afterStepHooks; });
    std::vector<ContactEvent> ab;
    int stepsWithStay = 0, stepOfLastStay = -1, step = 0;
    world.SetContactHandler([&](const ContactEvent& e) {
        EXPECT_FALSE(inStep) << "dispatched from inside the step";
        // The world is not locked: a handler may build things.
        EXPECT_TRUE(world.CreateBody({}).IsValid());
        if ((e.selfBody == a.body && e.otherBody == b.body) || (e.selfBody == b.body && e.otherBody == a.body)) {
            ab.push_back(e);
            if (e.phase == ContactPhase::Stay && stepOfLastStay != step) ++stepsWithStay, stepOfLastStay = step;
        }
    });
    auto count = [&](ContactPhase phase, PhysicsBody self) {
        return std::count_if(ab.begin(), ab.end(),
                             [&](const ContactEvent& e) { return e.phase == phase && e.selfBody == self; });
    };

    for (; step < 150; ++step) world.Step(PhysicsWorld::kFixedStep);  // 3 s: they meet and settle
    EXPECT_EQ(count(ContactPhase::Enter, a.body), 1);
    EXPECT_EQ(count(ContactPhase::Enter, b.body), 1);
    EXPECT_EQ(count(ContactPhase::Exit, a.body), 0);
    ASSERT_FALSE(ab.empty());
    const ContactEvent& enterA = *std::find_if(ab.begin(), ab.end(), [&](const ContactEvent& e) {
        return e.phase == ContactPhase::Enter && e.selfBody == a.body;
    });
    EXPECT_FALSE(enterA.isTrigger);
    EXPECT_EQ(enterA.self, a.shape);
    EXPECT_EQ(enterA.other, b.shape);
    EXPECT_GE(enterA.pointCount, 1);
    EXPECT_LT(enterA.normal.x, -0.9f) << "a is on the left: the normal runs from b toward a";
    EXPECT_LT(enterA.relativeVelocity.x, 0.0f) << "b was moving toward a (leftwards) relative to a";

    // Resting: one stay per step for each side.
    ab.clear();
    stepsWithStay = 0;
    for (int i = 0; i < 10; ++i, ++step) world.Step(PhysicsWorld::kFixedStep);
    EXPECT_EQ(stepsWithStay, 10);
    EXPECT_EQ(count(ContactPhase::Stay, a.body), 10);
    EXPECT_EQ(count(ContactPhase::Stay, b.body), 10);

    // Pulled apart: one exit to each side, then nothing.
    ab.clear();
    a.body.SetPosition({-20, 10});
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_EQ(count(ContactPhase::Exit, a.body), 1);
    EXPECT_EQ(count(ContactPhase::Exit, b.body), 1);
    EXPECT_EQ(count(ContactPhase::Stay, a.body), 0);
    EXPECT_GT(afterStepHooks, 150);
}

// A handler that takes stays' detail on request gets, while a stay is delivered, what a handler of complete events
// gets in the same run; the serial of a delivery that has ended gives nothing.
TEST(PhysicsContacts, StayDetailOnRequestIsTheDetailOfTheEventBeingDelivered) {
    struct Run {
        PhysicsWorld world;
        std::vector<ContactEvent> stays;
        explicit Run(PhysicsWorld::StayDetail detail) {
            AddValley(world);
            test::BallOptions awake;
            awake.allowSleep = false;
            AddBall(world, {-1.5f, 3}, awake).shape.SetUserData(11);
            AddBall(world, {1.5f, 3}, awake).shape.SetUserData(22);
            world.SetContactHandler(
                [this](const ContactEvent& e) {
                    if (e.phase != ContactPhase::Stay || e.selfUserData == 0 || e.otherUserData == 0) return;
                    ContactEvent copy = e;
                    if (e.detailPending) {
                        EXPECT_TRUE(world.FillCurrentContact(e.serial, copy));
                    }
                    stays.push_back(copy);
                },
                detail);
        }
    };
    Run complete(PhysicsWorld::StayDetail::InEvent);
    Run onRequest(PhysicsWorld::StayDetail::OnRequest);
    RunFor(complete.world, 3);
    RunFor(onRequest.world, 3);
    ASSERT_FALSE(complete.stays.empty());
    ASSERT_EQ(onRequest.stays.size(), complete.stays.size());
    for (std::size_t i = 0; i < complete.stays.size(); ++i) {
        const ContactEvent& want = complete.stays[i];
        const ContactEvent& got = onRequest.stays[i];
        SCOPED_TRACE(i);
        EXPECT_FALSE(want.detailPending);
        EXPECT_EQ(got.selfUserData + got.otherUserData, 33u);
        EXPECT_EQ(got.selfUserData, want.selfUserData);
        ASSERT_EQ(got.pointCount, want.pointCount);
        for (int p = 0; p < got.pointCount; ++p) EXPECT_EQ(got.points[p], want.points[p]);
        EXPECT_EQ(got.normal, want.normal);
        EXPECT_EQ(got.relativeVelocity, want.relativeVelocity);
    }
    EXPECT_TRUE(std::any_of(complete.stays.begin(), complete.stays.end(), [](const ContactEvent& e) {
        return e.pointCount > 0 && e.relativeVelocity != Vector2{};
    })) << "the comparison must cover real points and speeds";
    // Asked for by the first side, the detail comes complete to the second.
    EXPECT_TRUE(std::any_of(onRequest.stays.begin(), onRequest.stays.end(),
                            [](const ContactEvent& e) { return e.detailPending; }));
    ContactEvent late;
    EXPECT_FALSE(onRequest.world.FillCurrentContact(onRequest.stays.back().serial, late));
    EXPECT_EQ(late.pointCount, 0);
}

TEST(PhysicsContacts, SleepingPileSendsNoStay) {
    PhysicsWorld world;
    AddGround(world);
    auto ball = AddBall(world, {0, 0.5f});
    EventLog log(world);
    RunFor(world, 3);  // long enough to fall asleep
    ASSERT_FALSE(ball.body.IsAwake());
    log.Clear();
    RunFor(world, 0.5f);
    EXPECT_TRUE(log.events.empty());
    ball.body.WakeUp();
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_EQ(log.Count(ContactPhase::Stay, ball.body, world.OverlapPoint({0, -0.5f})[0].Body()), 1);
}

TEST(PhysicsContacts, TriggerReportsEnterStayExitWithoutPushing) {
    PhysicsWorld world;
    auto zone = AddStatic(world, ShapeGeometry::Box({4, 1}, {0, 0}), 0, /*trigger*/ true);
    auto ball = AddBall(world, {0, 3});
    EventLog log(world);
    RunFor(world, 2);  // falls through the zone and out below it
    EXPECT_EQ(log.Count(ContactPhase::Enter, ball.body, zone.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Enter, zone.body, ball.body), 1);
    EXPECT_GT(log.Count(ContactPhase::Stay, zone.body, ball.body), 0);
    EXPECT_EQ(log.Count(ContactPhase::Exit, ball.body, zone.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit, zone.body, ball.body), 1);
    for (const ContactEvent& e : log.events) {
        EXPECT_TRUE(e.isTrigger);
        EXPECT_EQ(e.pointCount, 0);
    }
    EXPECT_LT(ball.body.Position().y, -1.0f) << "a trigger must not hold the ball";
}

// Layers past 15 matter: Box2D's own filter has only 16 category bits.
struct LayerCase {
    int ballLayer;
    int groundLayer;
};
class PhysicsLayerMatrix : public ::testing::TestWithParam<LayerCase> {};

TEST_P(PhysicsLayerMatrix, MaskedLayersNeverTouchAndUnmaskingRestoresContact) {
    LayerCase c = GetParam();
    PhysicsWorld world;
    world.SetLayerCollision(c.ballLayer, c.groundLayer, false);
    auto ground = AddGround(world, c.groundLayer);
    test::BallOptions o;
    o.layer = c.ballLayer;
    auto ball = AddBall(world, {0, 2}, o);
    auto neighbour = AddBall(world, {5, 2});  // layer 0 still lands: only the one pair is masked
    EventLog log(world);
    RunFor(world, 1.5f);
    EXPECT_LT(ball.body.Position().y, -2.0f) << "fell through";
    EXPECT_NEAR(neighbour.body.Position().y, 0.5f, 0.05f);
    EXPECT_EQ(log.Count(ContactPhase::Enter, ball.body, ground.body), 0);

    // Matrix switched back on: a resting ball on the ground, then switched off while touching: the contact ends.
    world.SetLayerCollision(c.ballLayer, c.groundLayer, true);
    ball.body.SetPosition({0, 0.5f});
    ball.body.SetVelocity({});
    RunFor(world, 0.2f);
    EXPECT_EQ(log.Count(ContactPhase::Enter, ball.body, ground.body), 1);
    world.SetLayerCollision(c.ballLayer, c.groundLayer, false);
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_EQ(log.Count(ContactPhase::Exit, ball.body, ground.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit, ground.body, ball.body), 1);
}

INSTANTIATE_TEST_SUITE_P(Layers, PhysicsLayerMatrix,
                         ::testing::Values(LayerCase{1, 2}, LayerCase{17, 30}, LayerCase{31, 0}, LayerCase{5, 5}));

TEST(PhysicsContacts, NegativeGroupIgnoresItselfWhateverTheLayers) {
    PhysicsWorld world;
    AddGround(world);
    auto make = [&](Vector2 p, std::int16_t group) {
        BodyDef bd;
        bd.position = p;
        PhysicsBody body = world.CreateBody(bd);
        ShapeDef sd;
        sd.geometry = ShapeGeometry::Circle(0.5f);
        sd.collisionGroup = group;
        world.CreateShape(body, sd);
        return body;
    };
    PhysicsBody low = make({0, 0.5f}, -1);
    PhysicsBody high = make({0, 3}, -1);  // falls into the one below: same negative group, passes through
    PhysicsBody other = make({3, 0.5f}, -2);
    PhysicsBody onOther = make({3, 3}, -1);  // different groups: layers decide, they collide
    RunFor(world, 2);
    EXPECT_NEAR(high.Position().y, 0.5f, 0.05f);
    EXPECT_NEAR(low.Position().y, 0.5f, 0.05f);
    EXPECT_GT(onOther.Position().y, 1.2f);
    (void)other;
}

TEST(PhysicsContacts, DestroyingBodiesInsideDispatchIsSafe) {
    // A pile of balls in a box; a ball that enters a contact with another ball destroys itself, and every third
    // time its partner's neighbour too, whose events are still queued. Nothing may reach a destroyed shape
    // afterwards, and survivors that touched a victim get their exits.
    PhysicsWorld world;
    AddGround(world);
    AddStatic(world, ShapeGeometry::Box({0.5f, 10}, {-2.5f, 5}));
    AddStatic(world, ShapeGeometry::Box({0.5f, 10}, {2.5f, 5}));
    std::vector<test::Thing> balls;
    for (int i = 0; i < 12; ++i) balls.push_back(AddBall(world, {-1.5f + (i % 4), 1 + (i / 4) * 1.1f}));
    std::vector<PhysicsShape> destroyed;
    int exitsFromVictims = 0;
    world.SetContactHandler([&](const ContactEvent& e) {
        EXPECT_TRUE(e.self.IsValid()) << "event for a destroyed shape";
        if (e.phase != ContactPhase::Exit) {
            EXPECT_TRUE(e.other.IsValid()) << "enter/stay with a destroyed partner";
        }
        if (e.phase == ContactPhase::Exit && !e.other.IsValid()) ++exitsFromVictims;
        if (e.phase == ContactPhase::Enter && e.selfBody.Type() == BodyType::Dynamic &&
            e.otherBody.Type() == BodyType::Dynamic) {
            destroyed.push_back(e.self);
            world.DestroyBody(e.selfBody);
            world.DestroyBody(e.selfBody);  // twice: a stale handle is ignored
            if (destroyed.size() % 3 == 0) {
                auto it = std::find_if(balls.begin(), balls.end(),
                                       [&](const test::Thing& t) { return t.body == e.otherBody; });
                if (it != balls.end() && it + 1 != balls.end() && (it + 1)->body.IsValid()) {
                    destroyed.push_back((it + 1)->shape);
                    world.DestroyBody((it + 1)->body);
                }
            }
        }
    });
    RunFor(world, 2);
    EXPECT_FALSE(destroyed.empty());
    for (PhysicsShape s : destroyed) EXPECT_FALSE(s.IsValid());
    EXPECT_GT(exitsFromVictims, 0);
    EXPECT_EQ(world.BodyCount(), 3 + 12 - static_cast<int>(destroyed.size()));
}

TEST(PhysicsContacts, DisabledAndDestroyedShapesEndTheirContacts) {
    PhysicsWorld world;
    auto ground = AddGround(world);
    auto a = AddBall(world, {0, 0.5f});
    auto b = AddBall(world, {3, 0.5f});
    EventLog log(world);
    world.Step(PhysicsWorld::kFixedStep);
    ASSERT_EQ(log.Count(ContactPhase::Enter, a.body, ground.body), 1);
    log.Clear();
    // Outside a step the exits wait for the next dispatch. A disabled shape still hears its own; a destroyed one
    // is gone, and only its partner hears of it (with an invalid `other`).
    a.shape.SetEnabled(false);
    world.DestroyShape(b.shape);
    EXPECT_TRUE(log.events.empty());
    world.DispatchContacts();
    EXPECT_EQ(log.Count(ContactPhase::Exit, a.body, ground.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit, ground.body, a.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit, ground.body, b.body), 1);
    EXPECT_EQ(log.Count(ContactPhase::Exit, b.body, ground.body), 0);
    EXPECT_EQ(log.events.size(), 3u);
    EXPECT_FALSE(a.shape.IsActive());
    EXPECT_TRUE(b.body.IsValid()) << "destroying a shape keeps its body";

    a.shape.SetEnabled(true);
    log.Clear();
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_EQ(log.Count(ContactPhase::Enter, a.body, ground.body), 1);
}

TEST(PhysicsContacts, AutoSimulationOffStepsOnlyWhenTheGameSays) {
    PhysicsWorld world;
    auto ball = AddBall(world, {0, 10});
    world.SetAutoSimulation(false);
    RunFor(world, 1);
    EXPECT_FLOAT_EQ(ball.body.Position().y, 10);
    world.Simulate(PhysicsWorld::kFixedStep);
    EXPECT_LT(ball.body.Position().y, 10);
    float y = ball.body.Position().y;
    world.Simulate(0);  // nothing
    EXPECT_FLOAT_EQ(ball.body.Position().y, y);
    world.SetAutoSimulation(true);
    world.Step(PhysicsWorld::kFixedStep);
    EXPECT_LT(ball.body.Position().y, y);
}

}  // namespace
}  // namespace engine
