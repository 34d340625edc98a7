/*
 * Reaches the scene through the collider, giving null without one, and fills contact details on
 * request.
 */
#include "engine/physics/Collision2D.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/physics/Physics2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

GameObject* Collision2D::GetGameObject() const {
    return collider_ ? &collider_->GetGameObject() : nullptr;
}

Transform* Collision2D::GetTransform() const {
    return collider_ ? &collider_->GetTransform() : nullptr;
}

// Needs lazy_ set; it is cleared before the fill, so each request is served once.
void Collision2D::Resolve() const {
    const Physics2D* physics = lazy_;
    lazy_ = nullptr;
    physics->FillContacts(*this);
}

}  // namespace engine
