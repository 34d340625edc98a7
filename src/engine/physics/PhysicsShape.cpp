/*
 * Describes collider geometry, turns it into Box2D shapes and lets a handle change a shape that is
 * already in the world. Geometry is plain data that may hold unusable values; BuildShapes is where
 * it is checked, and it yields one Box2D shape or, for a polyline, one per segment. The handle's
 * setters write the wanted state into the record's ShapeDef, then ask the world for the matching
 * update: new fixtures, new filtering, new contact materials or new mass. The definition outlives
 * the fixtures, so a shape without any can still be read and edited.
 */
#include "engine/physics/PhysicsShape.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace engine {

using namespace physics_detail;

// ==== ShapeGeometry ===============================================================================================

ShapeGeometry ShapeGeometry::Circle(float radius, Vector2 offset) {
    // The factories check nothing: a radius of 0 is carried along and refused later by
    // BuildShapes.
    ShapeGeometry g;
    g.kind = ShapeKind::Circle;
    g.radius = radius;
    g.offset = offset;
    return g;
}

ShapeGeometry ShapeGeometry::Box(Vector2 size, Vector2 offset, float angleDegrees) {
    ShapeGeometry g;
    g.kind = ShapeKind::Box;
    g.size = size;
    g.offset = offset;
    g.angle = angleDegrees;
    return g;
}

ShapeGeometry ShapeGeometry::Polygon(std::vector<Vector2> points, Vector2 offset) {
    ShapeGeometry g;
    g.kind = ShapeKind::Polygon;
    g.points = std::move(points);
    g.offset = offset;
    return g;
}

ShapeGeometry ShapeGeometry::Edge(std::vector<Vector2> points, Vector2 offset) {
    // The polyline stays open; to close a loop, repeat the first point at the end.
    ShapeGeometry g;
    g.kind = ShapeKind::Edge;
    g.points = std::move(points);
    g.offset = offset;
    return g;
}

ShapeGeometry ShapeGeometry::Scaled(Vector2 scale) const {
    ShapeGeometry g = *this;
    g.offset = {offset.x * scale.x, offset.y * scale.y};
    // Radius 0.5 under a scale of (2, -3) becomes 1.5. The absolute values keep radius and size
    // from turning negative, which BuildShapes would refuse.
    g.radius = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    g.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    // Signs are kept here, so a negative scale mirrors the points. That may reverse their winding,
    // which does no harm because BuildShapes makes a new counter-clockwise hull.
    for (Vector2& p : g.points) p = {p.x * scale.x, p.y * scale.y};
    return g;
}

// ==== Building Box2D shapes =======================================================================================

namespace physics_detail {

// The type selects which member is filled. The pointer leads into this object, so it dies with it,
// or when a vector holding it reallocates.
const b2Shape* BuiltShape::Get() const {
    switch (type) {
        case b2Shape::e_polygon:
            return &polygon;
        case b2Shape::e_edge:
            return &edge;
        default:
            return &circle;
    }
}

namespace {

bool Finite(Vector2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Twice the signed area of the triangle o, a, b: positive for a left turn, 0 when the points are
// in line. For (0,0), (1,0), (0,1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull (monotone chain) after welding points closer than Box2D's weld distance. Box2D computes the hull
// again, but it asserts on a degenerate one instead of refusing it, so degenerate input is caught here first.
std::vector<Vector2> UsableHull(std::vector<Vector2> pts) {
    // Points must be finite, since a NaN would break the ordering that the sort relies on.
    const float weld = 0.5f * b2_linearSlop;
    std::vector<Vector2> welded;
    for (Vector2 p : pts) {
        bool near =
            std::any_of(welded.begin(), welded.end(), [&](Vector2 q) { return (p - q).SqrMagnitude() < weld * weld; });
        // The first point of a cluster stays and later ones close to it are dropped.
        if (!near) welded.push_back(p);
    }
    if (welded.size() < 3) return {};
    // The chain walks the points from left to right, with ties in x ordered by y.
    std::sort(welded.begin(), welded.end(),
              [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // The lower pass adds at most n points and the upper at most n - 1, so 2n slots are enough.
    std::vector<Vector2> hull(2 * welded.size());
    std::size_t k = 0;
    // Lower side. A point that makes no left turn is popped, points in line included: of (0,0),
    // (1,0), (2,0), (2,2), the point (1,0) goes.
    for (std::size_t i = 0; i < welded.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], welded[i]) <= 0) --k;
        hull[k++] = welded[i];
    }
    // Upper side, walked back from the second-last point. The bound t keeps this pass from popping
    // points of the finished lower side.
    for (std::size_t i = welded.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(hull[k - 2], hull[k - 1], welded[i - 1]) <= 0) --k;
        hull[k++] = welded[i - 1];
    }
    // The walk ends on the point it began with, so the repeated last entry is cut off.
    hull.resize(k - 1);
    // Points all in one line leave just their two ends.
    if (hull.size() < 3) return {};
    float area2 = 0;
    // Sums a fan of triangles around hull[0]. The hull runs counter-clockwise, so the terms are
    // positive; a unit square gives 1 + 1, halved to an area of 1.
    for (std::size_t i = 1; i + 1 < hull.size(); ++i) area2 += Cross(hull[0], hull[i], hull[i + 1]);
    if (area2 * 0.5f < b2_linearSlop * b2_linearSlop) return {};
    return hull;
}

}  // namespace

