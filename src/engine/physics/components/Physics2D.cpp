#include "engine/physics/components/Physics2D.hpp"

#include <algorithm>

#include "engine/physics/components/Collider2D.hpp"
#include "engine/physics/components/Collision2D.hpp"
#include "engine/physics/components/Joint2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
Physics2D* gCurrent = nullptr;  // one thread runs all game code

int Depth(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
    return d;
}
}  // namespace

Physics2D::Physics2D(Vector2 gravity) : world_(gravity), previous_(gCurrent) {
    gCurrent = this;
    world_.SetStepHooks([this] { BeforeStep(); }, [this] { AfterStep(); });
    // Components read a stay's points only when one asks (Collision2D).
    world_.SetContactHandler([this](const ContactEvent& e) { OnContact(e); }, PhysicsWorld::StayDetail::OnRequest);
}

Physics2D::~Physics2D() {
    for (Joint2D* j : joints_) {
        j->physics_ = nullptr;
        j->joint_ = {};
    }
    for (Collider2D* c : colliders_) c->Detach();
    for (Rigidbody2D* r : bodies_) r->Detach();
    if (gCurrent == this) gCurrent = previous_;
}

Physics2D* Physics2D::Current() {
    return gCurrent;
}

PhysicsBody Physics2D::Ground() {
    if (!ground_.IsValid()) {
        BodyDef def;
        def.type = BodyType::Static;
        ground_ = world_.CreateBody(def);
    }
    return ground_;
}

// Moved transforms into their bodies; scaled or re-placed colliders resized; the shapes whose stays are wanted.
void Physics2D::BeforeStep() {
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        if (joints_[i]->retry_) joints_[i]->Build();
    }
    for (Rigidbody2D* r : bodies_) {
        if (r->transform_->Version() != r->seenVersion_) {
            r->depth_ = Depth(*r->transform_);  // only a move by the game can have re-parented it
            r->PushTransform();
        }
    }
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        if (c->transform_->Version() != c->seenVersion_ || c->GetGameObject().Layer() != c->def_.layer) c->Refresh();
        // What asked for stays since the last step is heard in this one's.
        c->RefreshStays();
    }
}

// Bodies back into their transforms, parents before children: a parent written after its child would carry the
// child away from its body.
void Physics2D::AfterStep() {
    bool ordered = true;
    for (std::size_t i = 1; i < bodies_.size() && ordered; ++i) ordered = bodies_[i]->depth_ >= bodies_[i - 1]->depth_;
    if (!ordered) {
        std::stable_sort(bodies_.begin(), bodies_.end(),
                         [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->depth_ < b->depth_; });
    }
    for (Rigidbody2D* r : bodies_) {
        PhysicsBody body = r->body_;
        if (!body.IsAwake() || body.Type() == BodyType::Static) continue;
        Transform& t = *r->transform_;
        Vector2 p = body.Position();
        if (t.Parent()) {
            t.SetPosition({p.x, p.y, t.Position().z});
        } else {
            t.SetLocalPosition({p.x, p.y, t.LocalPosition().z});  // a root needs no world matrix for its z
        }
        t.SetRotationZ(body.Rotation());
        // What the write-back moved is not pushed back next step. In this order nothing written later (a sibling,
        // a child) moves this transform again.
        r->seenVersion_ = t.Version();
        for (Collider2D* c : r->colliders_) c->seenVersion_ = c->transform_->Version();
    }
}

void Physics2D::OnContact(const ContactEvent& e) {
    // The world hands out only events whose receiving shape exists; Enter and Stay also have the other.
    auto* self = reinterpret_cast<Collider2D*>(e.selfUserData);
    if (!self) return;
    auto* other = reinterpret_cast<Collider2D*>(e.otherUserData);  // null once destroyed
    GameObject* first = &self->GetGameObject();
    Rigidbody2D* selfBody = self->rigidbody_;
    GameObject* second = selfBody && &selfBody->GetGameObject() != first ? &selfBody->GetGameObject() : nullptr;

    if (e.isTrigger) {
        if (!other) return;  // the trigger callbacks take the other collider by reference
        for (GameObject* target : {first, second}) {
            // Each send may destroy either side: check again before the next.
            if (!target || (target == second && (!e.self.IsValid() || !e.other.IsValid()))) return;
            switch (e.phase) {
                case ContactPhase::Enter:
                    target->SendTriggerEnter2D(*other);
                    break;
                case ContactPhase::Stay:
                    target->SendTriggerStay2D(*other);
                    break;
                case ContactPhase::Exit:
                    target->SendTriggerExit2D(*other);
                    break;
            }
        }
        return;
    }
    Collision2D c;
    c.collider_ = other;
    c.rigidbody_ = other ? other->rigidbody_ : nullptr;
    c.otherCollider_ = self;
    c.otherRigidbody_ = selfBody;
    c.contactCount_ = e.pointCount;
    if (e.detailPending) {
        c.lazy_ = &world_;
        c.serial_ = e.serial;
    } else {
        for (int i = 0; i < e.pointCount; ++i) c.contacts_[static_cast<std::size_t>(i)] = {e.points[i], e.normal};
        c.relativeVelocity_ = e.relativeVelocity;
    }
    bool hadOther = other != nullptr;
    for (GameObject* target : {first, second}) {
        if (!target) return;
        if (target == second) {
            if (!e.self.IsValid()) return;
            if (hadOther && !e.other.IsValid()) c.collider_ = nullptr, c.rigidbody_ = nullptr;
        }
        switch (e.phase) {
            case ContactPhase::Enter:
                target->SendCollisionEnter2D(c);
                break;
            case ContactPhase::Stay:
                target->SendCollisionStay2D(c);
                break;
            case ContactPhase::Exit:
                target->SendCollisionExit2D(c);
                break;
        }
    }
}

// ---- queries -------------------------------------------------------------------------------------------------

RaycastHit2D Physics2D::ToHit(const RaycastHit& hit) const {
    RaycastHit2D out;
    out.collider = reinterpret_cast<Collider2D*>(hit.shape.UserData());
    if (!out.collider) return out;
    out.rigidbody = out.collider->rigidbody_;
    out.transform = out.rigidbody ? &out.rigidbody->GetTransform() : &out.collider->GetTransform();
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    out.fraction = hit.fraction;
    return out;
}

std::vector<Collider2D*> Physics2D::ToColliders(const std::vector<PhysicsShape>& shapes) const {
    std::vector<Collider2D*> out;
    out.reserve(shapes.size());
    for (const PhysicsShape& s : shapes) {
        if (auto* c = reinterpret_cast<Collider2D*>(s.UserData())) out.push_back(c);
    }
    return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter) const {
    auto hit = world_.Raycast(origin, direction, distance, filter);
    return hit ? ToHit(*hit) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                QueryFilter filter) const {
    std::vector<RaycastHit2D> out;
    for (const RaycastHit& h : world_.RaycastAll(origin, direction, distance, filter)) {
        RaycastHit2D hit = ToHit(h);
        if (hit) out.push_back(hit);
    }
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapCircle(Vector2 center, float radius, QueryFilter filter) const {
    return ToColliders(world_.OverlapCircle(center, radius, filter));
}

std::vector<Collider2D*> Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                               QueryFilter filter) const {
    return ToColliders(world_.OverlapBox(center, size, angleDegrees, filter));
}

std::vector<Collider2D*> Physics2D::OverlapPoint(Vector2 point, QueryFilter filter) const {
    return ToColliders(world_.OverlapPoint(point, filter));
}

}  // namespace engine
