/*
 * Turns a stored joint definition into a live joint in the physics world and takes it down again
 * with the component's enabled state. Edits go into def_, and Rebuild replaces the live joint when
 * the component is active. A build that finds a body not yet valid sets retry_, and
 * Physics2D::BeforeStep calls Build again.
 */
#include "engine/physics/components/Joint2D.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

Joint2D::~Joint2D() {
    if (physics_) std::erase(physics_->joints_, this);
}

void Joint2D::OnEnable() {
    Build();
}

void Joint2D::OnDisable() {
    Tear();
}

void Joint2D::OnDestroy() {
    Tear();
    if (physics_) std::erase(physics_->joints_, this);
    physics_ = nullptr;
}

void Joint2D::Build() {
    Tear();
    // The joint enters joints_ once, on the first build that finds a Physics2D, and stays listed
    // while disabled.
    if (!physics_) {
        physics_ = Physics2D::Current();
        if (!physics_) return;
        physics_->joints_.push_back(this);
    }
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    if (!own) {
        Log::Error("Joint2D on '" + Name() + "' needs a Rigidbody2D on its object");
        return;
    }
    Rigidbody2D* other = connected_.Get();
    if (!own->Body().IsValid() || (other && !other->Body().IsValid())) {
        retry_ = true;
        return;
    }
    retry_ = false;
    // The connected body is the world's side A, so angles read as the own body's turn against it.
    JointDef def = def_;
    def.bodyA = other ? other->Body() : physics_->Ground();
    def.anchorA = def_.anchorB;
    def.bodyB = own->Body();
    def.anchorB = def_.anchorA;
    joint_ = physics_->world_.CreateJoint(def);
}

void Joint2D::Tear() {
    if (physics_) physics_->world_.DestroyJoint(joint_);
    joint_ = {};
    // Keeps BeforeStep from building a joint that was disabled while waiting for a body.
    retry_ = false;
}

void Joint2D::Rebuild() {
    // While inactive the change only rests in def_ or connected_; the next OnEnable builds with
    // it.
    if (IsActiveAndEnabled()) Build();
}

void Joint2D::SetConnectedBody(Rigidbody2D* body) {
    connected_ = body;
    Rebuild();
}

void Joint2D::SetAnchor(Vector2 anchor) {
    def_.anchorA = anchor;
    Rebuild();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
    def_.anchorB = anchor;
    Rebuild();
}

void Joint2D::SetEnableCollision(bool on) {
    def_.collideConnected = on;
    Rebuild();
}

}  // namespace engine
