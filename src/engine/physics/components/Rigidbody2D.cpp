/*
 * Ties a scene object to one body in the physics world and keeps the settings that body is made
 * from. Awake copies def_ into a new body and registers with Physics2D, which then pushes moved
 * transforms in before a step and writes awake, non-static bodies back after it. seenVersion_
 * tells the two directions apart: a transform whose version still matches has not been moved by
 * the game. Disabling takes the body out of simulation but keeps it; OnDestroy removes it and
 * hands its colliders on.
 */
#include "engine/physics/components/Rigidbody2D.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::~Rigidbody2D() {
    // Normally OnDestroy has run; a component that never woke has nothing in the world.
    if (physics_) std::erase(physics_->bodies_, this);
}

void Rigidbody2D::Awake() {
    physics_ = Physics2D::Current();
    if (!physics_) {
        Log::Error("Rigidbody2D on '" + Name() + "': no Physics2D exists; the object stays out of physics");
        return;
    }
    Transform& t = GetTransform();
    transform_ = &t;
    // The count of ancestors, 0 for a root and 2 for a grandchild; AfterStep sorts bodies_ by it.
    for (const Transform* up = t.Parent(); up; up = up->Parent()) ++depth_;
    Vector3 p = t.Position();
    BodyDef def = def_;
    def.position = {p.x, p.y};
    def.rotation = t.RotationZ();
    // Out of the world until OnEnable, unless it follows at once (as it does for an enabled component on an active
    // object): switching a body on re-creates its broad-phase entries.
    def.simulated = def_.simulated && Enabled() && GetGameObject().ActiveInHierarchy();
    def.userData = reinterpret_cast<std::uintptr_t>(this);
    body_ = physics_->world_.CreateBody(def);
    // The body was just made at this placement, so BeforeStep need not push it again.
    seenVersion_ = t.Version();
    physics_->bodies_.push_back(this);
    // Colliders already standing below (on their own static bodies, or on a rigidbody further up) move here.
    for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) {
        // Only colliders whose nearest rigidbody is this one move; those under a nested
        // Rigidbody2D stay with that one.
        if (c->shape_.IsValid() && c->GetComponentInParent<Rigidbody2D>(true) == this) c->Attach();
    }
}

void Rigidbody2D::OnEnable() {
    if (body_.IsValid()) {
        // Placed before it is switched on, so the body does not re-enter the world where it stood
        // before the object was moved.
        PushTransform();
        if (body_.Simulated() != def_.simulated) body_.SetSimulated(def_.simulated);
    }
}

void Rigidbody2D::OnDisable() {
    // def_.simulated is left alone, so OnEnable can restore what the game asked for.
    body_.SetSimulated(false);
}

void Rigidbody2D::OnDestroy() {
    if (!physics_) return;
    // Moved to a local because the same colliders are walked twice: before the body goes, and
    // after it to reattach.
    std::vector<Collider2D*> colliders = std::move(colliders_);
    for (Collider2D* c : colliders) c->LoseBody();
    physics_->world_.DestroyBody(body_);
    body_ = {};
    std::erase(physics_->bodies_, this);
    // A collider still in use falls back to the next rigidbody up, or to a static body of its own.
    for (Collider2D* c : colliders) {
        if (c->IsActiveAndEnabled()) c->Attach();
    }
    // With this null, the destructor does not search bodies_ again.
    physics_ = nullptr;
}

// Called from Physics2D's destructor while it loops over bodies_, so this must not erase itself
// from that list.
void Rigidbody2D::Detach() {
    body_ = {};
    colliders_.clear();
    physics_ = nullptr;
}

void Rigidbody2D::PushTransform() {
    Transform& t = GetTransform();
    seenVersion_ = t.Version();
    if (!body_.IsValid()) return;
    Vector3 p = t.Position();
    Vector2 position{p.x, p.y};
    float rotation = t.RotationZ();
    // A new version need not mean a new placement: a change in z alone leaves x, y and rotation
    // equal, and the body is not touched.
    if (position != body_.Position() || rotation != body_.Rotation()) body_.SetTransform(position, rotation);
}

// ---- settings: to the body when there is one, kept for it otherwise --------------------------------------------

BodyType Rigidbody2D::GetBodyType() const {
    return body_.IsValid() ? body_.Type() : def_.type;
}

void Rigidbody2D::SetBodyType(BodyType type) {
    def_.type = type;
    body_.SetType(type);
}

bool Rigidbody2D::Simulated() const {
    // The requested setting, not the body's state: it can be true while the component is disabled
    // and its body is switched off.
    return def_.simulated;
}

void Rigidbody2D::SetSimulated(bool on) {
    def_.simulated = on;
    // While inactive the wish is only stored; OnEnable applies it.
    if (IsActiveAndEnabled()) body_.SetSimulated(on);
}

Vector2 Rigidbody2D::Position() const {
    if (body_.IsValid()) return body_.Position();
    Vector3 p = GetTransform().Position();
    return {p.x, p.y};
}

float Rigidbody2D::Rotation() const {
    return body_.IsValid() ? body_.Rotation() : GetTransform().RotationZ();
}

Vector2 Rigidbody2D::Velocity() const {
    // The simulation changes the body's velocity, while def_ holds only the last value set, so the
    // live body is asked first.
    return body_.IsValid() ? body_.Velocity() : def_.velocity;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    def_.velocity = velocity;
    body_.SetVelocity(velocity);
}

float Rigidbody2D::AngularVelocity() const {
    return body_.IsValid() ? body_.AngularVelocity() : def_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    def_.angularVelocity = degreesPerSecond;
    body_.SetAngularVelocity(degreesPerSecond);
}

float Rigidbody2D::GravityScale() const {
    return def_.gravityScale;
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    body_.SetGravityScale(scale);
}

float Rigidbody2D::Mass() const {
    return body_.IsValid() ? body_.Mass() : def_.mass;
}

void Rigidbody2D::SetMass(float mass) {
    // The kept mass has a floor: SetMass(0) stores 0.0001. Setting a mass also ends auto mass.
    def_.mass = std::max(0.0001f, mass);
    def_.autoMass = false;
    body_.SetMass(mass);
}

bool Rigidbody2D::UseAutoMass() const {
    return def_.autoMass;
}

void Rigidbody2D::SetUseAutoMass(bool on) {
    def_.autoMass = on;
    body_.SetAutoMass(on);
}

float Rigidbody2D::LinearDrag() const {
    return def_.linearDrag;
}

void Rigidbody2D::SetLinearDrag(float drag) {
    def_.linearDrag = drag;
    body_.SetLinearDrag(drag);
}

float Rigidbody2D::AngularDrag() const {
    return def_.angularDrag;
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = drag;
    body_.SetAngularDrag(drag);
}

bool Rigidbody2D::FreezeRotation() const {
    return def_.freezeRotation;
}

void Rigidbody2D::SetFreezeRotation(bool on) {
    def_.freezeRotation = on;
    body_.SetFreezeRotation(on);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
    // Forces have no place in def_, so one added before Awake is not carried into the body made
    // there.
    body_.AddForce(force, mode);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode mode) {
    body_.AddForceAtPosition(force, worldPoint, mode);
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    body_.AddTorque(torque, mode);
}

bool Rigidbody2D::IsAwake() const {
    return body_.IsAwake();
}

void Rigidbody2D::WakeUp() {
    body_.WakeUp();
}

void Rigidbody2D::Sleep() {
    body_.Sleep();
}

void Rigidbody2D::SetSleepingAllowed(bool on) {
    def_.allowSleep = on;
    body_.SetSleepingAllowed(on);
}

}  // namespace engine
