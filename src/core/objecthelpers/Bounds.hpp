#pragma once
// Bounds: an axis-aligned box given by its centre and half-extents.

#include <algorithm>

#include "engine/core/Math.hpp"

namespace vorel {

// The empty box is the default: centre and extents zero.
struct Bounds {
    engine::Vector3 center;
    engine::Vector3 extents;  // half the size on each axis

    constexpr Bounds() = default;
    constexpr Bounds(engine::Vector3 c, engine::Vector3 e) : center(c), extents(e) {}
    // The box spanning min..max.
    static constexpr Bounds FromMinMax(engine::Vector3 min, engine::Vector3 max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr engine::Vector3 Size() const { return extents * 2.0f; }
    constexpr engine::Vector3 Min() const { return center - extents; }
    constexpr engine::Vector3 Max() const { return center + extents; }
    // Grows the box to hold other too.
    void Encapsulate(const Bounds& other) {
        engine::Vector3 lo = Min(), hi = Max(), olo = other.Min(), ohi = other.Max();
        *this = FromMinMax({std::min(lo.x, olo.x), std::min(lo.y, olo.y), std::min(lo.z, olo.z)},
                           {std::max(hi.x, ohi.x), std::max(hi.y, ohi.y), std::max(hi.z, ohi.z)});
    }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace vorel
