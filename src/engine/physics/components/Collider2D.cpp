/*
 * Keeps one physics shape matched to a scene object. Enabling without a valid shape runs Attach,
 * which picks the body and creates the shape; with one, Refresh catches up with the transform
 * before the shape is switched back on. def_ holds the settings and the unscaled geometry, from
 * which BodySpaceGeometry derives what the world receives, so the shape can be rebuilt from it.
 * physics_ is set while the collider is registered: Attach sets it, OnDestroy and Detach clear it.
 */
#include "engine/physics/components/Collider2D.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

Collider2D::~Collider2D() {
    // Null after OnDestroy or Detach, so only a collider that is still registered touches the
    // list.
    if (physics_) std::erase(physics_->colliders_, this);
}

void Collider2D::OnEnable() {
    if (shape_.IsValid()) {
        // Before enabling, so the shape does not come back at the place, scale or layer it had
        // when disabled.
        Refresh();
        shape_.SetEnabled(true);
        ownBody_.SetSimulated(true);
    } else {
        Attach();
    }
}

// Kept, only out of the world: its partners hear their exits with this collider still there to name.
void Collider2D::OnDisable() {
    shape_.SetEnabled(false);
    ownBody_.SetSimulated(false);
}

void Collider2D::OnDestroy() {
    // physics_ is cleared last because DestroyOwnBody needs it; a second call, or one after
    // Detach, ends here.
    if (!physics_) return;
    if (rigidbody_) std::erase(rigidbody_->colliders_, this);
    physics_->world_.DestroyShape(shape_);
    shape_ = {};
    DestroyOwnBody();
    rigidbody_ = nullptr;
    std::erase(physics_->colliders_, this);
    physics_ = nullptr;
}

void Collider2D::Attach() {
    if (!physics_) {
        physics_ = Physics2D::Current();
        if (!physics_) {
            Log::Error("Collider2D on '" + Name() + "': no Physics2D exists; the collider stays out of physics");
            return;
        }
        physics_->colliders_.push_back(this);
        transform_ = &GetTransform();
    }
    Rigidbody2D* rb = GetComponentInParent<Rigidbody2D>(true);
    // A Rigidbody2D without a live body is passed over, and the search resumes from its parent
    // object.
    while (rb && !rb->body_.IsValid()) {
        Transform* up = rb->GetTransform().Parent();
        rb = up ? up->GetGameObject().GetComponentInParent<Rigidbody2D>(true) : nullptr;
    }
    if (rb && rb == rigidbody_ && shape_.IsValid()) return;  // already there
    if (rigidbody_ && rigidbody_ != rb) std::erase(rigidbody_->colliders_, this);
    physics_->world_.DestroyShape(shape_);
    shape_ = {};
    rigidbody_ = rb;
    PhysicsBody body;
    if (rb) {
        DestroyOwnBody();
        rb->colliders_.push_back(this);
        body = rb->body_;
    } else {
        if (!ownBody_.IsValid()) {
            BodyDef def;
            def.type = BodyType::Static;
            Vector3 p = GetTransform().Position();
            def.position = {p.x, p.y};
            def.rotation = GetTransform().RotationZ();
            ownBody_ = physics_->world_.CreateBody(def);
        }
        body = ownBody_;
    }
    // The scaled geometry goes only into this copy. Were it stored in def_, each later refresh
    // would scale it again.
    ShapeDef def = def_;
    def.layer = GetGameObject().Layer();
    def_.layer = def.layer;
    def.geometry = BodySpaceGeometry();
    def.enabled = IsActiveAndEnabled();
    def_.reportsStays = WantsStays();
    def.reportsStays = def_.reportsStays;
    def.userData = reinterpret_cast<std::uintptr_t>(this);
    shape_ = physics_->world_.CreateShape(body, def);
    seenVersion_ = GetTransform().Version();
}

// physics_ stays set, so the collider remains registered and a later Attach can find it another
// body.
void Collider2D::LoseBody() {
    shape_ = {};  // destroyed with the body
    rigidbody_ = nullptr;
}

// Handles are dropped without destroying anything, since the world they name is gone. A later
// OnEnable finds no valid shape and attaches afresh.
void Collider2D::Detach() {
    shape_ = {};
    ownBody_ = {};
    rigidbody_ = nullptr;
    physics_ = nullptr;
}

