// The component layer: bodies follow transforms and back, contacts reach the components of both objects after
// the step, colliders follow scale, destroying objects from a contact callback, soft bodies of jointed children.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/components/BoxCollider2D.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Collision2D.hpp"
#include "engine/physics/components/EdgeCollider2D.hpp"
#include "engine/physics/components/HingeJoint2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/physics/components/SpringJoint2D.hpp"
#include "engine/scene/SceneManager.hpp"

namespace engine {
namespace {

// Records what its object is told (stays too, unless asked not to).
class Recorder final : public Component {
public:
    // Asks for stays at construction, so a recorder hears them from the first step after it is
    // added; a test that wants silence must withdraw the request through ReceiveStays.
    Recorder() { SetReceivesContactStays(true); }
    void ReceiveStays(bool on) { SetReceivesContactStays(on); }
    struct Entry {
        char kind;  // 'E'nter, 'S'tay, 'X' exit; lower case for triggers
        // Null in an exit whose partner was destroyed. The tests only compare this address and
        // don't follow it, because the object may be gone by the time the log is read.
        GameObject* other;
        int points;
        // Filled for 'E' entries only; the other kinds store a zero vector, so a check on the
        // normal must first filter by kind.
        Vector2 normal;
    };
    std::vector<Entry> log;
    std::function<void(const Collision2D&)> onEnter;
    // A null `other` means any partner, not a missing one: Count('X') includes exits that name no
    // object, and those can't be counted separately this way.
    int Count(char kind, GameObject* other = nullptr) const {
        int n = 0;
        for (const Entry& e : log) n += e.kind == kind && (!other || e.other == other);
        return n;
    }

protected:
    void OnCollisionEnter2D(const Collision2D& c) override {
        log.push_back(
            {'E', c.GetGameObject(), c.ContactCount(), c.ContactCount() ? c.GetContact(0).normal : Vector2{}});
        // Runs after the entry is stored, so the log already holds the enter when a callback
        // destroys this object or its partner.
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        log.push_back({'S', c.GetGameObject(), c.ContactCount(), {}});
    }
    void OnCollisionExit2D(const Collision2D& c) override { log.push_back({'X', c.GetGameObject(), 0, {}}); }
    void OnTriggerEnter2D(Collider2D& o) override { log.push_back({'e', &o.GetGameObject(), 0, {}}); }
    void OnTriggerStay2D(Collider2D& o) override { log.push_back({'s', &o.GetGameObject(), 0, {}}); }
    void OnTriggerExit2D(Collider2D& o) override { log.push_back({'x', &o.GetGameObject(), 0, {}}); }
};

class PhysicsComponents : public ::testing::Test {
protected:
    // The world goes before the scenes, as in the application (its components must survive that).
    std::unique_ptr<SceneManager> scenes = std::make_unique<SceneManager>();
    std::unique_ptr<Physics2D> physics = std::make_unique<Physics2D>();
    // Must stay below `scenes`, whose pointer its initialiser uses: members are initialised in
    // order of declaration.
    Scene& scene = scenes->CreateScene("Test");

    // The box is 1 high and centred at y = -0.5, so its top face lies at y = 0 and a ball of
    // radius r rests with its centre at y = r. The resting heights expected throughout the tests
    // depend on this. It has no rigidbody and no Recorder; tests that need its log add one.
    GameObject& Ground() {
        GameObject& g = scene.CreateGameObject("Ground");
        g.SetTag("Ground");
        g.GetTransform().SetPosition({0, -0.5f, 0});
        g.AddComponent<BoxCollider2D>().SetSize({40, 1});
        return g;
    }
    GameObject& Ball(Vector3 at, float radius = 0.5f, bool trigger = false) {
        GameObject& b = scene.CreateGameObject("Ball");
        b.GetTransform().SetPosition(at);
        b.AddComponent<Rigidbody2D>();
        auto& c = b.AddComponent<CircleCollider2D>();
        c.SetRadius(radius);
        c.SetTrigger(trigger);
        b.AddComponent<Recorder>();
        return b;
    }
    // Each round runs the scenes' fixed update and then one world step, in which the contact
    // callbacks arrive. At the fixed step of 0.02 s, 50 rounds make one second.
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            scenes->FixedUpdate();
            physics->Step(PhysicsWorld::kFixedStep);
        }
    }
    // Needs an object that carries a Recorder, since the pointer is dereferenced unchecked. Balls
    // have one from Ball().
    static Recorder& Log(GameObject& o) { return *o.GetComponent<Recorder>(); }
};

