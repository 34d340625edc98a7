#include "engine/physics/PhysicsWorld.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/physics/PhysicsWorldImpl.hpp"

// Index: Impl lookups | Box2D callbacks | fixtures and mass | joints' stiffness | continuous collision |
//        contact dispatch | PhysicsWorld: stepping, objects, layers, queries.

namespace engine {

using namespace physics_detail;

namespace {

// Raises no ray past this, so an "endless" ray stays a finite segment for Box2D's tree.
constexpr float kMaxRayDistance = 1e5f;
constexpr float kMinMass = 0.0001f;

template <class Record>
std::uint32_t TakeSlot(std::vector<Record>& slots, std::vector<std::uint32_t>& freeList) {
    if (!freeList.empty()) {
        std::uint32_t i = freeList.back();
        freeList.pop_back();
        return i;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

// Fixture and joint user data hold slot index + 1, so 0 never names a slot.
std::uint32_t SlotOf(std::uintptr_t userData) {
    return static_cast<std::uint32_t>(userData - 1);
}

}  // namespace

// ==== Impl lookups ================================================================================================

PhysicsWorld::Impl::Impl(PhysicsWorld& o, Vector2 gravity) : owner(o), world(ToB2(gravity)) {
    world.SetContactListener(this);
    world.SetContactFilter(this);
    world.SetDestructionListener(this);
}

BodyRecord* PhysicsWorld::Impl::Body(std::uint32_t index, std::uint32_t generation) {
    if (index >= bodies.size()) return nullptr;
    BodyRecord& r = bodies[index];
    return r.body && r.generation == generation ? &r : nullptr;
}

ShapeRecord* PhysicsWorld::Impl::Shape(std::uint32_t index, std::uint32_t generation) {
    if (index >= shapes.size()) return nullptr;
    ShapeRecord& r = shapes[index];
    return r.alive && r.generation == generation ? &r : nullptr;
}

JointRecord* PhysicsWorld::Impl::Joint(std::uint32_t index, std::uint32_t generation) {
    if (index >= joints.size()) return nullptr;
    JointRecord& r = joints[index];
    return r.joint && r.generation == generation ? &r : nullptr;
}

bool PhysicsWorld::Impl::SideAlive(const ContactSide& side) const {
    return side.shape < shapes.size() && shapes[side.shape].alive &&
           shapes[side.shape].generation == side.shapeGeneration;
}

std::uintptr_t PhysicsWorld::Impl::ShapeUserData(const ContactSide& side) const {
    return SideAlive(side) ? shapes[side.shape].def.userData : 0;
}

ContactSide PhysicsWorld::Impl::SideOf(b2Fixture* fixture) const {
    ContactSide side;
    side.shape = SlotOf(fixture->GetUserData().pointer);
    const ShapeRecord& s = shapes[side.shape];
    side.shapeGeneration = s.generation;
    side.body = s.body;
    side.bodyGeneration = bodies[s.body].generation;
    return side;
}

// ==== Box2D callbacks =============================================================================================

void PhysicsWorld::Impl::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    PendingContact e;
    e.phase = ContactPhase::Enter;
    e.trigger = fa->IsSensor() || fb->IsSensor();
    e.a = SideOf(fa);
    e.b = SideOf(fb);
    const b2Body* ba = fa->GetBody();
    const b2Body* bb = fb->GetBody();
    if (!e.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = wm.points[i];
        e.normal = wm.normal;
    }
    // Velocities as the bodies come together: this runs before the step's solver resolves the contact.
    b2Vec2 at = e.pointCount > 0 ? e.points[0] : 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
    e.relativeVelocity = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
    queue.push_back(e);
    begunThisStep.push_back(contact);
}

void PhysicsWorld::Impl::EndContact(b2Contact* contact) {
    PendingContact e;
    e.phase = ContactPhase::Exit;
    e.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    e.a = SideOf(contact->GetFixtureA());
    e.b = SideOf(contact->GetFixtureB());
    queue.push_back(e);
}

bool PhysicsWorld::Impl::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Box2D's own filter has 16 category bits; we keep 32 layers, so the filter data carries the layer number in
    // categoryBits and the matrix decides. Groups keep Box2D's meaning.
    const b2Filter& fa = a->GetFilterData();
    const b2Filter& fb = b->GetFilterData();
    if (fa.groupIndex == fb.groupIndex && fa.groupIndex != 0) return fa.groupIndex > 0;
    return owner.layers_.Collides(fa.categoryBits, fb.categoryBits);
}

void PhysicsWorld::Impl::SayGoodbye(b2Joint* joint) {
    std::uint32_t i = SlotOf(joint->GetUserData().pointer);
    JointRecord& r = joints[i];
    r.joint = nullptr;
    ++r.generation;
    freeJoints.push_back(i);
}

// ==== Fixtures and mass ===========================================================================================

void PhysicsWorld::Impl::ApplyMass(BodyRecord& r) {
    b2Body* body = r.body;
    if (body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    if (r.autoMass) return;
    b2MassData md;
    body->GetMassData(&md);
    // Keep the shapes' centre and distribution, scaled to the asked mass (inertia is about the body origin).
    float centreSq = b2Dot(md.center, md.center);
    if (md.mass > 0) {
        float aboutCentre = md.I - md.mass * centreSq;
        md.I = aboutCentre * (r.mass / md.mass) + r.mass * centreSq;
    } else {
        md.I = 0;
    }
    md.mass = r.mass;
    body->SetMassData(&md);
}

void PhysicsWorld::Impl::CreateFixtures(std::uint32_t shapeIndex) {
    ShapeRecord& s = shapes[shapeIndex];
    s.fixtures.clear();
    if (!s.def.enabled) return;
    std::vector<BuiltShape> built;
    bool usable = BuildShapes(s.def.geometry, built);
    if (!usable) {
        if (s.geometryUsable) Log::Warning("PhysicsWorld: unusable shape geometry; the shape leaves the world");
        s.geometryUsable = false;
        return;
    }
    s.geometryUsable = true;
    BodyRecord& b = bodies[s.body];
    for (const BuiltShape& shape : built) {
        b2FixtureDef fd;
        fd.shape = shape.Get();
        fd.friction = s.def.material.friction;
        fd.restitution = s.def.material.bounciness;
        fd.density = s.def.density;
        fd.isSensor = s.def.isTrigger;
        fd.filter.categoryBits = static_cast<uint16>(CollisionLayers::IsValid(s.def.layer) ? s.def.layer : 0);
        fd.filter.maskBits = 0xFFFF;
        fd.filter.groupIndex = s.def.collisionGroup;
        fd.userData.pointer = static_cast<std::uintptr_t>(shapeIndex) + 1;
        s.fixtures.push_back(b.body->CreateFixture(&fd));
    }
    ApplyMass(b);
}

void PhysicsWorld::Impl::DestroyFixtures(ShapeRecord& s) {
    if (s.fixtures.empty()) return;
    b2Body* body = bodies[s.body].body;
    for (b2Fixture* f : s.fixtures) body->DestroyFixture(f);  // touching contacts end here: exits are queued
    s.fixtures.clear();
}

void PhysicsWorld::Impl::SetGeometry(std::uint32_t shapeIndex, const ShapeGeometry& geometry) {
    ShapeRecord& s = shapes[shapeIndex];
    s.def.geometry = geometry;
    if (!s.def.enabled) return;
    std::vector<BuiltShape> built;
    bool usable = BuildShapes(geometry, built);
    bool inPlace = usable && !s.fixtures.empty() && built.size() == s.fixtures.size();
    for (std::size_t i = 0; inPlace && i < built.size(); ++i) {
        const b2Shape* current = s.fixtures[i]->GetShape();
        inPlace = current->GetType() == built[i].type &&
                  (built[i].type != b2Shape::e_polygon ||
                   static_cast<const b2PolygonShape*>(current)->m_count == built[i].polygon.m_count);
    }
    if (!inPlace) {
        DestroyFixtures(s);
        CreateFixtures(shapeIndex);
        return;
    }
    // Same kind and vertex count: change the shapes under their fixtures, so touching contacts carry on (a growing
    // piece must not leave and re-enter its neighbours). Box2D allows this as long as the vertex count stays.
    for (std::size_t i = 0; i < built.size(); ++i) {
        b2Shape* current = s.fixtures[i]->GetShape();
        switch (built[i].type) {
            case b2Shape::e_circle:
                *static_cast<b2CircleShape*>(current) = built[i].circle;
                break;
            case b2Shape::e_polygon:
                *static_cast<b2PolygonShape*>(current) = built[i].polygon;
                break;
            case b2Shape::e_edge:
                *static_cast<b2EdgeShape*>(current) = built[i].edge;
                break;
            default:
                break;
        }
    }
    BodyRecord& b = bodies[s.body];
    ApplyMass(b);
    // Re-setting the same transform refreshes the broad-phase boxes of every fixture of the body.
    b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());
    b.body->SetAwake(true);
}

void PhysicsWorld::Impl::Refilter(ShapeRecord& s) {
    for (b2Fixture* f : s.fixtures) {
        b2Filter filter = f->GetFilterData();
        filter.categoryBits = static_cast<uint16>(CollisionLayers::IsValid(s.def.layer) ? s.def.layer : 0);
        filter.groupIndex = s.def.collisionGroup;
        f->SetFilterData(filter);  // flags its contacts for filtering at the next step
    }
}

void PhysicsWorld::Impl::ResetContactMaterials(ShapeRecord& s) {
    for (b2Fixture* f : s.fixtures) {
        f->SetFriction(s.def.material.friction);
        f->SetRestitution(s.def.material.bounciness);
    }
    // Box2D mixes the pair's values when a contact is made; existing contacts are told again.
    for (b2ContactEdge* ce = bodies[s.body].body->GetContactList(); ce; ce = ce->next) {
        b2Contact* c = ce->contact;
        if (std::find(s.fixtures.begin(), s.fixtures.end(), c->GetFixtureA()) != s.fixtures.end() ||
            std::find(s.fixtures.begin(), s.fixtures.end(), c->GetFixtureB()) != s.fixtures.end()) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

void PhysicsWorld::Impl::FreeShapeSlot(std::uint32_t index) {
    ShapeRecord& s = shapes[index];
    if (s.alive && s.def.reportsStays) --stayReporters;
    s.alive = false;
    s.fixtures.clear();
    s.def = ShapeDef{};
    ++s.generation;
    freeShapes.push_back(index);
}

// ==== Joints' stiffness ===========================================================================================

void PhysicsWorld::Impl::RefreshJointStiffness() {
    // Stiffness given as a frequency depends on the masses, which change when shapes grow or mass is set; Box2D
    // wants N/m, so it is recomputed whenever either side differs from what it was computed with.
    for (JointRecord& r : joints) {
        if (!r.joint) continue;
        JointKind kind = r.def.kind;
        if (kind != JointKind::Spring && kind != JointKind::Fixed) continue;
        b2Body* a = r.joint->GetBodyA();
        b2Body* b = r.joint->GetBodyB();
        float f = r.def.frequency;
        if (f == r.appliedFrequency && a->GetMass() == r.appliedMassA && b->GetMass() == r.appliedMassB) continue;
        r.appliedFrequency = f;
        r.appliedMassA = a->GetMass();
        r.appliedMassB = b->GetMass();
        float stiffness = 0, damping = 0;
        if (kind == JointKind::Spring) {
            auto* j = static_cast<b2DistanceJoint*>(r.joint);
            if (f > 0) {
                b2LinearStiffness(stiffness, damping, f, r.def.dampingRatio, a, b);
                j->SetMinLength(0);
                j->SetMaxLength(FLT_MAX);
            } else {
                // Frequency 0 is a rigid rod at the rest length.
                j->SetMinLength(j->GetLength());
                j->SetMaxLength(j->GetLength());
            }
            j->SetStiffness(stiffness);
            j->SetDamping(damping);
        } else {
            auto* j = static_cast<b2WeldJoint*>(r.joint);
            if (f > 0) b2AngularStiffness(stiffness, damping, f, r.def.dampingRatio, a, b);
            j->SetStiffness(stiffness);
            j->SetDamping(damping);
        }
    }
}

// ==== Continuous collision ========================================================================================

namespace {

// How far inside a shape its body's centre of mass sits at least (thin), and how far from it the shape reaches
// (reach, which turning sweeps).
void Extent(const b2Fixture& f, const b2Vec2& centre, float& thin, float& reach) {
    const b2Shape* shape = f.GetShape();
    switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* c = static_cast<const b2CircleShape*>(shape);
            thin = std::min(thin, c->m_radius);
            reach = std::max(reach, (c->m_p - centre).Length() + c->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < p->m_count; ++i) {
                const float inside = b2Dot(p->m_normals[i], p->m_vertices[i] - p->m_centroid) + p->m_radius;
                thin = std::min(thin, std::max(0.0f, inside));
                reach = std::max(reach, (p->m_vertices[i] - centre).Length() + p->m_radius);
            }
            break;
        }
        default:
            // Edges and chains have no inside: any motion of theirs may pass through something.
            thin = 0;
            reach = std::max(reach, shape->m_radius);
            break;
    }
}

}  // namespace

bool PhysicsWorld::Impl::NeedsContinuous(float dt) const {
    // Box2D sweeps every moving body against every static one it touches (and bullets against everything) on
    // every step: a tenth of a resting pile's step. A body whose every point moves less than half its thinnest
    // shape in a step cannot pass through even a wall of no thickness (the step's contact still finds it on the
    // near side), so the sweeps run only in steps where some awake body moves faster than that.
    const b2Vec2 gravity = world.GetGravity();
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        if (b->GetType() == b2_staticBody || !b->IsAwake() || !b->IsEnabled()) continue;
        if (b->IsBullet()) return true;
        float thin = FLT_MAX, reach = 0;
        const b2Vec2 centre = b->GetLocalCenter();
        bool solid = false;
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            if (f->IsSensor()) continue;
            solid = true;
            Extent(*f, centre, thin, reach);
        }
        if (!solid) continue;
        // The speed the step may reach: what it has, plus what gravity adds during the step.
        float speed = b->GetLinearVelocity().Length();
        if (b->GetType() == b2_dynamicBody) speed += gravity.Length() * std::fabs(b->GetGravityScale()) * dt;
        const float travel = (speed + std::fabs(b->GetAngularVelocity()) * reach) * dt;
        if (travel >= 0.5f * thin) return true;
    }
    return false;
}