// Returns false with out empty when the geometry cannot be used, and true with at least one shape
// otherwise. Clearing first lets callers reuse one vector.
bool BuildShapes(const ShapeGeometry& g, std::vector<BuiltShape>& out) {
    out.clear();
    if (!Finite(g.offset)) return false;
    switch (g.kind) {
        case ShapeKind::Circle: {
            // Written as a negated comparison so that NaN is refused along with zero and negative
            // radii.
            if (!(g.radius > 0) || !std::isfinite(g.radius)) return false;
            BuiltShape& s = out.emplace_back();
            s.type = b2Shape::e_circle;
            s.circle.m_radius = g.radius;
            s.circle.m_p = ToB2(g.offset);
            return true;
        }
        case ShapeKind::Box: {
            // Each side at least Box2D's slop, so the box keeps an area its mass computation accepts.
            if (!(g.size.x >= b2_linearSlop) || !(g.size.y >= b2_linearSlop) || !Finite(g.size) ||
                !std::isfinite(g.angle))
                return false;
            BuiltShape& s = out.emplace_back();
            s.type = b2Shape::e_polygon;
            // SetAsBox takes half extents: a 2 by 1 box passes 1 and 0.5.
            s.polygon.SetAsBox(g.size.x * 0.5f, g.size.y * 0.5f, ToB2(g.offset), g.angle * math::kDeg2Rad);
            return true;
        }
        case ShapeKind::Polygon: {
            // The upper limit counts the points as given, before any are welded. It also
            // guarantees that the hull fits the fixed array v below.
            if (g.points.size() < 3 || g.points.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
            std::vector<Vector2> pts;
            for (Vector2 p : g.points) {
                if (!Finite(p)) return false;
                // A b2PolygonShape has no offset of its own, so the offset goes into the vertices.
                pts.push_back(p + g.offset);
            }
            // The hull replaces the given list, so point order does not matter and points inside
            // it vanish.
            std::vector<Vector2> hull = UsableHull(std::move(pts));
            if (hull.empty()) return false;
            b2Vec2 v[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < hull.size(); ++i) v[i] = ToB2(hull[i]);
            BuiltShape& s = out.emplace_back();
            s.type = b2Shape::e_polygon;
            s.polygon.Set(v, static_cast<int32>(hull.size()));
            return true;
        }
        case ShapeKind::Edge: {
            // Two-sided segments: Box2D's chains are one-sided, a wall hit from behind would let bodies through.
            if (g.points.size() < 2) return false;
            for (Vector2 p : g.points)
                if (!Finite(p)) return false;
            Vector2 from = g.points[0] + g.offset;
            for (std::size_t i = 1; i < g.points.size(); ++i) {
                Vector2 to = g.points[i] + g.offset;
                // from stays put on a skip, so short steps add up: with a slop of 0.005, points at
                // x = 0, 0.003 and 0.006 give one edge from 0 to 0.006.
                if ((to - from).SqrMagnitude() < b2_linearSlop * b2_linearSlop) continue;  // too short: skipped
                BuiltShape& s = out.emplace_back();
                s.type = b2Shape::e_edge;
                s.edge.SetTwoSided(ToB2(from), ToB2(to));
                from = to;
            }
            // False when no point lies far enough from the first to make a segment.
            return !out.empty();
        }
    }
    return false;
}

}  // namespace physics_detail

// ==== PhysicsShape ================================================================================================

// Every setter first has the world compute the contact points it still owes (BeforeChange): they must be those of
// the world as the step left it.
#define ENGINE_SHAPE_RECORD(fallback)                                              \
    ShapeRecord* s = world_ ? world_->impl_->Shape(index_, generation_) : nullptr; \
    if (!s) return fallback

bool PhysicsShape::IsValid() const {
    return world_ && world_->impl_->Shape(index_, generation_) != nullptr;
}

PhysicsBody PhysicsShape::Body() const {
    ENGINE_SHAPE_RECORD(PhysicsBody{});
    // The record stores only the body's slot index; the slot's current generation completes the
    // handle.
    return PhysicsBody(world_, s->body, world_->impl_->bodies[s->body].generation);
}

const ShapeGeometry& PhysicsShape::Geometry() const {
    // Static, so the reference returned for a dead handle stays valid. For a live shape the
    // reference leads into its record; copy it to keep it longer than the shape.
    static const ShapeGeometry kNone;
    ENGINE_SHAPE_RECORD(kNone);
    return s->def.geometry;
}

