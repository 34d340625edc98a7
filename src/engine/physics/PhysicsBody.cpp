/*
 * Turns calls on a small body handle into calls on the Box2D body behind it, converting degrees to
 * radians and engine vectors to Box2D's at the border. A call that touches the body looks its slot
 * up anew, so a handle caches no body state. Motion, damping and flags live in the b2Body; the
 * mass settings and user data live in the BodyRecord. Box2D recomputes mass by its own rules, so
 * setters that disturb it finish with ApplyMass, which works from the record. The world pointer is
 * only checked for null, so a handle must not outlive its world.
 */
#include "engine/physics/PhysicsBody.hpp"

#include <algorithm>

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

namespace engine {

using namespace physics_detail;

namespace {
// Floor for a mass set by hand: strictly positive, so its inverse stays finite.
constexpr float kMinMass = 0.0001f;
}

// Every accessor goes through the slot table, so a stale handle reaches nothing.
// Every setter first has the world compute the contact points it still owes (BeforeChange): they must be those of
// the world as the step left it.
#define ENGINE_BODY_RECORD(fallback)                                             \
    BodyRecord* r = world_ ? world_->impl_->Body(index_, generation_) : nullptr; \
    if (!r) return fallback;                                                     \
    b2Body* b = r->body;                                                         \
    (void)b

bool PhysicsBody::IsValid() const {
    return world_ && world_->impl_->Body(index_, generation_) != nullptr;
}

BodyType PhysicsBody::Type() const {
    // A dead handle reads as Static too; callers that must tell the two apart ask IsValid first.
    ENGINE_BODY_RECORD(BodyType::Static);
    // The enums are numbered differently: 0 is Dynamic here but b2_staticBody in Box2D, so a plain
    // cast would swap them.
    switch (b->GetType()) {
        case b2_dynamicBody:
            return BodyType::Dynamic;
        case b2_kinematicBody:
            return BodyType::Kinematic;
        default:
            return BodyType::Static;
    }
}

void PhysicsBody::SetType(BodyType type) {
    // With an empty argument the macro's early exit is a plain return, so a dead handle leaves
    // before BeforeChange runs.
    ENGINE_BODY_RECORD();
    // r and b were fetched before this call and are used after it, so BeforeChange must not move
    // records or destroy bodies.
    world_->impl_->BeforeChange();
    b2BodyType t = type == BodyType::Dynamic     ? b2_dynamicBody
                   : type == BodyType::Kinematic ? b2_kinematicBody
                                                 : b2_staticBody;
    if (b->GetType() == t) return;
    b->SetType(t);  // ends the body's contacts; they are found again at the next step
    // Box2D's SetType resets the mass from the fixture densities, so a fixed mass has to be put
    // back.
    world_->impl_->ApplyMass(*r);
}

bool PhysicsBody::Simulated() const {
    ENGINE_BODY_RECORD(false);
    return b->IsEnabled();
}

void PhysicsBody::SetSimulated(bool on) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Switching off removes the fixtures from the broad phase and destroys the body's contacts;
    // the body and its shapes' fixtures stay.
    b->SetEnabled(on);
}

Vector2 PhysicsBody::Position() const {
    ENGINE_BODY_RECORD(Vector2{});
    return FromB2(b->GetPosition());
}

float PhysicsBody::Rotation() const {
    ENGINE_BODY_RECORD(0.0f);
    // Box2D does not wrap the angle: a body that has made two full turns reads 720, not 0.
    return b->GetAngle() * math::kRad2Deg;
}

void PhysicsBody::SetPosition(Vector2 position) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetTransform(ToB2(position), b->GetAngle());
}

void PhysicsBody::SetRotation(float degrees) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // The position passed back is the body's origin, so the turn pivots there and not on the
    // centre of mass.
    b->SetTransform(b->GetPosition(), degrees * math::kDeg2Rad);
}

void PhysicsBody::SetTransform(Vector2 position, float degrees) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetTransform(ToB2(position), degrees * math::kDeg2Rad);
}

Vector2 PhysicsBody::WorldCenterOfMass() const {
    ENGINE_BODY_RECORD(Vector2{});
    return FromB2(b->GetWorldCenter());
}

Vector2 PhysicsBody::Velocity() const {
    ENGINE_BODY_RECORD(Vector2{});
    return FromB2(b->GetLinearVelocity());
}

void PhysicsBody::SetVelocity(Vector2 velocity) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Box2D wakes the body only for a non-zero velocity, and ignores the call on a static body.
    b->SetLinearVelocity(ToB2(velocity));
}

float PhysicsBody::AngularVelocity() const {
    ENGINE_BODY_RECORD(0.0f);
    return b->GetAngularVelocity() * math::kRad2Deg;
}