// ==== Contact dispatch ============================================================================================

void PhysicsWorld::Impl::CollectStays() {
    // Most steps of a game have no shape that wants stays: the walk over every contact is skipped then.
    if (stayReporters == 0) {
        begunThisStep.clear();
        return;
    }
    std::sort(begunThisStep.begin(), begunThisStep.end());
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        if (!fa->GetBody()->IsAwake() && !fb->GetBody()->IsAwake()) continue;
        const ContactSide a = SideOf(fa);
        const ContactSide b = SideOf(fb);
        if (!shapes[a.shape].def.reportsStays && !shapes[b.shape].def.reportsStays) continue;
        if (std::binary_search(begunThisStep.begin(), begunThisStep.end(), c)) continue;
        PendingContact e;
        e.phase = ContactPhase::Stay;
        e.trigger = fa->IsSensor() || fb->IsSensor();
        e.a = a;
        e.b = b;
        if (!e.trigger && handlerLazy) {
            // Every resting pair stays every step, and most receivers never look at the points: they are computed
            // when read (or before the world changes).
            e.pointCount = c->GetManifold()->pointCount;
            e.lazy = c;
            lazyStays = true;
        } else {
            FillStay(e, c);
        }
        queue.push_back(e);
    }
    begunThisStep.clear();
}

