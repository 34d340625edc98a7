#pragma once
// SpringJoint2D: a spring of rest length Distance, stiffness as Frequency (Hz) and DampingRatio; frequency 0
// makes it rigid.

#include "engine/physics/components/Joint2D.hpp"

namespace engine {

class SpringJoint2D final : public Joint2D {
public:
    SpringJoint2D() : Joint2D(JointKind::Spring) {}
    float Distance() const { return Def().distance; }
    void SetDistance(float distance) {
        Def().distance = distance;
        Joint().SetDistance(distance);
    }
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
