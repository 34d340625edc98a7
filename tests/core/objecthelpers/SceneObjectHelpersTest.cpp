// Transform and scene-object helpers: world positions by component, poses, hierarchy walks, layers, centring on
// children, proximity searches, component lookup-or-add and the bounds of an object's renderers.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/objecthelpers/SceneObjectExtensions.hpp"
#include "core/objecthelpers/TransformExtensions.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;
using vorel::Bounds;
using vorel::SceneObjectExtensions;
using vorel::TransformExtensions;

// Compares each axis within 1e-4, since positions pass through a parent's rotation and scale in
// floats and come back slightly rounded.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

class Marker final : public engine::Component {};

class SceneObjectHelpers : public ::testing::Test {
protected:
    // Has to be declared before scene, whose initializer calls CreateScene on it; members are
    // built in declaration order.
    engine::SceneManager scenes;
    engine::Scene& scene = scenes.CreateScene("Test");

    GameObject& Make(const char* name, Transform* parent = nullptr, Vector3 at = {}) {
        GameObject& o = scene.CreateGameObject(name, parent);
        // Runs after the parent is attached and places the object in world space, so the given
        // position keeps its meaning under a turned or scaled parent.
        o.GetTransform().SetPosition(at);
        return o;
    }
    // A parent turned by 90 degrees and scaled by 2, so local and world placement differ on every axis.
    Transform& TurnedParent() {
        Transform& p = Make("Parent", nullptr, {10, 0, 1}).GetTransform();
        p.SetLocalRotationZ(90);
        p.SetLocalScale({2, 2, 1});
        return p;
    }
};

TEST_F(SceneObjectHelpers, PositionSettersWorkInWorldSpace) {
    // The local position here is (1, 4.5, 2): the offset from the parent, (-9, 2, 2), turned back
    // by 90 degrees is (2, 9, 2), and the scale halves x and y. SetX to 5 therefore has to change
    // local y, to 2.5; a setter that wrote local x would fail.
    Transform& child = Make("Child", &TurnedParent(), {1, 2, 3}).GetTransform();
    TransformExtensions::SetX(child, 5);
    ExpectNear(child.Position(), {5, 2, 3}, "SetX");
    TransformExtensions::SetY(child, -1);
    ExpectNear(child.Position(), {5, -1, 3}, "SetY");
    TransformExtensions::SetZ(child, 0);
    ExpectNear(child.Position(), {5, -1, 0}, "SetZ");
    TransformExtensions::SetXY(child, 7, 8);
    ExpectNear(child.Position(), {7, 8, 0}, "SetXY");
    TransformExtensions::SetXZ(child, {1, 4});
    ExpectNear(child.Position(), {1, 8, 4}, "SetXZ keeps y");
    TransformExtensions::AddToPosition(child, {1, 1, 1});
    ExpectNear(child.Position(), {2, 9, 5}, "AddToPosition");

    const vorel::Pose world = TransformExtensions::GetPose(child);
    const vorel::Pose local = TransformExtensions::GetLocalPose(child);
    ExpectNear(world.position, {2, 9, 5}, "world pose");
    // The child has no turn of its own, so the parent's 90 degrees appear in the world pose and
    // not in the local one.
    EXPECT_FLOAT_EQ(world.rotationZ, 90);
    ExpectNear(local.position, child.LocalPosition(), "local pose");
    EXPECT_FLOAT_EQ(local.rotationZ, 0);
}

// The position is reset in world space but rotation and scale locally, so the parent's turn and
// scale still act on the object. Its local position is then not zero: under a parent at (10, 0, 1)
// it becomes (0, 5, -1).
TEST_F(SceneObjectHelpers, ResetTransformationPutsTheObjectAtTheWorldOrigin) {
    Transform& child = Make("Child", &TurnedParent(), {3, 3, 3}).GetTransform();
    child.SetLocalRotationZ(30);
    child.SetLocalScale({4, 5, 6});
    TransformExtensions::ResetTransformation(child);
    ExpectNear(child.Position(), {0, 0, 0}, "world position");
    EXPECT_EQ(child.LocalRotationZ(), 0);
    EXPECT_EQ(child.LocalScale(), Vector3::One());
}

