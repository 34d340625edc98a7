#include "engine/physics/Collision2D.hpp"

#include "engine/physics/Collider2D.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

GameObject* Collision2D::GetGameObject() const {
    return collider_ ? &collider_->GetGameObject() : nullptr;
}

Transform* Collision2D::GetTransform() const {
    return collider_ ? &collider_->GetTransform() : nullptr;
}

}  // namespace engine
