/*
 * Reaches the other side's object through its collider, null when that is gone, and fetches a
 * stay's details from the world on first read.
 */
#include "engine/physics/components/Collision2D.hpp"

#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

GameObject* Collision2D::GetGameObject() const {
    return collider_ ? &collider_->GetGameObject() : nullptr;
}

Transform* Collision2D::GetTransform() const {
    return collider_ ? &collider_->GetTransform() : nullptr;
}

void Collision2D::Resolve() const {
    const PhysicsWorld* world = lazy_;
    // Cleared first, so a refused request is not repeated and the stored values stay.
    lazy_ = nullptr;
    ContactEvent detail;
    if (!world->FillCurrentContact(serial_, detail)) return;
    for (int i = 0; i < detail.pointCount; ++i)
        contacts_[static_cast<std::size_t>(i)] = {detail.points[i], detail.normal};
    relativeVelocity_ = detail.relativeVelocity;
}

}  // namespace engine
