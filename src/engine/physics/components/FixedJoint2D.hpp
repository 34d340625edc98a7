#pragma once
// FixedJoint2D: welds the bodies as they stand when built (soft when Frequency > 0).

#include "engine/physics/components/Joint2D.hpp"

namespace engine {

class FixedJoint2D final : public Joint2D {
public:
    FixedJoint2D() : Joint2D(JointKind::Fixed) { Def().frequency = 0; }
    float Frequency() const { return Def().frequency; }
    void SetFrequency(float hertz) {
        Def().frequency = hertz;
        Joint().SetFrequency(hertz);
    }
    float DampingRatio() const { return Def().dampingRatio; }
    void SetDampingRatio(float ratio) {
        Def().dampingRatio = ratio;
        Joint().SetDampingRatio(ratio);
    }
};

}  // namespace engine