void PhysicsWorld::Impl::FillStay(PendingContact& e, const b2Contact* c) {
    const b2Body* ba = c->GetFixtureA()->GetBody();
    const b2Body* bb = c->GetFixtureB()->GetBody();
    if (!e.trigger) {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        e.pointCount = c->GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = wm.points[i];
        e.normal = wm.normal;
    }
    b2Vec2 at = e.pointCount > 0 ? e.points[0] : 0.5f * (ba->GetWorldCenter() + bb->GetWorldCenter());
    e.relativeVelocity = bb->GetLinearVelocityFromWorldPoint(at) - ba->GetLinearVelocityFromWorldPoint(at);
}

void PhysicsWorld::Impl::Resolve(PendingContact& e) {
    const b2Contact* c = e.lazy;
    if (!c) return;
    e.lazy = nullptr;
    FillStay(e, c);
}

void PhysicsWorld::Impl::ResolveWaiting() {
    lazyStays = false;
    if (current) Resolve(*current);
    for (std::size_t i = next; i < queue.size(); ++i) Resolve(queue[i]);
}

void PhysicsWorld::Impl::Deliver(PendingContact& e, bool fromA) {
    const ContactSide& self = fromA ? e.a : e.b;
    const ContactSide& other = fromA ? e.b : e.a;
    if (!SideAlive(self)) return;
    if (e.phase != ContactPhase::Exit && !SideAlive(other)) return;
    if (!handlerLazy) Resolve(e);  // the handler was replaced by one that wants the whole event
    ContactEvent ev;
    ev.phase = e.phase;
    ev.isTrigger = e.trigger;
    ev.self = PhysicsShape(&owner, self.shape, self.shapeGeneration);
    ev.other = PhysicsShape(&owner, other.shape, other.shapeGeneration);
    ev.selfBody = PhysicsBody(&owner, self.body, self.bodyGeneration);
    ev.otherBody = PhysicsBody(&owner, other.body, other.bodyGeneration);
    ev.selfUserData = ShapeUserData(self);
    ev.otherUserData = ShapeUserData(other);
    ev.detailPending = e.lazy != nullptr;
    ev.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) ev.points[i] = FromB2(e.points[i]);
    float sign = fromA ? -1.0f : 1.0f;  // Box2D's normal runs from A to B; ours from the other toward self
    ev.normal = FromB2(e.normal) * sign;
    ev.relativeVelocity = FromB2(e.relativeVelocity) * -sign;
    currentFromA = fromA;
    ev.serial = ++currentSerial;
    handler(ev);
}

