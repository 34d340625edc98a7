#pragma once
// Pose: a position with its rotation about z (degrees), read from a transform in one go.

#include "engine/core/Math.hpp"

namespace vorel {

struct Pose {
    engine::Vector3 position;
    float rotationZ = 0;
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace vorel
