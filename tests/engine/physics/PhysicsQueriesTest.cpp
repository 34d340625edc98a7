// Ray and overlap queries: nearest hit, all hits, layer masks, triggers, rays that start inside a shape.

#include <gtest/gtest.h>

#include "PhysicsTestWorld.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {
namespace {

using test::AddStatic;

constexpr int kA = 3, kB = 20;  // one layer below and one above Box2D's 16 category bits

struct Row {
    PhysicsWorld world;
    test::Thing nearA, midB, farA, trigger;
    // Unit boxes along the x axis at x = 2 (layer A), 4 (B), 6 (A); a trigger box at x = 1 on layer A.
    Row() {
        nearA = AddStatic(world, ShapeGeometry::Box({1, 1}, {2, 0}), kA);
        midB = AddStatic(world, ShapeGeometry::Box({1, 1}, {4, 0}), kB);
        farA = AddStatic(world, ShapeGeometry::Box({1, 1}, {6, 0}), kA);
        trigger = AddStatic(world, ShapeGeometry::Box({0.5f, 1}, {1, 0}), kA, /*trigger*/ true);
    }
};

TEST(PhysicsQueries, RaycastFindsTheNearestHitOnTheAskedLayersOnly) {
    Row row;
    struct Case {
        LayerMask mask;
        test::Thing Row::*expected;
        float distance;
    } cases[] = {
        {1u << kA, &Row::nearA, 1.5f},
        {1u << kB, &Row::midB, 3.5f},
        {kAllLayers, &Row::nearA, 1.5f},
    };
    for (const Case& c : cases) {
        auto hit = row.world.Raycast({0, 0}, {1, 0}, 100, {c.mask});
        ASSERT_TRUE(hit.has_value()) << c.mask;
        EXPECT_EQ(hit->shape, (row.*c.expected).shape) << c.mask;
        EXPECT_EQ(hit->body, (row.*c.expected).body);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_NEAR(hit->point.x, c.distance, 1e-4f);
        EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    }
    EXPECT_FALSE(row.world.Raycast({0, 0}, {1, 0}, 100, {1u << 7}).has_value()) << "empty layer";
    EXPECT_FALSE(row.world.Raycast({0, 0}, {1, 0}, 1.4f, {1u << kA}).has_value()) << "too short";
    EXPECT_FALSE(row.world.Raycast({0, 0}, {-1, 0}, 100).has_value()) << "wrong way";
    EXPECT_FALSE(row.world.Raycast({0, 0}, {0, 0}, 100).has_value()) << "zero direction hits nothing";
    auto scaled = row.world.Raycast({0, 0}, {5, 0}, 100, {1u << kB});
    ASSERT_TRUE(scaled.has_value());
    EXPECT_NEAR(scaled->distance, 3.5f, 1e-4f) << "the direction's length does not scale the distance";
}

TEST(PhysicsQueries, RaycastAllIsSortedAndKeepsEachShapeOnce) {
    Row row;
    auto all = row.world.RaycastAll({0, 0}, {1, 0}, 100, {(1u << kA) | (1u << kB)});
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].shape, row.nearA.shape);
    EXPECT_EQ(all[1].shape, row.midB.shape);
    EXPECT_EQ(all[2].shape, row.farA.shape);
    EXPECT_LT(all[0].distance, all[1].distance);

    // A polyline edge crossed on two of its segments is still one hit, the nearer one.
    PhysicsWorld world;
    auto zigzag = AddStatic(world, ShapeGeometry::Edge({{1, -1}, {1, 1}, {2, -1}, {2, 1}}));
    auto hits = world.RaycastAll({0, 0}, {1, 0}, 100);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].shape, zigzag.shape);
    EXPECT_NEAR(hits[0].distance, 1, 1e-4f);
}

TEST(PhysicsQueries, TriggersAreSkippedUnlessAsked) {
    Row row;
    auto solidOnly = row.world.Raycast({0, 0}, {1, 0}, 100, {1u << kA});
    ASSERT_TRUE(solidOnly);
    EXPECT_EQ(solidOnly->shape, row.nearA.shape);
    auto withTriggers = row.world.Raycast({0, 0}, {1, 0}, 100, {1u << kA, /*hitTriggers*/ true});
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->shape, row.trigger.shape);
    EXPECT_EQ(row.world.OverlapPoint({1, 0}, {kAllLayers}).size(), 0u);
    EXPECT_EQ(row.world.OverlapPoint({1, 0}, {kAllLayers, true}).size(), 1u);
}

TEST(PhysicsQueries, ARayStartingInsideAShapeDoesNotReportIt) {
    // Rule (as in common engines' default): the ray never enters the shape it starts in, so that shape is not
    // hit; shapes further along still are.
    Row row;
    for (Vector2 origin : {Vector2{2, 0}, Vector2{2.4f, 0.3f}}) {
        auto hit = row.world.Raycast(origin, {1, 0}, 100);
        ASSERT_TRUE(hit) << origin.x;
        EXPECT_EQ(hit->shape, row.midB.shape);
    }
    PhysicsWorld world;
    BodyDef bd;
    PhysicsBody ball = world.CreateBody(bd);
    ShapeDef sd;
    sd.geometry = ShapeGeometry::Circle(1);
    world.CreateShape(ball, sd);
    EXPECT_FALSE(world.Raycast({0, 0}, {0, -1}, 10)) << "from the centre of a circle";
    EXPECT_TRUE(world.Raycast({0, 5}, {0, -1}, 10)) << "from outside the same circle";
}

TEST(PhysicsQueries, OverlapsFindWhatTheyCoverOnTheirLayers) {
    Row row;
    auto byCircle = row.world.OverlapCircle({3, 0}, 1.2f);
    EXPECT_EQ(byCircle.size(), 2u) << "touches the boxes at 2 and 4, not 6";
    EXPECT_EQ(row.world.OverlapCircle({3, 0}, 1.2f, {1u << kB}).size(), 1u);
    EXPECT_EQ(row.world.OverlapCircle({3, 0}, 0.4f).size(), 0u);
    auto byBox = row.world.OverlapBox({4, 0}, {5, 0.2f}, 0);
    EXPECT_EQ(byBox.size(), 3u);
    EXPECT_EQ(row.world.OverlapBox({4, 2}, {5, 0.2f}, 0).size(), 0u);
    EXPECT_EQ(row.world.OverlapBox({4, 2}, {5, 0.2f}, 90).size(), 1u) << "turned upright it reaches the box at 4";
    auto byPoint = row.world.OverlapPoint({6.2f, 0.2f});
    ASSERT_EQ(byPoint.size(), 1u);
    EXPECT_EQ(byPoint[0], row.farA.shape);
    EXPECT_EQ(row.world.OverlapCircle({3, 0}, -1).size(), 0u);
}

}  // namespace
}  // namespace engine
