/*
 * Checks the transform hierarchy: world placement composed from parents, reparenting, sibling
 * order and moves between scenes. Two kinds of version number are covered as well, and they travel
 * in opposite ways: a change of placement reaches the objects below it, while a change of
 * structure reaches the objects above it. Most tests build a small tree in the fixture's scene,
 * make an edit and compare the positions, order or versions that can be read afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"

using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using engine::Transform;
using engine::Vector3;

namespace {

// Turning and scaling leave small rounding errors, so each axis is compared within 1e-4.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

struct Transforms : ::testing::Test {
    SceneManager world;
    Scene& scene = world.CreateScene("Test");

    // A parent at (10, 0, 1), turned 90 degrees, scaled 2.
    Transform& MakeParent() {
        Transform& p = scene.CreateGameObject("parent").GetTransform();
        p.SetPosition({10, 0, 1});
        p.SetRotationZ(90);
        p.SetLocalScale({2, 2, 1});
        return p;
    }

    // Names in list order, so sibling order can be compared as plain strings.
    std::vector<std::string> Names(std::span<Transform* const> list) {
        std::vector<std::string> names;
        for (Transform* t : list) names.push_back(t->GetGameObject().Name());
        return names;
    }
};

TEST_F(Transforms, ChildWorldPlacementComposesParentPositionRotationAndScale) {
    Transform& parent = MakeParent();
    Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
    child.SetLocalPosition({1, 0, 0});
    child.SetLocalRotationZ(30);
    ExpectNear(child.Position(), {10, 2, 1});  // (1,0) scaled by 2, turned to +y
    // The angles add up: 90 from the parent and 30 of its own.
    EXPECT_NEAR(child.RotationZ(), 120, 1e-4f);
    ExpectNear(child.LossyScale(), {2, 2, 1});
    child.SetPosition({8, 0, 1});
    // The way back: (8,0) is (-2,0) from the parent, turned back by 90 degrees that is (0,2), and
    // divided by the scale 2 it is (0,1).
    ExpectNear(child.LocalPosition(), {0, 1, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -4, 0})), {3, -4, 0});
}

TEST_F(Transforms, ReparentingKeepsWorldPlacementOrLocalPlacement) {
    Transform& parent = MakeParent();
    Transform& kept = scene.CreateGameObject("kept").GetTransform();
    kept.SetPosition({3, 4, 0});
    kept.SetRotationZ(45);
    kept.SetLocalScale({4, 4, 1});
    // By default the world placement is kept, so the local values are worked out anew: 45 - 90 =
    // -45 degrees and 4 / 2 = 2 in scale.
    kept.SetParent(&parent);
    ExpectNear(kept.Position(), {3, 4, 0});
    EXPECT_NEAR(kept.RotationZ(), 45, 1e-4f);
    ExpectNear(kept.LossyScale(), {4, 4, 1});
    EXPECT_NEAR(kept.LocalRotationZ(), -45, 1e-4f);
    ExpectNear(kept.LocalScale(), {2, 2, 1});

    Transform& local = scene.CreateGameObject("local").GetTransform();
    local.SetLocalPosition({1, 0, 0});
    // With false the local values stay, and the object jumps to where the parent puts them: (1,0)
    // scaled by 2 and turned to +y from (10,0) is (10,2).
    local.SetParent(&parent, false);
    ExpectNear(local.LocalPosition(), {1, 0, 0});
    ExpectNear(local.Position(), {10, 2, 1});

    kept.SetParent(nullptr);
    ExpectNear(kept.Position(), {3, 4, 0});
    EXPECT_EQ(scene.RootCount(), 2);  // parent and kept; local stays under parent
}

TEST_F(Transforms, VersionGrowsWhenThePlacementOrAParentsPlacementChanges) {
    Transform& parent = MakeParent();
    Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
    auto seen = child.Version();
    child.SetLocalPosition(child.LocalPosition());  // same value: no move
    EXPECT_EQ(child.Version(), seen);
    // The child was not touched itself, but its world placement depends on the parent's.
    parent.SetLocalScale({3, 3, 1});
    EXPECT_GT(child.Version(), seen);
    seen = child.Version();
    Transform& other = scene.CreateGameObject("other").GetTransform();
    // The version grows even though this kind of reparenting keeps the world placement.
    child.SetParent(&other);
    EXPECT_GT(child.Version(), seen);
    seen = parent.Version();
    child.SetLocalRotationZ(10);
    EXPECT_EQ(parent.Version(), seen);  // a child's edit does not move its parent
}

// A move marks what hangs below it out of date only down to what already is, and stamps only what moved: a child
// whose parent was already out of date still follows its grandparent, and its version still grows, however the
// chain above it changed and whether or not anyone read it in between.
TEST_F(Transforms, ChildFollowsAGrandparentMovedWhileItsParentWasAlreadyOutOfDate) {
    // One way to change the chain above the child, with the world position the child must have
    // afterwards.
    struct Edit {
        const char* name;
        std::function<void(Transform& grandparent, Transform& parent, Transform& elsewhere)> make;
        Vector3 child;  // the child's world position after it
    };
    // Each edit starts with the grandparent at the origin, the parent at local (1,0,0) and the
    // child at local (0,1,0), so the child is at (1,1,0). Turning the grandparent by 90 degrees
    // takes (1,1) to (-1,1); putting the parent under the object at (5,5) gives (5+1, 5+1).
    const Edit edits[] = {
        {"the grandparent moved",
         [](Transform& g, Transform&, Transform&) {
             g.SetPosition({10, 0, 0});
         },
         {11, 1, 0}},
        {"the grandparent turned", [](Transform& g, Transform&, Transform&) { g.SetRotationZ(90); }, {-1, 1, 0}},
        {"the grandparent scaled",
         [](Transform& g, Transform&, Transform&) {
             g.SetLocalScale({2, 2, 1});
         },
         {2, 2, 0}},
        {"the parent moved under another, keeping its local place",
         [](Transform&, Transform& p, Transform& e) { p.SetParent(&e, false); },
         {6, 6, 0}},
        {"the parent made a root, keeping its world place",
         [](Transform&, Transform& p, Transform&) { p.SetParent(nullptr); },
         {1, 1, 0}},
    };
    for (const Edit& edit : edits) {
        // Without the read, the parent and child are still out of date when the edit comes; with
        // it, they have just been brought up to date. The result must be the same.
        for (const bool readBetween : {false, true}) {
            SCOPED_TRACE(std::string(edit.name) + (readBetween ? ", the child read in between" : ""));
            Transform& grandparent = scene.CreateGameObject("grandparent").GetTransform();
            Transform& parent = scene.CreateGameObject("parent", &grandparent).GetTransform();
            Transform& child = scene.CreateGameObject("child", &parent).GetTransform();
            Transform& elsewhere = scene.CreateGameObject("elsewhere").GetTransform();
            elsewhere.SetPosition({5, 5, 0});
            child.SetLocalPosition({0, 1, 0});
            // This read is needed for the setup: it brings the whole chain up to date, so that the
            // next line is what puts the parent and child out of date.
            ExpectNear(child.Position(), {0, 1, 0});  // every world up to date
            parent.SetLocalPosition({1, 0, 0});       // the parent and the child out of date
            if (readBetween) ExpectNear(child.Position(), {1, 1, 0});
            const auto seen = child.Version();
            edit.make(grandparent, parent, elsewhere);
            EXPECT_GT(child.Version(), seen);
            ExpectNear(child.Position(), edit.child);
            // And once more from the top of its chain, now that the child was read.
            const auto again = child.Version();
            // The top depends on the edit: the grandparent in the first three cases, the other
            // object in the fourth and the parent itself in the last.
            Transform& top = parent.Root();
            top.SetPosition(top.Position() + Vector3{0, 3, 0});
            EXPECT_GT(child.Version(), again);
            // The top is a root, so moving it by (0,3,0) shifts the child by just that much,
            // whatever the turn or scale in between.
            ExpectNear(child.Position(), edit.child + Vector3{0, 3, 0});
            // Empties the scene, so each round builds its chain from nothing.
            for (GameObject* root : scene.GetRootGameObjects()) engine::DestroyImmediate(*root);
        }
    }
}

// What changes below an object, and only that, grows its subtree version and its parents'.
TEST_F(Transforms, SubtreeVersionGrowsWithEveryChangeBelow) {
    // Has no behaviour; it is there to be added, disabled and destroyed.
    struct Counted final : engine::Component {};
    Transform& top = scene.CreateGameObject("top").GetTransform();
    Transform& mid = scene.CreateGameObject("mid", &top).GetTransform();
    Transform& low = scene.CreateGameObject("low", &mid).GetTransform();
    Transform& aside = scene.CreateGameObject("aside", &top).GetTransform();
    Transform& other = scene.CreateGameObject("other").GetTransform();
    Counted& counted = low.GetGameObject().AddComponent<Counted>();
    struct Change {
        const char* name;
        std::function<void()> make;
        bool low, mid, top;  // whose versions grow (aside's never does)
    };
    // The rows run in order on the same tree and lean on each other. The child made in the first
    // row is the one destroyed later, and counted must not be used after the row that destroys it.
    // Moving low back under mid undoes the move out. The last row changes nothing only because the
    // re-ordering already put aside at index 0.
    const Change changes[] = {
        {"a child made", [&] { scene.CreateGameObject("new", &low); }, true, true, true},
        {"a component added", [&] { low.GetGameObject().AddComponent<Counted>(); }, true, true, true},
        {"a component disabled", [&] { counted.SetEnabled(false); }, true, true, true},
        {"and enabled", [&] { counted.SetEnabled(true); }, true, true, true},
        {"an object deactivated", [&] { low.GetGameObject().SetActive(false); }, true, true, true},
        {"and activated", [&] { low.GetGameObject().SetActive(true); }, true, true, true},
        {"a change marked", [&] { low.MarkSubtreeChanged(); }, true, true, true},
        {"siblings re-ordered", [&] { aside.SetAsFirstSibling(); }, false, false, true},
        {"a child destroyed", [&] { engine::DestroyImmediate(low.GetChild(0).GetGameObject()); }, true, true, true},
        {"a component destroyed", [&] { engine::DestroyImmediate(counted); }, true, true, true},
        {"a child moved out", [&] { low.SetParent(&other); }, true, true, true},
        {"a child moved in", [&] { low.SetParent(&mid); }, true, true, true},
        {"a move to where it is", [&] { aside.SetSiblingIndex(0); }, false, false, false},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        const auto topBefore = top.SubtreeVersion(), midBefore = mid.SubtreeVersion(), lowBefore = low.SubtreeVersion(),
                   asideBefore = aside.SubtreeVersion();
        c.make();
        // Comparing with the flag checks both ways: a version marked false must not have grown.
        EXPECT_EQ(low.SubtreeVersion() > lowBefore, c.low);
        EXPECT_EQ(mid.SubtreeVersion() > midBefore, c.mid);
        EXPECT_EQ(top.SubtreeVersion() > topBefore, c.top);
        // Re-ordering aside counts as a change of its parent's children, not of anything below
        // aside itself.
        EXPECT_EQ(aside.SubtreeVersion(), asideBefore);
    }
}

TEST_F(Transforms, SiblingOrderMoves) {
    Transform& parent = scene.CreateGameObject("p").GetTransform();
    for (const char* n : {"a", "b", "c", "d"}) scene.CreateGameObject(n, &parent);
    Transform& c = parent.GetChild(2);
    c.SetAsFirstSibling();
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"c", "a", "b", "d"}));
    c.SetAsLastSibling();
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"a", "b", "d", "c"}));
    // The index is the place in the finished list: of a, b, d, c the last goes to 1, which gives
    // a, c, b, d.
    c.SetSiblingIndex(1);
    EXPECT_EQ(Names(parent.Children()), (std::vector<std::string>{"a", "c", "b", "d"}));
    EXPECT_EQ(c.GetSiblingIndex(), 1);
    // With four children the highest index is 3.
    c.SetSiblingIndex(99);  // clamped
    EXPECT_EQ(c.GetSiblingIndex(), 3);
    // A negative index is brought up to 0.
    c.SetSiblingIndex(-5);
    EXPECT_EQ(c.GetSiblingIndex(), 0);

    // Roots of a scene are siblings too.
    Transform& r2 = scene.CreateGameObject("r2").GetTransform();
    // The parent made above is the scene's first root until this call.
    r2.SetAsFirstSibling();
    EXPECT_EQ(scene.GetRootGameObjects().front()->Name(), "r2");
}

TEST_F(Transforms, ParentInsideOwnSubtreeIsRefused) {
    // The refused calls may log; stderr is switched off around them and back on afterwards, as the
    // setting is shared by the whole process.
    engine::Log::SetStderr(false);
    Transform& a = scene.CreateGameObject("a").GetTransform();
    Transform& b = scene.CreateGameObject("b", &a).GetTransform();
    // Hanging a below its own child would close a loop, and walking up to the root would then
    // never end.
    a.SetParent(&b);
    a.SetParent(&a);
    engine::Log::SetStderr(true);
    // Both refused calls leave the tree as it was: a is still a root and b is still its child.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_TRUE(b.IsChildOf(a));
    EXPECT_FALSE(a.IsChildOf(b));
    EXPECT_EQ(&b.Root(), &a);
}

TEST_F(Transforms, ParentInAnotherSceneMovesTheSubtreeThere) {
    Scene& other = world.CreateScene("Other");
    Transform& host = other.CreateGameObject("host").GetTransform();
    GameObject& a = scene.CreateGameObject("a");
    scene.CreateGameObject("a1", &a.GetTransform());
    a.GetTransform().SetParent(&host);
    // The object itself moves and is not copied: the same reference now reports the other scene,
    // and so does its child.
    EXPECT_EQ(&a.GetScene(), &other);
    EXPECT_EQ(&a.GetTransform().GetChild(0).GetGameObject().GetScene(), &other);
    EXPECT_EQ(scene.ObjectCount(), 0);
    // The host, a and a1. Together with the zero above, this shows that the whole subtree changed
    // scene and nothing was left behind or counted twice.
    EXPECT_EQ(other.ObjectCount(), 3);
}

}  // namespace
