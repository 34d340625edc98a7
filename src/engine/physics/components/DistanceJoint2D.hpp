#pragma once
// DistanceJoint2D: keeps the anchors Distance apart (with MaxDistanceOnly, at most that far: a rope).

#include "engine/physics/components/Joint2D.hpp"

namespace engine {

class DistanceJoint2D final : public Joint2D {
public:
    DistanceJoint2D() : Joint2D(JointKind::Distance) {}
    float Distance() const { return Def().distance; }
    void SetDistance(float distance) {
        Def().distance = distance;
        Joint().SetDistance(distance);
    }
    bool MaxDistanceOnly() const { return Def().maxDistanceOnly; }
    void SetMaxDistanceOnly(bool on) {
        Def().maxDistanceOnly = on;
        Rebuild();
    }
};

}  // namespace engine