void Collider2D::DestroyOwnBody() {
    if (ownBody_.IsValid() && physics_) physics_->world_.DestroyBody(ownBody_);
    ownBody_ = {};
}

void Collider2D::Refresh() {
    Transform& t = GetTransform();
    seenVersion_ = t.Version();
    if (!shape_.IsValid()) return;
    int layer = GetGameObject().Layer();
    if (layer != def_.layer) {
        def_.layer = layer;
        shape_.SetLayer(layer);
    }
    // An own body carries position and rotation, leaving only the scale to the geometry.
    if (ownBody_.IsValid()) {
        Vector3 p = t.Position();
        ownBody_.SetTransform({p.x, p.y}, t.RotationZ());
    }
    shape_.SetGeometry(BodySpaceGeometry());  // no change, no work
}

// Contacts reach the collider's object and its body's object (Physics2D::OnContact).
bool Collider2D::WantsStays() const {
    if (GetGameObject().ReceivesContactStays()) return true;
    return rigidbody_ && &rigidbody_->GetGameObject() != &GetGameObject() &&
           rigidbody_->GetGameObject().ReceivesContactStays();
}

void Collider2D::RefreshStays() {
    const bool wants = WantsStays();
    if (wants == def_.reportsStays) return;
    def_.reportsStays = wants;
    shape_.SetReportsStays(wants);
}

ShapeGeometry Collider2D::BodySpaceGeometry() const {
    const Transform& t = GetTransform();
    Vector3 s = t.LossyScale();
    // Standing on its own body or on a rigidbody of the same object: the body is the transform, less its scale.
    if (!rigidbody_ || &rigidbody_->GetTransform() == &t) return def_.geometry.Scaled({s.x, s.y});

    // Under a rigidbody further up: the geometry is carried into that body's frame (position and rotation only).
    const Transform& bt = rigidbody_->GetTransform();
    Vector3 bp = bt.Position();
    // The body's rotation is undone by turning the offset from its position backwards. With the
    // body at (2, 0) turned 90 degrees, world point (2, 3) gives dx 0, dy 3, cs 0, sn -1, hence
    // (3, 0).
    float angle = -bt.RotationZ() * math::kDeg2Rad;
    float cs = std::cos(angle), sn = std::sin(angle);
    auto toBody = [&](Vector2 local) {
        Vector3 w = t.TransformPoint({local.x, local.y, 0});
        float dx = w.x - bp.x, dy = w.y - bp.y;
        return Vector2{cs * dx - sn * dy, sn * dx + cs * dy};
    };
    ShapeGeometry g = def_.geometry;
    g.offset = toBody(def_.geometry.offset);
    // A circle stays a circle: radius 0.5 under scale (2, -3) becomes 1.5.
    g.radius = def_.geometry.radius * std::max(std::fabs(s.x), std::fabs(s.y));
    g.size = {def_.geometry.size.x * std::fabs(s.x), def_.geometry.size.y * std::fabs(s.y)};
    g.angle = def_.geometry.angle + t.RotationZ() - bt.RotationZ();
    // Points are relative to the offset, so it is added before the transform and the converted one
    // subtracted afterwards.
    for (std::size_t i = 0; i < g.points.size(); ++i)
        g.points[i] = toBody(def_.geometry.points[i] + def_.geometry.offset) - g.offset;
    return g;
}

void Collider2D::GeometryChanged() {
    if (shape_.IsValid()) shape_.SetGeometry(BodySpaceGeometry());
}

void Collider2D::SetTrigger(bool on) {
    // Stored as well as applied, here and in the setters below, so that a shape created later by
    // Attach gets the same value.
    def_.isTrigger = on;
    shape_.SetTrigger(on);
}

void Collider2D::SetMaterial(PhysicsMaterial material) {
    def_.material = material;
    shape_.SetMaterial(material);
}

void Collider2D::SetDensity(float density) {
    def_.density = density;
    shape_.SetDensity(density);
}

void Collider2D::SetOffset(Vector2 offset) {
    def_.geometry.offset = offset;
    GeometryChanged();
}

void Collider2D::SetCollisionGroup(std::int16_t group) {
    def_.collisionGroup = group;
    shape_.SetCollisionGroup(group);
}

}  // namespace engine