void PhysicsWorld::DispatchContacts() {
    Impl& m = *impl_;
    if (m.dispatching) return;  // a nested call: the running dispatch picks the new events up
    if (!m.handler) {
        m.queue.clear();
        m.lazyStays = false;
        return;
    }
    m.dispatching = true;
    // Handlers may destroy things, which queues exits: they are delivered in this same pass. Index loop and a
    // copy, because the queue can grow (and reallocate) under us.
    struct Reset {
        Impl& m;
        ~Reset() {
            m.queue.clear();
            m.lazyStays = false;
            m.current = nullptr;
            m.next = 0;
            m.dispatching = false;
            m.TakeNextHandler();
        }
    } reset{m};
    for (std::size_t i = 0; i < m.queue.size(); ++i) {
        PendingContact e = m.queue[i];
        m.current = &e;
        m.next = i + 1;
        m.Deliver(e, true);
        if (m.handlerChanged && !m.TakeNextHandler()) break;
        m.Deliver(e, false);
        if (m.handlerChanged && !m.TakeNextHandler()) break;
    }
}

bool PhysicsWorld::Impl::TakeNextHandler() {
    if (handlerChanged) {
        handler = std::move(nextHandler);
        handlerLazy = nextHandlerLazy;
        nextHandler = nullptr;
        handlerChanged = false;
    }
    return static_cast<bool>(handler);
}