TEST_F(PhysicsComponents, DroppedBallsTellBothObjectsAndFollowTheirBodies) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<Recorder>();
    GameObject& a = Ball({-0.5f, 2, 3});
    GameObject& b = Ball({0.5f, 4, 0});  // lands on a and rolls off
    // A sleeping body sends no stays, so without this the exact count of one stay per step below
    // would stop once the ball had settled.
    a.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
    Steps(150);

    EXPECT_NEAR(a.GetTransform().Position().y, 0.5f, 0.02f) << "the body was written back";
    EXPECT_FLOAT_EQ(a.GetTransform().Position().z, 3) << "z stays";
    EXPECT_EQ(Log(a).Count('E', &ground), 1);
    EXPECT_EQ(groundLog.Count('E', &a), 1);
    EXPECT_EQ(Log(a).Count('E', &b), 1);
    EXPECT_EQ(Log(b).Count('E', &a), 1);
    for (const auto& e : Log(a).log) {
        if (e.kind == 'E' && e.other == &ground) {
            EXPECT_GE(e.points, 1);
            EXPECT_GT(e.normal.y, 0.9f) << "from the ground toward the ball";
        }
    }
    // The number of stays sent while the ball settled isn't fixed, so only the growth over the
    // next five steps is checked.
    int staysBefore = Log(a).Count('S', &ground);
    Steps(5);
    EXPECT_EQ(Log(a).Count('S', &ground), staysBefore + 5) << "one stay per step while resting";

    // The game moves the transform: the body is teleported; contact with the ground ends.
    a.GetTransform().SetPosition({10, 5, 3});
    Steps(1);
    EXPECT_EQ(Log(a).Count('X', &ground), 1);
    EXPECT_EQ(groundLog.Count('X', &a), 1);
    // Only x is compared: gravity already moves y during the step that follows the teleport.
    EXPECT_NEAR(a.GetComponent<Rigidbody2D>()->Position().x, 10, 1e-4f);
}

// Runs beforeRead, then reads every stay in full.
class StayReader final : public Component {
public:
    StayReader() { SetReceivesContactStays(true); }
    struct Reading {
        // Plain copies of the values, so they can be checked after the callback's Collision2D is
        // gone.
        Vector2 point, normal, relativeVelocity;
    };
    std::vector<Reading> readings;
    std::function<void()> beforeRead;

protected:
    void OnCollisionStay2D(const Collision2D& c) override {
        // The hook has to come before the first getter on c, so that the bodies change between the
        // delivery of the stay and its reading. The assertion after it leaves the callback without
        // storing a reading, which the caller's total then shows.
        if (beforeRead) beforeRead();
        ASSERT_GE(c.ContactCount(), 1);
        readings.push_back({c.GetContact(0).point, c.GetContact(0).normal, c.RelativeVelocity()});
    }
};