void PhysicsShape::SetGeometry(const ShapeGeometry& geometry) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    // Every field is compared, even those the kind does not use. The record still holds the old
    // geometry when the world's SetGeometry is called.
    if (s->def.geometry == geometry) return;
    world_->impl_->SetGeometry(index_, geometry);
}

bool PhysicsShape::IsActive() const {
    ENGINE_SHAPE_RECORD(false);
    // Fixtures exist only for an enabled shape with usable geometry, so Enabled() can be true
    // while this is false.
    return !s->fixtures.empty();
}

bool PhysicsShape::IsTrigger() const {
    ENGINE_SHAPE_RECORD(false);
    return s->def.isTrigger;
}

void PhysicsShape::SetTrigger(bool on) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    if (s->def.isTrigger == on) return;
    // Stored before the rebuild, because CreateFixtures is given only the index and has to find
    // the new flag in the record.
    s->def.isTrigger = on;
    // Rebuilt rather than flipped: a solid contact ends and a trigger contact begins, each with its own events.
    world_->impl_->DestroyFixtures(*s);
    world_->impl_->CreateFixtures(index_);
}

PhysicsMaterial PhysicsShape::Material() const {
    ENGINE_SHAPE_RECORD(PhysicsMaterial{});
    return s->def.material;
}

void PhysicsShape::SetMaterial(PhysicsMaterial material) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    if (s->def.material == material) return;
    s->def.material = material;
    // A Box2D contact keeps the friction and bounciness mixed when it was made, so existing
    // contacts need a reset. Friction 0.4 against 0.9 mixes to 0.6.
    world_->impl_->ResetContactMaterials(*s);
}

float PhysicsShape::Density() const {
    ENGINE_SHAPE_RECORD(0.0f);
    return s->def.density;
}

void PhysicsShape::SetDensity(float density) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    s->def.density = std::max(0.0f, density);
    // Box2D does not update the body's mass on a density change; ApplyMass below does that once,
    // after all fixtures have the new value.
    for (b2Fixture* f : s->fixtures) f->SetDensity(s->def.density);
    world_->impl_->ApplyMass(world_->impl_->bodies[s->body]);
}

int PhysicsShape::Layer() const {
    ENGINE_SHAPE_RECORD(0);
    return s->def.layer;
}

void PhysicsShape::SetLayer(int layer) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    // A layer out of range is ignored and the old one stays.
    if (!CollisionLayers::IsValid(layer) || s->def.layer == layer) return;
    s->def.layer = layer;
    // Pairs that already touch were filtered under the old layer, so they have to be judged again.
    world_->impl_->Refilter(*s);
}

std::int16_t PhysicsShape::CollisionGroup() const {
    ENGINE_SHAPE_RECORD(0);
    return s->def.collisionGroup;
}

void PhysicsShape::SetCollisionGroup(std::int16_t group) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    if (s->def.collisionGroup == group) return;
    s->def.collisionGroup = group;
    world_->impl_->Refilter(*s);
}

bool PhysicsShape::Enabled() const {
    ENGINE_SHAPE_RECORD(false);
    return s->def.enabled;
}

void PhysicsShape::SetEnabled(bool on) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    if (s->def.enabled == on) return;
    s->def.enabled = on;
    if (on) {
        world_->impl_->CreateFixtures(index_);
    } else {
        world_->impl_->DestroyFixtures(*s);
        // Destroying fixtures can make Box2D recompute the mass from the remaining densities.
        // ApplyMass comes after, so that automatic mass counts only what is left and a fixed mass
        // is restored.
        world_->impl_->ApplyMass(world_->impl_->bodies[s->body]);
    }
}

bool PhysicsShape::ContainsPoint(Vector2 worldPoint) const {
    ENGINE_SHAPE_RECORD(false);
    // A Box2D edge has no inside, so an Edge shape answers false for any point, even one on the
    // line.
    return std::any_of(s->fixtures.begin(), s->fixtures.end(),
                       [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

bool PhysicsShape::ReportsStays() const {
    ENGINE_SHAPE_RECORD(false);
    return s->def.reportsStays;
}

void PhysicsShape::SetReportsStays(bool on) {
    ENGINE_SHAPE_RECORD();
    // Read when the step's stays are collected; nothing of Box2D changes.
    if (s->def.reportsStays == on) return;
    s->def.reportsStays = on;
    // Counts the shapes that report stays. The early return above keeps it balanced: switching on
    // twice adds 1, not 2.
    world_->impl_->stayReporters += on ? 1 : -1;
}

std::uintptr_t PhysicsShape::UserData() const {
    ENGINE_SHAPE_RECORD(0);
    return s->def.userData;
}

void PhysicsShape::SetUserData(std::uintptr_t data) {
    ENGINE_SHAPE_RECORD();
    world_->impl_->BeforeChange();
    s->def.userData = data;
}

#undef ENGINE_SHAPE_RECORD

}  // namespace engine
