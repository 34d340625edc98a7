#pragma once
// Joint2D: the base of the joint components. It joins its object's Rigidbody2D to a connected Rigidbody2D (or
// to the world when none is set) while enabled.

#include "engine/physics/PhysicsJoint.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {

class Physics2D;
class Rigidbody2D;

// Base of SpringJoint2D, DistanceJoint2D, HingeJoint2D and FixedJoint2D. Changing what it joins rebuilds it.
class Joint2D : public Component {
public:
    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const { return connected_.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    // On the own body, in its space. (Kept in def_.anchorA/B as own/connected; Build hands them to the world
    // the other way round.)
    Vector2 Anchor() const { return def_.anchorA; }
    void SetAnchor(Vector2 anchor);
    // On the connected body, in its space (world space when connected to the world).
    Vector2 ConnectedAnchor() const { return def_.anchorB; }
    void SetConnectedAnchor(Vector2 anchor);
    bool EnableCollision() const { return def_.collideConnected; }
    void SetEnableCollision(bool on);

    // Invalid while not built (disabled, a body missing, or after either body went).
    PhysicsJoint Joint() const { return joint_; }

protected:
    explicit Joint2D(JointKind kind) { def_.kind = kind; }
    JointDef& Def() { return def_; }
    const JointDef& Def() const { return def_; }
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class Physics2D;
    void Build();
    void Tear();

    JointDef def_;
    Ref<Rigidbody2D> connected_;
    bool retry_ = false;  // a body was not ready (components woken in another order): built before the next step
    PhysicsJoint joint_;
    Physics2D* physics_ = nullptr;
};

}  // namespace engine