// ==== PhysicsWorld: stepping ======================================================================================

PhysicsWorld::PhysicsWorld(Vector2 gravity) : impl_(std::make_unique<Impl>(*this, gravity)) {}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::Gravity() const {
    return FromB2(impl_->world.GetGravity());
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    impl_->world.SetGravity(ToB2(gravity));
}

void PhysicsWorld::Step(float dt) {
    if (autoSimulation_) Simulate(dt);
}

void PhysicsWorld::Simulate(float dt) {
    if (!(dt > 0)) return;
    Impl& m = *impl_;
    m.BeforeChange();
    if (m.beforeStep) m.beforeStep();
    m.RefreshJointStiffness();
    continuousLastStep_ = m.NeedsContinuous(dt);
    m.world.SetContinuousPhysics(continuousLastStep_);
    m.world.Step(dt, kVelocityIterations, kPositionIterations);
    m.CollectStays();
    if (m.afterStep) m.afterStep();
    DispatchContacts();
}

void PhysicsWorld::SetStepHooks(std::function<void()> beforeStep, std::function<void()> afterStep) {
    impl_->beforeStep = std::move(beforeStep);
    impl_->afterStep = std::move(afterStep);
}

void PhysicsWorld::SetContactHandler(ContactHandler handler, StayDetail stays) {
    impl_->SetHandler(std::move(handler), stays == StayDetail::OnRequest);
}

bool PhysicsWorld::FillCurrentContact(std::uint64_t serial, ContactEvent& out) const {
    Impl& m = *impl_;
    // Asked after its own delivery (a copy kept too long): nothing is left to compute it from.
    if (!m.current || m.currentSerial != serial) return false;
    Impl::Resolve(*m.current);
    const PendingContact& e = *m.current;
    const float sign = m.currentFromA ? -1.0f : 1.0f;  // Box2D's normal runs from A to B; ours toward the receiver
    out.pointCount = e.pointCount;
    for (int i = 0; i < e.pointCount; ++i) out.points[i] = FromB2(e.points[i]);
    out.normal = FromB2(e.normal) * sign;
    out.relativeVelocity = FromB2(e.relativeVelocity) * -sign;
    return true;
}

void PhysicsWorld::Impl::SetHandler(ContactHandler h, bool lazy) {
    // Replacing the handler that is running would destroy it under its own feet: during a dispatch the new one
    // takes over once the current event is done.
    if (dispatching) {
        nextHandler = std::move(h);
        nextHandlerLazy = lazy;
        handlerChanged = true;
    } else {
        handler = std::move(h);
        handlerLazy = lazy;
    }
}

// ==== PhysicsWorld: objects =======================================================================================

PhysicsBody PhysicsWorld::CreateBody(const BodyDef& def) {
    Impl& m = *impl_;
    b2BodyDef bd;
    bd.type = def.type == BodyType::Static      ? b2_staticBody
              : def.type == BodyType::Kinematic ? b2_kinematicBody
                                                : b2_dynamicBody;
    bd.position = ToB2(def.position);
    bd.angle = def.rotation * math::kDeg2Rad;
    bd.linearVelocity = ToB2(def.velocity);
    bd.angularVelocity = def.angularVelocity * math::kDeg2Rad;
    bd.gravityScale = def.gravityScale;
    bd.linearDamping = std::max(0.0f, def.linearDrag);
    bd.angularDamping = std::max(0.0f, def.angularDrag);
    bd.fixedRotation = def.freezeRotation;
    bd.enabled = def.simulated;
    bd.allowSleep = def.allowSleep;
    bd.awake = def.awake;
    bd.bullet = def.bullet;
    std::uint32_t i = TakeSlot(m.bodies, m.freeBodies);
    bd.userData.pointer = static_cast<std::uintptr_t>(i) + 1;
    BodyRecord& r = m.bodies[i];
    r.body = m.world.CreateBody(&bd);
    r.autoMass = def.autoMass;
    r.mass = std::max(kMinMass, def.mass);
    r.userData = def.userData;
    r.shapes.clear();
    m.ApplyMass(r);
    ++m.liveBodies;
    return PhysicsBody(this, i, r.generation);
}