// The parent goes to the mean of its direct children's world positions, (0, 0, 0) and (2, 0, 0).
// Counting the grandchild as well would give (4/3, 5/3, 0). The children's local positions have to
// change when the parent moves, or they would be carried along.
TEST_F(SceneObjectHelpers, CenterOnChildrenMovesOnlyTheParent) {
    Transform& parent = TurnedParent();
    Transform& a = Make("A", &parent, {0, 0, 0}).GetTransform();
    Transform& b = Make("B", &parent, {2, 0, 0}).GetTransform();
    Transform& grandchild = Make("G", &b, {2, 5, 0}).GetTransform();
    TransformExtensions::CenterOnChildren(parent);

    ExpectNear(parent.Position(), {1, 0, 0}, "parent at the mean");
    ExpectNear(a.Position(), {0, 0, 0}, "a stays");
    ExpectNear(b.Position(), {2, 0, 0}, "b stays");
    ExpectNear(grandchild.Position(), {2, 5, 0}, "grandchildren move with their parent, which stays");
    ASSERT_EQ(parent.ChildCount(), 2);
    EXPECT_EQ(&parent.GetChild(0), &a) << "order kept";
    EXPECT_EQ(&parent.GetChild(1), &b);

    Transform& lonely = Make("Lonely", nullptr, {4, 4, 4}).GetTransform();
    // A mean over zero children has no value, so the object is left where it is.
    TransformExtensions::CenterOnChildren(lonely);
    ExpectNear(lonely.Position(), {4, 4, 4}, "no children: unchanged");
}

TEST_F(SceneObjectHelpers, LongNamesChildrenAndLayersWalkTheHierarchy) {
    Transform& root = Make("A").GetTransform();
    Transform& b = Make("B", &root).GetTransform();
    Transform& c = Make("C", &b).GetTransform();
    Transform& d = Make("D", &root).GetTransform();
    EXPECT_EQ(TransformExtensions::GetLongName(nullptr), "");
    EXPECT_EQ(TransformExtensions::GetLongName(&root), "/A");
    EXPECT_EQ(TransformExtensions::GetLongName(&c), "/A/B/C");

    // Direct children in sibling order; C is a grandchild and is left out.
    EXPECT_EQ(TransformExtensions::GetChildren(root), (std::vector<Transform*>{&b, &d}));
    EXPECT_TRUE(TransformExtensions::GetChildren(c).empty());

    GameObject& other = Make("Other");
    // Sets the object itself and what is below it. New objects are on layer 0, which is what the
    // untouched ones are compared with.
    TransformExtensions::SetLayer(b, 5);
    EXPECT_EQ(b.GetGameObject().Layer(), 5);
    EXPECT_EQ(c.GetGameObject().Layer(), 5);
    EXPECT_EQ(root.GetGameObject().Layer(), 0) << "above the root of the walk";
    EXPECT_EQ(d.GetGameObject().Layer(), 0) << "a sibling";
    TransformExtensions::SetLayer(root, 7);
    for (Transform* t : {&root, &b, &c, &d}) EXPECT_EQ(t->GetGameObject().Layer(), 7) << t->Name();
    EXPECT_EQ(other.Layer(), 0);
}

// The search covers a sphere about (1, 1, 0), the centre's own component included. Far misses the
// radius of 3 by 0.01, and Hidden, only 1 away, is dropped for being inactive.
TEST_F(SceneObjectHelpers, ProximityIsInclusiveAndSkipsInactiveObjects) {
    Transform& centre = Make("Centre", nullptr, {1, 1, 0}).GetTransform();
    auto& self = centre.GetGameObject().AddComponent<Marker>();
    auto& onEdge = Make("Edge", nullptr, {4, 1, 0}).AddComponent<Marker>();   // distance 3
    auto& deep = Make("Deep", nullptr, {1, 1, 2.5f}).AddComponent<Marker>();  // distance 2.5 along z
    Make("Far", nullptr, {4.01f, 1, 0}).AddComponent<Marker>();
    GameObject& hidden = Make("Hidden", nullptr, {1, 2, 0});
    hidden.AddComponent<Marker>();
    hidden.SetActive(false);

    auto found = TransformExtensions::GetObjectsWithinProximity<Marker>(centre, 3);
    // Vector equality also fixes the order: Edge at distance 3 comes before Deep at 2.5, so the
    // results are not sorted by distance.
    EXPECT_EQ(found, (std::vector<Marker*>{&self, &onEdge, &deep}));
    EXPECT_EQ(TransformExtensions::GetObjectsWithinProximity<Marker>(centre, 0), (std::vector<Marker*>{&self}));
}

