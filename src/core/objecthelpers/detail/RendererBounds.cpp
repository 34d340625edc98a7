/*
 * Measures one renderer by testing for its concrete type and building a world box that is flat in
 * z at the transform's depth. A sprite's box comes from its size and the transform's position,
 * scale and rotation. Lines and particle systems instead gather world points and share
 * AroundPoints.
 */
#include "core/objecthelpers/detail/RendererBounds.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/components/LineRenderer.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel::detail {

using engine::Vector2;
using engine::Vector3;

namespace {

// The box around points in the plane at depth z, grown by pad on x and y.
Bounds AroundPoints(const std::vector<Vector2>& points, float z, float pad) {
    // The list must not be empty, since its first point seeds both corners; the callers return
    // early in that case. Seeding from a point also keeps the origin from stretching the box.
    Vector2 lo = points.front(), hi = points.front();
    for (Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Bounds::FromMinMax({lo.x - pad, lo.y - pad, z}, {hi.x + pad, hi.y + pad, z});
}

}  // namespace

Bounds RendererBounds(const engine::Renderer& renderer) {
    const engine::Transform& t = renderer.GetTransform();
    const Vector3 at = t.Position();
    if (const auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(&renderer)) {
        const Vector3 scale = t.LossyScale();
        // A mirrored sprite has a negative scale, and the absolute value keeps its half-extents
        // positive.
        const Vector2 half{sprite->GetSprite().size.x * std::fabs(scale.x) / 2,
                           sprite->GetSprite().size.y * std::fabs(scale.y) / 2};
        const float r = t.RotationZ() * engine::math::kDeg2Rad;
        // Absolute values make the formula below hold in each quadrant: half-extents 2 and 1
        // turned by 90 degrees become 1 and 2.
        const float c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        // Half-extents of a rectangle turned by r.
        return {at, {half.x * c + half.y * s, half.x * s + half.y * c, 0}};
    }
    if (const auto* line = dynamic_cast<const engine::LineRenderer*>(&renderer)) {
        if (line->Points().empty()) return {at, {}};
        std::vector<Vector2> points = line->Points();
        if (!line->UseWorldSpace()) {
            // Local points are converted in the copy, so the renderer keeps its own.
            for (Vector2& p : points) p = t.TransformPoint(p);
        }
        return AroundPoints(points, at.z, line->Width() / 2);
    }
    if (const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&renderer)) {
        if (particles->ParticleCount() == 0) return {at, {}};
        std::vector<Vector2> points;
        // Particle positions are used as world coordinates, without going through the transform.
        for (const auto& p : particles->Particles()) points.push_back(p.position);
        const auto& settings = particles->Settings();
        return AroundPoints(points, at.z, std::max(settings.startSize, settings.endSize) / 2);
    }
    return {at, {}};
}

}  // namespace vorel::detail