void PhysicsWorld::DestroyBody(PhysicsBody body) {
    Impl& m = *impl_;
    if (body.world_ != this) return;
    BodyRecord* r = m.Body(body.index_, body.generation_);
    if (!r) return;
    m.BeforeChange();
    // Box2D reports the ending contacts (and says goodbye to the joints) while the records still stand, so the
    // exits carry valid identities; the slots are freed afterwards.
    m.world.DestroyBody(r->body);
    for (std::uint32_t s : r->shapes) m.FreeShapeSlot(s);
    r->shapes.clear();
    r->body = nullptr;
    r->userData = 0;
    ++r->generation;
    m.freeBodies.push_back(body.index_);
    --m.liveBodies;
}

PhysicsShape PhysicsWorld::CreateShape(PhysicsBody body, const ShapeDef& def) {
    Impl& m = *impl_;
    if (body.world_ != this) return {};
    BodyRecord* r = m.Body(body.index_, body.generation_);
    if (!r) return {};
    m.BeforeChange();  // its mass moves the body's centre
    std::uint32_t bodyIndex = body.index_;
    std::uint32_t i = TakeSlot(m.shapes, m.freeShapes);
    ShapeRecord& s = m.shapes[i];
    s.alive = true;
    if (def.reportsStays) ++m.stayReporters;
    s.body = bodyIndex;
    s.def = def;
    s.geometryUsable = true;
    m.bodies[bodyIndex].shapes.push_back(i);
    m.CreateFixtures(i);
    return PhysicsShape(this, i, m.shapes[i].generation);
}

void PhysicsWorld::DestroyShape(PhysicsShape shape) {
    Impl& m = *impl_;
    if (shape.world_ != this) return;
    ShapeRecord* s = m.Shape(shape.index_, shape.generation_);
    if (!s) return;
    m.BeforeChange();
    m.DestroyFixtures(*s);
    BodyRecord& b = m.bodies[s->body];
    b.shapes.erase(std::find(b.shapes.begin(), b.shapes.end(), shape.index_));
    m.ApplyMass(b);
    m.FreeShapeSlot(shape.index_);
}

PhysicsJoint PhysicsWorld::CreateJoint(const JointDef& def) {
    Impl& m = *impl_;
    if (def.bodyA.world_ != this || def.bodyB.world_ != this || def.bodyA == def.bodyB) return {};
    BodyRecord* ra = m.Body(def.bodyA.index_, def.bodyA.generation_);
    BodyRecord* rb = m.Body(def.bodyB.index_, def.bodyB.generation_);
    if (!ra || !rb) return {};
    b2Body* a = ra->body;
    b2Body* b = rb->body;
    std::uint32_t i = TakeSlot(m.joints, m.freeJoints);
    b2JointUserData userData;
    userData.pointer = static_cast<std::uintptr_t>(i) + 1;
    b2Joint* joint = nullptr;
    switch (def.kind) {
        case JointKind::Spring:
        case JointKind::Distance: {
            b2DistanceJointDef jd;
            jd.bodyA = a;
            jd.bodyB = b;
            jd.localAnchorA = ToB2(def.anchorA);
            jd.localAnchorB = ToB2(def.anchorB);
            jd.collideConnected = def.collideConnected;
            jd.length = std::max(def.distance, b2_linearSlop);
            jd.minLength = def.kind == JointKind::Distance && !def.maxDistanceOnly ? jd.length : 0;
            jd.maxLength = jd.length;  // springs get their range and stiffness from RefreshJointStiffness
            jd.userData = userData;
            joint = m.world.CreateJoint(&jd);
            break;
        }
        case JointKind::Hinge: {
            b2RevoluteJointDef jd;
            jd.bodyA = a;
            jd.bodyB = b;
            jd.localAnchorA = ToB2(def.anchorA);
            jd.localAnchorB = ToB2(def.anchorB);
            jd.referenceAngle = b->GetAngle() - a->GetAngle();
            jd.collideConnected = def.collideConnected;
            jd.enableMotor = def.useMotor;
            jd.motorSpeed = def.motorSpeed * math::kDeg2Rad;
            jd.maxMotorTorque = def.maxMotorTorque;
            jd.enableLimit = def.useLimits;
            jd.lowerAngle = std::min(def.lowerAngle, def.upperAngle) * math::kDeg2Rad;
            jd.upperAngle = std::max(def.lowerAngle, def.upperAngle) * math::kDeg2Rad;
            jd.userData = userData;
            joint = m.world.CreateJoint(&jd);
            break;
        }
        case JointKind::Fixed: {
            b2WeldJointDef jd;
            jd.bodyA = a;
            jd.bodyB = b;
            jd.localAnchorB = ToB2(def.anchorB);
            jd.localAnchorA = a->GetLocalPoint(b->GetWorldPoint(jd.localAnchorB));
            jd.referenceAngle = b->GetAngle() - a->GetAngle();
            jd.collideConnected = def.collideConnected;
            jd.userData = userData;
            joint = m.world.CreateJoint(&jd);
            break;
        }
    }
    JointRecord& r = m.joints[i];
    r.joint = joint;
    r.def = def;
    r.appliedFrequency = -1;
    return PhysicsJoint(this, i, r.generation);
}