TEST_F(SceneObjectHelpers, GetOrAddComponentAddsOnce) {
    GameObject& o = Make("O");
    Marker& first = SceneObjectExtensions::GetOrAddComponent<Marker>(o);
    Marker& second = SceneObjectExtensions::GetOrAddComponent<Marker>(o);
    // The same address shows that the second call found the first component; the count rules out a
    // duplicate beside it.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(o.GetComponents<Marker>().size(), 1u);
}

TEST_F(SceneObjectHelpers, BoundsEncloseRenderersOfActiveChildren) {
    GameObject& root = Make("Root", nullptr, {5, 5, 0});
    auto& rootSprite = root.AddComponent<engine::SpriteRenderer>();  // 1 x 1 at (5, 5)
    GameObject& turned = Make("Turned", &root.GetTransform(), {8, 5, 0});
    turned.AddComponent<engine::SpriteRenderer>().SetSprite({{}, {2, 1}, {}});
    turned.GetTransform().SetLocalRotationZ(90);  // 2 x 1 turned: 1 wide, 2 high
    GameObject& line = Make("Line", &root.GetTransform());
    auto& lr = line.AddComponent<engine::LineRenderer>();
    // The object sits unturned at the world origin, so these points mean the same in local and
    // world space. Half the width of 0.2 below y = 0 gives the expected lower edge of -0.1.
    lr.SetPoints({{5, 0}, {6, 1}});
    lr.SetWidth(0.2f);
    GameObject& inactive = Make("Inactive", &root.GetTransform(), {100, 100, 0});
    inactive.AddComponent<engine::SpriteRenderer>();
    inactive.SetActive(false);

    const Bounds all = SceneObjectExtensions::GetBounds(root);
    // The left edge is the root sprite's, 5 - 0.5 = 4.5, and the bottom is the line's. The right
    // edge, 8 + 0.5, and the top, 5 + 1, come from the turned sprite.
    ExpectNear(all.Min(), {4.5f, -0.1f, 0}, "min of all");
    ExpectNear(all.Max(), {8.5f, 6, 0}, "max of all (inactive child left out)");

    // With the line out, the lowest edge is the turned sprite's, 5 - 1 = 4. Disabling a renderer
    // affects only the visible bounds, while an inactive object is missing from both.
    lr.SetEnabled(false);
    const Bounds visible = SceneObjectExtensions::GetVisibleBounds(root);
    ExpectNear(visible.Min(), {4.5f, 4, 0}, "disabled line left out");
    ExpectNear(visible.Max(), {8.5f, 6, 0}, "");

    // All disabled: the empty box at the origin, while GetBounds still sees them.
    rootSprite.SetEnabled(false);
    turned.GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    EXPECT_EQ(SceneObjectExtensions::GetVisibleBounds(root), Bounds{});
    EXPECT_NE(SceneObjectExtensions::GetBounds(root), Bounds{});
    // Without renderers the result is the default box, not one placed at the object's own (3, 3,
    // 3).
    EXPECT_EQ(SceneObjectExtensions::GetBounds(Make("Bare", nullptr, {3, 3, 3})), Bounds{});
}

TEST_F(SceneObjectHelpers, ScaleToBoundsFitsKeepingProportions) {
    GameObject& o = Make("O");
    o.AddComponent<engine::SpriteRenderer>().SetSprite({{}, {2, 1}, {}});
    o.GetTransform().SetLocalScale({1, 1, 3});
    // Target 4 x 4: width limits (factor 2); the flat z axis of a sprite takes no part.
    SceneObjectExtensions::ScaleToBounds(o, Bounds({}, {2, 2, 0}));
    // The factor is the smaller of 4 / 2 and 4 / 1, and it multiplies all three axes of the old
    // scale, so z goes from 3 to 6 although it had no say in the choice.
    EXPECT_EQ(o.GetTransform().LocalScale(), Vector3(2, 2, 6));

    GameObject& invisible = Make("Invisible");
    invisible.GetTransform().SetLocalScale({3, 3, 3});
    SceneObjectExtensions::ScaleToBounds(invisible, Bounds({}, {1, 1, 1}));
    EXPECT_EQ(invisible.GetTransform().LocalScale(), Vector3(3, 3, 3)) << "nothing to measure: unchanged";
}

}  // namespace
