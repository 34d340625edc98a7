#pragma once
// HingeJoint2D: a pin at the anchors, with an optional motor and angle limits (degrees from the angle the bodies
// had when the joint was built).

#include "engine/physics/components/Joint2D.hpp"

namespace engine {

class HingeJoint2D final : public Joint2D {
public:
    HingeJoint2D() : Joint2D(JointKind::Hinge) {}
    bool UseMotor() const { return Def().useMotor; }
    void SetMotor(bool on, float speedDegreesPerSecond, float maxTorque) {
        Def().useMotor = on;
        Def().motorSpeed = speedDegreesPerSecond;
        Def().maxMotorTorque = maxTorque;
        Joint().SetMotor(on, speedDegreesPerSecond, maxTorque);
    }
    bool UseLimits() const { return Def().useLimits; }
    void SetLimits(bool on, float lowerDegrees, float upperDegrees) {
        Def().useLimits = on;
        Def().lowerAngle = lowerDegrees;
        Def().upperAngle = upperDegrees;
        Joint().SetLimits(on, lowerDegrees, upperDegrees);
    }
    float JointAngle() const { return Joint().Angle(); }
};

}  // namespace engine