void PhysicsWorld::DestroyJoint(PhysicsJoint joint) {
    Impl& m = *impl_;
    if (joint.world_ != this) return;
    JointRecord* r = m.Joint(joint.index_, joint.generation_);
    if (!r) return;
    b2Joint* j = r->joint;
    m.world.DestroyJoint(j);  // no goodbye for a joint destroyed directly
    r->joint = nullptr;
    ++r->generation;
    m.freeJoints.push_back(joint.index_);
}

int PhysicsWorld::BodyCount() const {
    return impl_->liveBodies;
}

// ==== PhysicsWorld: layers ========================================================================================

void PhysicsWorld::SetLayerName(int layer, std::string name) {
    layers_.SetName(layer, std::move(name));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (layers_.Collides(a, b) == collide) return;
    layers_.SetCollision(a, b, collide);
    for (ShapeRecord& s : impl_->shapes) {
        if (!s.alive) continue;
        if (s.def.layer == a || s.def.layer == b) impl_->Refilter(s);
    }
}

// ==== PhysicsWorld: queries =======================================================================================

namespace {

bool Accepts(const b2Fixture* f, const QueryFilter& filter) {
    if (f->IsSensor() && !filter.hitTriggers) return false;
    return (filter.layerMask >> f->GetFilterData().categoryBits) & 1u;
}

class RayCollector final : public b2RayCastCallback {
public:
    RayCollector(QueryFilter filter, bool all) : filter_(filter), all_(all) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        if (!Accepts(f, filter_)) return -1.0f;  // ignore it and go on
        hits.push_back({f, point, normal, fraction});
        return all_ ? 1.0f : fraction;  // nearest: clip the ray here
    }
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;

private:
    QueryFilter filter_;
    bool all_;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                 QueryFilter filter) const {
    std::vector<RaycastHit> out;
    float length = direction.Magnitude();
    if (!std::isfinite(length) || length < 1e-6f || !(distance > 0) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y))
        return out;
    distance = std::min(distance, kMaxRayDistance);
    Vector2 end = origin + direction * (distance / length);
    RayCollector collector(filter, true);
    impl_->world.RayCast(&collector, ToB2(origin), ToB2(end));
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const RayCollector::Hit& a, const RayCollector::Hit& b) { return a.fraction < b.fraction; });
    auto* self = const_cast<PhysicsWorld*>(this);
    for (const RayCollector::Hit& h : collector.hits) {
        std::uint32_t s = SlotOf(h.fixture->GetUserData().pointer);
        PhysicsShape shape(self, s, impl_->shapes[s].generation);
        // A polyline edge can be crossed on several segments: one hit per shape, the nearest.
        if (std::any_of(out.begin(), out.end(), [&](const RaycastHit& r) { return r.shape == shape; })) continue;
        RaycastHit hit;
        hit.shape = shape;
        hit.body = shape.Body();
        hit.point = FromB2(h.point);
        hit.normal = FromB2(h.normal);
        hit.fraction = h.fraction;
        hit.distance = h.fraction * distance;
        out.push_back(hit);
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance,
                                                QueryFilter filter) const {
    float length = direction.Magnitude();
    if (!std::isfinite(length) || length < 1e-6f || !(distance > 0) || !std::isfinite(origin.x) ||
        !std::isfinite(origin.y))
        return std::nullopt;
    distance = std::min(distance, kMaxRayDistance);
    Vector2 end = origin + direction * (distance / length);
    RayCollector collector(filter, false);
    impl_->world.RayCast(&collector, ToB2(origin), ToB2(end));
    // Box2D clips the ray at each accepted hit, but reports in tree order: the nearest is the smallest fraction.
    if (collector.hits.empty()) return std::nullopt;
    auto best = std::min_element(
        collector.hits.begin(), collector.hits.end(),
        [](const RayCollector::Hit& a, const RayCollector::Hit& b) { return a.fraction < b.fraction; });
    std::uint32_t s = SlotOf(best->fixture->GetUserData().pointer);
    RaycastHit hit;
    hit.shape = PhysicsShape(const_cast<PhysicsWorld*>(this), s, impl_->shapes[s].generation);
    hit.body = hit.shape.Body();
    hit.point = FromB2(best->point);
    hit.normal = FromB2(best->normal);
    hit.fraction = best->fraction;
    hit.distance = best->fraction * distance;
    return hit;
}

