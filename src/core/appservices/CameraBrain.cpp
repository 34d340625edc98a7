/*
 * Copies the live virtual camera's position, plus its noise offset, onto this object's transform
 * each late update.
 */
#include "core/appservices/CameraBrain.hpp"

#include "core/appservices/CameraNoise.hpp"
#include "core/appservices/VirtualCamera.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return VirtualCamera::Live();
}

void CameraBrain::LateUpdate() {
    VirtualCamera* live = ActiveVirtualCamera();
    if (!live) return;
    engine::Vector3 position = live->GetTransform().Position();
    if (const CameraNoise* noise = live->Noise()) {
        const engine::Vector2 offset = noise->Offset();
        // Added to a local copy on x and y only, so the shake neither piles up nor changes depth.
        position.x += offset.x;
        position.y += offset.y;
    }
    GetTransform().SetPosition(position);
}

}  // namespace vorel
