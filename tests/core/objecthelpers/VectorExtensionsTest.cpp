// Vector helpers: angles of 2D and 3D directions, rotation, rounding, lines, random directions and points,
// component replacement.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/objecthelpers/Vector2Extensions.hpp"
#include "core/objecthelpers/Vector3Extensions.hpp"
#include "engine/app/Random.hpp"

namespace {

using engine::Vector2;
using engine::Vector3;
using vorel::Vector2Extensions;
using vorel::Vector3Extensions;
using vorel::Vector3Int;

// The result lies above -90 and goes up to 270: the lower right quadrant is negative, so (1, -1)
// gives -45, while straight down is 270 and the lower left 225. Code that compares two such angles
// must allow for the jump at straight down.
TEST(Vector2Extensions, ToAngleCoversMinus90To270) {
    struct Case {
        Vector2 v;
        float degrees;
    };
    const Case cases[] = {
        {{1, 0}, 0},    {{0, 1}, 90},    {{-1, 0}, 180}, {{0, -1}, 270}, {{1, -1}, -45},    {{1, 1}, 45},
        {{-1, 1}, 135}, {{-1, -1}, 225}, {{3, 0}, 0},    {{0, 0}, 180},  {{1e-7f, 0}, 180},  // too short to have a
                                                                                             // direction: treated as
                                                                                             // zero
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2Extensions::ToAngle(c.v), c.degrees, 1e-3f) << c.v.x << ", " << c.v.y;
    }
    // Not wrapped: from the lower right quadrant to the lower left is 270, not -90.
    EXPECT_NEAR(Vector2Extensions::AngleTo({1, -1}, {-1, -1}), 270, 1e-3f);
    // The first vector's angle is taken from the second's, 0 - 90, so a clockwise turn is
    // negative.
    EXPECT_NEAR(Vector2Extensions::AngleTo({0, 1}, {1, 0}), -90, 1e-3f);
}

TEST(Vector2Extensions, ToAngleNeverGivesNaNNearTheAxes) {
    // Normalised components can round a step past 1; the angle must stay a number.
    const Vector2 nearAxis[] = {{1e-4f, 1}, {1e-4f, -1}, {1, 1e-6f}, {-1, 1e-6f}, {-1e-6f, -1}};
    for (Vector2 v : nearAxis) EXPECT_FALSE(std::isnan(Vector2Extensions::ToAngle(v))) << v.x << ", " << v.y;
}

TEST(Vector2Extensions, RotateIsCounterClockwise) {
    const Vector2 r = Vector2Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6f);
    EXPECT_NEAR(r.y, 1, 1e-6f);
    const Vector2 back = Vector2Extensions::Rotate({2, 1}, -180);
    EXPECT_NEAR(back.x, -2, 1e-5f);
    EXPECT_NEAR(back.y, -1, 1e-5f);
    EXPECT_EQ(Vector2Extensions::Abs({-1, 2}), Vector2(1, 2));
    // The 2D y moves into the z slot and the height becomes 0.
    EXPECT_EQ(Vector2Extensions::x0y({1, 2}), Vector3(1, 0, 2));
    EXPECT_EQ(Vector3Extensions::zy({1, 2, 3}), Vector2(3, 2));
}

// The angle is measured from the positive x axis, 0 to 180, and turns negative when the target
// lies lower. Down-left is therefore -135, where Vector2Extensions::ToAngle gives 225, and two
// equal points give 0, where the zero vector there gives 180. Straight along z is 90, being at
// right angles to x.
TEST(Vector3Extensions, AngleToIsSignedByHeight) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, -1, 0}, -90}, {{0, 0, 0}, {-1, 0, 0}, 180}, {{0, 0, 0}, {1, 1, 0}, 45},
        {{1, 1, 0}, {0, 0, 0}, -135}, {{2, 2, 2}, {2, 2, 2}, 0},    {{0, 0, 0}, {0, 0, 1}, 90},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3Extensions::AngleTo(c.from, c.to), c.degrees, 1e-3f) << c.to.x << ", " << c.to.y;
    }
}