TEST_F(PhysicsComponents, AStayReadsAsTheStepLeftItWhateverAnEarlierReceiverChanged) {
    // Two balls rest on the ground; the first receiver of the step changes both balls before anyone reads. Every
    // stay of that step must still read as the step left it: under a resting ball, at rest.
    GameObject& ground = Ground();
    std::vector<StayReader*> readers{&ground.AddComponent<StayReader>()};
    std::vector<PhysicsBody> bodies;
    // Both balls start at their resting height and mirror each other around x = 0, so one check on
    // the absolute value of x serves both contacts.
    for (float x : {-2.0f, 2.0f}) {
        GameObject& ball = Ball({x, 0.5f, 0});
        ball.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
        readers.push_back(&ball.AddComponent<StayReader>());
        bodies.push_back(ball.GetComponent<Rigidbody2D>()->Body());
    }
    Steps(30);
    struct Case {
        const char* name;
        std::function<void(PhysicsBody&)> change;
    };
    const Case cases[] = {
        {"velocity",
         [](PhysicsBody& b) {
             b.SetVelocity({3, 4});
         }},
        {"teleport",
         [](PhysicsBody& b) {
             b.SetPosition(b.Position() + Vector2{0.3f, 5});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shared by the hooks of all three readers, so whichever is told first changes both balls
        // and the others only read. It starts anew for each case.
        bool changed = false;
        for (StayReader* r : readers) {
            r->readings.clear();
            r->beforeRead = [&] {
                if (!changed)
                    for (PhysicsBody& b : bodies) c.change(b);
                changed = true;
            };
        }
        Steps(1);
        int count = 0;
        for (StayReader* r : readers) {
            for (const StayReader::Reading& reading : r->readings) {
                ++count;
                EXPECT_NEAR(std::abs(reading.point.x), 2, 0.05f) << "under a ball where it rested";
                EXPECT_NEAR(reading.point.y, 0, 0.02f);
                // The two sides of a contact see opposite normals, up for the ball and down for
                // the ground, hence the absolute value.
                EXPECT_NEAR(std::abs(reading.normal.y), 1, 0.01f);
                EXPECT_LT(reading.relativeVelocity.Magnitude(), 0.1f) << "at rest when the step ended";
            }
            // The hook refers to `changed` and `c`, which end with this iteration. It must be
            // cleared before the settling steps below deliver more stays.
            r->beforeRead = nullptr;
        }
        EXPECT_EQ(count, 4) << "both sides of both contacts";
        for (PhysicsBody& b : bodies) {
            // Puts each ball back on its own side for the next case: after the teleport by 0.3 the
            // balls are near x = 2.3 and -1.7, and the sign of x sends them to 2 and -2. The 30
            // steps then let the contacts form again.
            b.SetVelocity({0, 0});
            b.SetPosition({b.Position().x > 0 ? 2.0f : -2.0f, 0.5f});
        }
        Steps(30);
    }
}

TEST_F(PhysicsComponents, TriggersReportTheOtherCollider) {
    GameObject& zone = scene.CreateGameObject("Zone");
    auto& box = zone.AddComponent<BoxCollider2D>();
    box.SetSize({4, 1});
    box.SetTrigger(true);
    auto& zoneLog = zone.AddComponent<Recorder>();
    // The zone reaches from y = -0.5 to 0.5, so this ball of radius 0.5 overlaps it while its
    // centre is between 1 and -1. With no ground in the scene it falls right through, giving one
    // enter and one exit.
    GameObject& ball = Ball({0, 3, 0});
    Steps(100);
    EXPECT_EQ(zoneLog.Count('e', &ball), 1);
    EXPECT_EQ(Log(ball).Count('e', &zone), 1);
    EXPECT_GT(zoneLog.Count('s', &ball), 0);
    EXPECT_EQ(zoneLog.Count('x', &ball), 1);
    EXPECT_EQ(Log(ball).Count('E'), 0);
}

TEST_F(PhysicsComponents, StaysReachOnlyComponentsThatAskForThemWhileTheyAreEnabled) {
    GameObject& ground = Ground();
    auto& groundLog = ground.AddComponent<Recorder>();
    groundLog.ReceiveStays(false);
    GameObject& ball = Ball({0, 0.6f, 0});
    // Keeps the ball awake, so that a count of zero stays comes from nobody asking and not from
    // sleep.
    ball.GetComponent<Rigidbody2D>()->SetSleepingAllowed(false);
    Recorder& ballLog = Log(ball);
    ballLog.ReceiveStays(false);
    auto& other = ball.AddComponent<Recorder>();  // a second component on the ball, asking
    other.ReceiveStays(false);
    // These handles are taken once and queried through all the cases, so the flag is followed on
    // the same two shapes while requests come and go.
    const PhysicsShape ballShape = ball.GetComponent<CircleCollider2D>()->Shape();
    const PhysicsShape groundShape = ground.GetComponent<BoxCollider2D>()->Shape();
    Steps(30);
    EXPECT_EQ(ballLog.Count('E', &ground), 1) << "enters come whatever stays do";
    EXPECT_EQ(ballLog.Count('S') + other.Count('S') + groundLog.Count('S'), 0);
    EXPECT_FALSE(ballShape.ReportsStays());
    EXPECT_FALSE(groundShape.ReportsStays()) << "the pair sends none";

    struct Case {
        const char* what;
        std::function<void()> change;
        int ballStays, otherStays;  // over three steps
    };
    // The order matters, as each case starts from the state the last one left. "Enabled again",
    // for example, expects the request made in the first case to have survived the disabling.
    const Case cases[] = {
        {"one component asks: it alone hears them", [&] { other.ReceiveStays(true); }, 0, 3},
        {"it is disabled: nobody hears them", [&] { other.SetEnabled(false); }, 0, 0},
        {"enabled again", [&] { other.SetEnabled(true); }, 0, 3},
        {"the first one asks too: both hear them", [&] { ballLog.ReceiveStays(true); }, 3, 3},
        {"both stop asking",
         [&] {
             ballLog.ReceiveStays(false);
             other.ReceiveStays(false);
         },
         0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const int ballBefore = ballLog.Count('S', &ground), otherBefore = other.Count('S', &ground);
        Steps(3);
        EXPECT_EQ(ballLog.Count('S', &ground) - ballBefore, c.ballStays);
        EXPECT_EQ(other.Count('S', &ground) - otherBefore, c.otherStays);
        // otherStays can stand for "somebody asks" because in no case does the first recorder ask
        // alone; a case like that would need ballStays here as well.
        EXPECT_EQ(ballShape.ReportsStays(), c.otherStays > 0);
        EXPECT_EQ(groundLog.Count('S'), 0) << "the ground never asked";
    }

    // A collider of a child object shapes the parent's body: stays asked for on the parent reach its shape.
    GameObject& piece = scene.CreateGameObject("Piece");
    piece.GetTransform().SetPosition({3, 0.6f, 0});
    piece.AddComponent<Rigidbody2D>().SetSleepingAllowed(false);
    GameObject& part = scene.CreateGameObject("Part", &piece.GetTransform());
    auto& partCollider = part.AddComponent<CircleCollider2D>();
    partCollider.SetRadius(0.5f);
    // Added after the child's collider, so the request has to reach a shape that already exists.
    auto& pieceLog = piece.AddComponent<Recorder>();
    Steps(30);
    EXPECT_TRUE(partCollider.Shape().ReportsStays());
    EXPECT_GT(pieceLog.Count('S', &ground), 0);
}

TEST_F(PhysicsComponents, AScaledColliderIsLargerAndGrowsWithItsTransform) {
    GameObject& ground = Ground();
    GameObject& piece = Ball({0, 0.5f, 0});
    // The collider was built at scale 1, so the next step has to bring the new scale to its shape:
    // 0.5 * 2 gives radius 1. The ball then overlaps the ground by 0.5 and is pushed up to y = 1.
    piece.GetTransform().SetLocalScale({2, 2, 1});
    Steps(1);
    Collider2D* collider = piece.GetComponent<Collider2D>();
    EXPECT_FLOAT_EQ(collider->Shape().Geometry().radius, 1.0f);
    Steps(50);
    EXPECT_NEAR(piece.GetTransform().Position().y, 1.0f, 0.02f);
    // The point is 0.8 from the centre: inside the scaled radius of 1, but outside the local
    // radius of 0.5.
    EXPECT_EQ(physics->OverlapPoint({0.8f, 1.0f}).size(), 1u);

    // A piece that grows (a tween of its scale) keeps touching the ground: no exit, no new enter.
    for (float s = 2; s <= 3; s += 0.1f) {
        piece.GetTransform().SetLocalScale({s, s, 1});
        Steps(1);
    }
    Steps(30);
    EXPECT_NEAR(piece.GetTransform().Position().y, 1.5f, 0.05f);
    EXPECT_EQ(Log(piece).Count('E', &ground), 1);
    EXPECT_EQ(Log(piece).Count('X', &ground), 0);
    EXPECT_FLOAT_EQ(static_cast<CircleCollider2D*>(collider)->Radius(), 0.5f) << "the local radius is unchanged";
}

TEST_F(PhysicsComponents, DestroyingAnObjectFromItsContactIsSafe) {
    GameObject& ground = Ground();
    ground.AddComponent<Recorder>();
    GameObject& a = Ball({0, 0.6f, 0});
    // Falls 1.1 before landing while the first ball falls only 0.1, so the first has met the
    // ground and destroyed itself before this one destroys the ground.
    GameObject& b = Ball({3, 1.6f, 0});  // lands later
    Log(a).onEnter = [&](const Collision2D&) { DestroyImmediate(a); };
    Log(b).onEnter = [&](const Collision2D& c) { DestroyImmediate(*c.GetGameObject()); };  // the ground
    Steps(40);
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_TRUE(ground.IsDestroyed());
    EXPECT_FALSE(b.IsDestroyed());
    // b hears that the ground went, with no collider to name.
    ASSERT_EQ(Log(b).Count('X'), 1);
    EXPECT_EQ(Log(b).log.back().other, nullptr);
    Steps(50);
    EXPECT_LT(b.GetTransform().Position().y, -1) << "no ground any more";
    // Comes after the last use of `a` and `ground`, which the test still questions after their
    // destruction.
    scenes->EndOfFrame();
}

TEST_F(PhysicsComponents, RaycastAnswersWithCollidersOnTheAskedLayer) {
    physics->SetLayerName(8, "GamePiece");
    GameObject& piece = Ball({3, 0, 0});
    // Kinematic bodies ignore gravity, so the piece is still at y = 0, on the ray's path, after
    // the step.
    piece.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Kinematic);
    piece.SetLayer(8);
    GameObject& wall = scene.CreateGameObject("Wall");
    wall.GetTransform().SetPosition({1, 0, 0});
    wall.AddComponent<BoxCollider2D>();
    Steps(1);  // the layer change reaches the collider before the step
    RaycastHit2D hit = physics->Raycast({-5, 0}, {1, 0}, 100, {physics->GetMask({"GamePiece"})});
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit.collider->GetGameObject(), &piece);
    EXPECT_EQ(hit.rigidbody, piece.GetComponent<Rigidbody2D>());
    EXPECT_EQ(hit.transform, &piece.GetTransform());
    // The ray starts at x = -5 and meets the circle's left edge at 3 - 0.5 = 2.5, which is 7.5
    // away. The wall at x = 1 stands nearer but is on another layer, so the mask skips it.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-4f);
    RaycastHit2D any = physics->Raycast({-5, 0}, {1, 0}, 100);
    ASSERT_TRUE(any);
    EXPECT_EQ(&any.collider->GetGameObject(), &wall);
    EXPECT_EQ(any.rigidbody, nullptr);
}

TEST_F(PhysicsComponents, CollidersJoinTheNearestRigidbodyWhateverTheOrder) {
    Ground();
    GameObject& piece = scene.CreateGameObject("Piece");
    piece.GetTransform().SetPosition({0, 3, 0});
    GameObject& part = scene.CreateGameObject("Part", &piece.GetTransform());
    part.GetTransform().SetLocalPosition({1, 0, 0});
    auto& childCollider = part.AddComponent<CircleCollider2D>();  // before any rigidbody: stands on its own
    auto& ownCollider = piece.AddComponent<CircleCollider2D>();
    EXPECT_EQ(childCollider.AttachedRigidbody(), nullptr);
    auto& body = piece.AddComponent<Rigidbody2D>();
    EXPECT_EQ(childCollider.AttachedRigidbody(), &body);
    EXPECT_EQ(ownCollider.AttachedRigidbody(), &body);
    EXPECT_EQ(childCollider.Shape().Body(), body.Body());
    EXPECT_NEAR(childCollider.Shape().Geometry().offset.x, 1, 1e-5f) << "placed in the body's frame";
    // Keeps the piece level, so both circles land together and the child stays 1 to the right of
    // its parent.
    body.SetFreezeRotation(true);
    Steps(100);
    EXPECT_NEAR(piece.GetTransform().Position().y, 0.5f, 0.02f) << "both circles rest on the ground";
    EXPECT_NEAR(part.GetTransform().Position().x, 1, 0.02f);

    DestroyImmediate(body);
    EXPECT_EQ(childCollider.AttachedRigidbody(), nullptr) << "falls back to a static body of its own";
    EXPECT_TRUE(childCollider.Shape().IsValid());
    scenes->EndOfFrame();
}

TEST_F(PhysicsComponents, SoftBodyOfJointedChildrenHoldsItsShape) {
    Ground();
    GameObject& piece = scene.CreateGameObject("Piece");
    piece.GetTransform().SetPosition({0, 3, 0});
    auto& core = piece.AddComponent<Rigidbody2D>();
    // The core and the joints share one negative group and so never collide with each other. The
    // springs alone hold the ring, even when the landing presses joints toward the core.
    piece.AddComponent<CircleCollider2D>().SetCollisionGroup(-1);
    constexpr int kJoints = 12;
    std::vector<GameObject*> joints;
    for (int i = 0; i < kJoints; ++i) {
        float a = 2 * math::kPi * i / kJoints;
        Vector2 local{std::cos(a), std::sin(a)};
        GameObject& j = scene.CreateGameObject("Joint" + std::to_string(i + 1), &piece.GetTransform());
        j.GetTransform().SetLocalPosition({local.x, local.y, 0});
        auto& rb = j.AddComponent<Rigidbody2D>();
        rb.SetFreezeRotation(true);
        rb.SetMass(0.1f);
        auto& c = j.AddComponent<CircleCollider2D>();
        c.SetRadius(0.2f);
        c.SetCollisionGroup(-1);
        auto& spring = j.AddComponent<SpringJoint2D>();
        spring.SetConnectedBody(&core);
        // Anchors the spring at the joint's own starting place in the core's frame, with almost no
        // length. It therefore pulls the joint back to its place on the ring, not to the centre;
        // for i = 3 that place is (0, 1).
        spring.SetConnectedAnchor(local);
        spring.SetDistance(0.005f);
        spring.SetFrequency(10);
        spring.SetDampingRatio(0.5f);
        ASSERT_TRUE(spring.Joint().IsValid());
        joints.push_back(&j);
    }
    Steps(150);
    Vector3 centre = piece.GetTransform().Position();
    // At rest the centre is one ring radius plus one joint radius above the ground, 1 + 0.2; the
    // wide tolerance allows for the springs giving way under the weight.
    EXPECT_NEAR(centre.y, 1.2f, 0.25f);
    for (GameObject* j : joints) {
        Vector3 p = j->GetTransform().Position();
        float d = Vector2::Distance({p.x, p.y}, {centre.x, centre.y});
        EXPECT_NEAR(d, 1, 0.25f) << j->Name();
        // Children written after their parent: each child transform matches its own body.
        Vector2 body = j->GetComponent<Rigidbody2D>()->Position();
        EXPECT_NEAR(p.x, body.x, 1e-3f);
        EXPECT_NEAR(p.y, body.y, 1e-3f);
    }
}

TEST_F(PhysicsComponents, SeesawOnAHinge) {
    Ground();
    GameObject& plank = scene.CreateGameObject("Seesaw");
    plank.GetTransform().SetPosition({0, 1, 0});
    plank.AddComponent<Rigidbody2D>();
    plank.AddComponent<BoxCollider2D>().SetSize({4, 0.2f});
    auto& hinge = plank.AddComponent<HingeJoint2D>();
    hinge.SetConnectedAnchor({0, 1});  // a pin in the world
    hinge.SetLimits(true, -15, 15);
    // Lands left of the pin and turns the plank counterclockwise, the positive direction, up to
    // the limit of 15 degrees. The left end is then still near y = 1 - 2 * sin(15°) = 0.48, so the
    // limit stops it and not the ground.
    Ball({-1.8f, 1.7f, 0}, 0.3f);
    Steps(100);
    EXPECT_NEAR(hinge.JointAngle(), 15, 1) << "left end down";
    EXPECT_NEAR(plank.GetTransform().RotationZ(), 15, 1);
}

TEST_F(PhysicsComponents, ComponentsOutliveTheirPhysics) {
    GameObject& ball = Ball({0, 3, 0});
    Steps(1);
    // Takes the world away while the ball's components still live; their body handles must then
    // read as invalid.
    physics.reset();
    EXPECT_FALSE(ball.GetComponent<Rigidbody2D>()->Body().IsValid());
    Destroy(ball);
    scenes->EndOfFrame();
    // The fixture's `scene` reference must not be used from here on.
    scenes.reset();  // their OnDestroy finds no world and does nothing
}

}  // namespace
}  // namespace engine