void PhysicsBody::SetAngularVelocity(float degreesPerSecond) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetAngularVelocity(degreesPerSecond * math::kDeg2Rad);
}

Vector2 PhysicsBody::VelocityAtPoint(Vector2 worldPoint) const {
    ENGINE_BODY_RECORD(Vector2{});
    // Linear velocity plus the spin's share: at 90 degrees per second (1.571 rad/s), a point 2 m
    // from the centre of mass gains about 3.14 m/s.
    return FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

float PhysicsBody::GravityScale() const {
    ENGINE_BODY_RECORD(0.0f);
    return b->GetGravityScale();
}

void PhysicsBody::SetGravityScale(float scale) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetGravityScale(scale);
    // Box2D does not wake the body for a new scale, and a sleeping body would ignore it until
    // something else woke it.
    b->SetAwake(true);
}

float PhysicsBody::LinearDrag() const {
    ENGINE_BODY_RECORD(0.0f);
    return b->GetLinearDamping();
}

void PhysicsBody::SetLinearDrag(float drag) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Damping divides the velocity by about 1 + step * drag; a negative drag would make the body
    // speed up instead.
    b->SetLinearDamping(std::max(0.0f, drag));
}

float PhysicsBody::AngularDrag() const {
    ENGINE_BODY_RECORD(0.0f);
    return b->GetAngularDamping();
}

void PhysicsBody::SetAngularDrag(float drag) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetAngularDamping(std::max(0.0f, drag));
}

bool PhysicsBody::FreezeRotation() const {
    ENGINE_BODY_RECORD(false);
    return b->IsFixedRotation();
}

void PhysicsBody::SetFreezeRotation(bool on) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    if (b->IsFixedRotation() == on) return;
    // A change in either direction also zeroes the angular velocity.
    b->SetFixedRotation(on);  // Box2D recomputes the mass from densities here
    world_->impl_->ApplyMass(*r);
}

bool PhysicsBody::IsBullet() const {
    ENGINE_BODY_RECORD(false);
    return b->IsBullet();
}

void PhysicsBody::SetBullet(bool on) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetBullet(on);
}

bool PhysicsBody::AutoMass() const {
    ENGINE_BODY_RECORD(false);
    return r->autoMass;
}

void PhysicsBody::SetAutoMass(bool on) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    r->autoMass = on;
    // ApplyMass is given only the record, so the flag must be stored before this call.
    world_->impl_->ApplyMass(*r);
}

float PhysicsBody::Mass() const {
    ENGINE_BODY_RECORD(0.0f);
    return b->GetType() == b2_dynamicBody ? b->GetMass() : 0.0f;
}

void PhysicsBody::SetMass(float mass) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    r->autoMass = false;
    // SetMass(0) stores 0.0001 and SetMass(2.5) stores 2.5.
    r->mass = std::max(kMinMass, mass);
    world_->impl_->ApplyMass(*r);
}

void PhysicsBody::AddForce(Vector2 force, ForceMode mode) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // On a 2 kg body, an impulse of 10 adds 5 m/s at once, while a force of 10 over a 0.02 s step
    // adds 0.1 m/s. Box2D ignores both on bodies that are not dynamic.
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        b->ApplyForceToCenter(ToB2(force), true);
}

void PhysicsBody::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode mode) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Off-centre pushes also turn the body: a force of (0, 10) applied 2 m to the right of the
    // centre of mass adds a torque of 20.
    if (mode == ForceMode::Impulse)
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void PhysicsBody::AddTorque(float torque, ForceMode mode) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    if (mode == ForceMode::Impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

bool PhysicsBody::IsAwake() const {
    ENGINE_BODY_RECORD(false);
    return b->IsAwake();
}

void PhysicsBody::WakeUp() {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    b->SetAwake(true);
}

void PhysicsBody::Sleep() {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Putting a body to sleep also clears its velocities and any force or torque gathered for the
    // next step.
    b->SetAwake(false);
}

bool PhysicsBody::SleepingAllowed() const {
    ENGINE_BODY_RECORD(false);
    return b->IsSleepingAllowed();
}

void PhysicsBody::SetSleepingAllowed(bool on) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    // Passing false also wakes a sleeping body.
    b->SetSleepingAllowed(on);
}

std::uintptr_t PhysicsBody::UserData() const {
    ENGINE_BODY_RECORD(0);
    return r->userData;
}

void PhysicsBody::SetUserData(std::uintptr_t data) {
    ENGINE_BODY_RECORD();
    world_->impl_->BeforeChange();
    r->userData = data;
}

#undef ENGINE_BODY_RECORD

}  // namespace engine