namespace {

class OverlapCollector final : public b2QueryCallback {
public:
    OverlapCollector(const b2Shape* query, b2Vec2 point, QueryFilter filter)
        : query_(query), point_(point), filter_(filter) {}
    bool ReportFixture(b2Fixture* f) override {
        if (!Accepts(f, filter_)) return true;
        if (std::find(found.begin(), found.end(), f->GetUserData().pointer) != found.end()) return true;
        bool overlaps = false;
        if (query_) {
            b2Transform identity;
            identity.SetIdentity();
            for (int32 child = 0; child < f->GetShape()->GetChildCount() && !overlaps; ++child)
                overlaps = b2TestOverlap(query_, 0, f->GetShape(), child, identity, f->GetBody()->GetTransform());
        } else {
            overlaps = f->TestPoint(point_);
        }
        if (overlaps) found.push_back(f->GetUserData().pointer);
        return true;
    }
    std::vector<std::uintptr_t> found;  // fixture user data: shape slot + 1

private:
    const b2Shape* query_;
    b2Vec2 point_;
    QueryFilter filter_;
};

std::vector<PhysicsShape> Collect(const PhysicsWorld::Impl& m, PhysicsWorld* world, const b2Shape* query, b2Vec2 point,
                                  const b2AABB& box, QueryFilter filter,
                                  PhysicsShape (*make)(PhysicsWorld*, std::uint32_t, std::uint32_t)) {
    OverlapCollector collector(query, point, filter);
    m.world.QueryAABB(&collector, box);
    std::vector<PhysicsShape> out;
    out.reserve(collector.found.size());
    // Polyline segments are separate fixtures of one shape: keep each shape once.
    for (std::uintptr_t data : collector.found) {
        std::uint32_t s = SlotOf(data);
        PhysicsShape shape = make(world, s, m.shapes[s].generation);
        if (std::find(out.begin(), out.end(), shape) == out.end()) out.push_back(shape);
    }
    return out;
}

}  // namespace

std::vector<PhysicsShape> PhysicsWorld::OverlapCircle(Vector2 center, float radius, QueryFilter filter) const {
    if (!(radius > 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return {};
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = ToB2(center);
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2{radius, radius});
    box.upperBound = ToB2(center + Vector2{radius, radius});
    return Collect(*impl_, const_cast<PhysicsWorld*>(this), &circle, {}, box, filter,
                   [](PhysicsWorld* w, std::uint32_t i, std::uint32_t g) { return PhysicsShape(w, i, g); });
}

std::vector<PhysicsShape> PhysicsWorld::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                                   QueryFilter filter) const {
    if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y) ||
        !std::isfinite(center.x) || !std::isfinite(center.y))
        return {};
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, ToB2(center), angleDegrees * math::kDeg2Rad);
    b2Transform identity;
    identity.SetIdentity();
    b2AABB aabb;
    box.ComputeAABB(&aabb, identity, 0);
    return Collect(*impl_, const_cast<PhysicsWorld*>(this), &box, {}, aabb, filter,
                   [](PhysicsWorld* w, std::uint32_t i, std::uint32_t g) { return PhysicsShape(w, i, g); });
}

std::vector<PhysicsShape> PhysicsWorld::OverlapPoint(Vector2 point, QueryFilter filter) const {
    if (!std::isfinite(point.x) || !std::isfinite(point.y)) return {};
    b2AABB box;
    box.lowerBound = ToB2(point - Vector2{1e-4f, 1e-4f});
    box.upperBound = ToB2(point + Vector2{1e-4f, 1e-4f});
    return Collect(*impl_, const_cast<PhysicsWorld*>(this), nullptr, ToB2(point), box, filter,
                   [](PhysicsWorld* w, std::uint32_t i, std::uint32_t g) { return PhysicsShape(w, i, g); });
}

}  // namespace engine