// Flooring is the default, so -2.5 goes to -3 and 3.7 to 3. With true, halves go to the even
// neighbour: 2.5 to 2 but 3.5 to 4.
TEST(Vector3Extensions, ToIntFloorsOrRoundsHalfToEven) {
    EXPECT_EQ(Vector3Extensions::ToInt({2.5f, -2.5f, 3.7f}), (Vector3Int{2, -3, 3}));
    EXPECT_EQ(Vector3Extensions::ToInt({2.5f, -2.5f, 3.7f}, true), (Vector3Int{2, -2, 4}));
    EXPECT_EQ(Vector3Extensions::ToInt({3.5f, -3.5f, 0.49f}, true), (Vector3Int{4, -4, 0}));
    // Outside the int range the conversion saturates instead of being undefined.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The two large values stop at the limits of int; NaN is nearer to neither and becomes 0.
    const Vector3Int far = Vector3Extensions::ToInt({1e20f, -1e20f, nan});
    EXPECT_EQ(far, (Vector3Int{std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 0}));
}

// The offset from the line's origin to the point is (2, 4, 0). Along x its projection is 2, which
// leaves distance 4 and the nearest point (3, 0, 0). With direction (5, 0, 0), a projection that
// left out the division by the squared length would land at (51, 0, 0).
TEST(Vector3Extensions, LinesMeasureWithAnyDirectionLength) {
    struct Case {
        Vector3 direction;
        float distance;
        Vector3 nearest;
    };
    // Point (3, 4, 0), line through (1, 0, 0).
    const Case cases[] = {
        {{1, 0, 0}, 4, {3, 0, 0}},
        {{5, 0, 0}, 4, {3, 0, 0}},  // a longer direction measures the same line
        {{0, 1, 0}, 2, {1, 4, 0}},
        {{0, 0, 0}, std::sqrt(20.0f), {1, 0, 0}},  // no direction: the line is the point origin
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector3Extensions::DistanceToLine({3, 4, 0}, {1, 0, 0}, c.direction), c.distance, 1e-5f);
        const Vector3 p = Vector3Extensions::NearestPointOnLine({3, 4, 0}, {1, 0, 0}, c.direction);
        EXPECT_NEAR(Vector3::Distance(p, c.nearest), 0, 1e-5f) << c.direction.x << ", " << c.direction.y;
    }
}

// The distance must be below the threshold, so a threshold of 0 rejects even identical points.
TEST(Vector3Extensions, ApproximatelyIsStrict) {
    EXPECT_TRUE(Vector3Extensions::Approximately({0, 0, 0}, {0.5f, 0, 0}, 1));
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0, 0, 1}, 1)) << "exactly at the threshold";
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0, 0, 0}, 0));
}

TEST(Vector3Extensions, WithReplacesOnlyTheGivenComponents) {
    const Vector3 origin{1, 2, 3};
    EXPECT_EQ(Vector3Extensions::With(origin, std::nullopt, 5.0f), Vector3(1, 5, 3));
    // Zero is a value to write here; a component is kept only when its argument is nullopt or left
    // out.
    EXPECT_EQ(Vector3Extensions::With(origin, 0.0f, std::nullopt, -1.0f), Vector3(0, 2, -1));
    EXPECT_EQ(Vector3Extensions::With(origin), origin);
}

TEST(Vector3Extensions, RandomDirectionsAreUnitAndPointsLieOnTheCircle) {
    // A fixed seed gives the global generator the same sequence in each run.
    engine::Random::Global().Seed(11);
    const Vector3 centre{2, -1, 7};
    for (int i = 0; i < 200; ++i) {
        EXPECT_NEAR(Vector2Extensions::RandomVector2().Magnitude(), 1, 1e-5f);
        EXPECT_NEAR(Vector3Extensions::RandomVector3().Magnitude(), 1, 1e-5f);
        const Vector3 p = Vector3Extensions::GetRandomPositionOnCircle(centre, 3);
        // The circle lies in the xy plane: the conversion to Vector2 drops z from the distance,
        // and z has to equal the centre's exactly.
        EXPECT_NEAR(Vector2::Distance(p, centre), 3, 1e-4f);
        EXPECT_EQ(p.z, 7);
    }
}

}  // namespace
