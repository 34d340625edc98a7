#pragma once
// CameraBrain: on a camera, moves it to the leading virtual camera each frame,
// with that camera's shake added; without one it leaves the camera alone.

#include "engine/scene/Component.hpp"

namespace vorel {

class VirtualCamera;

class CameraBrain final : public engine::Component {
public:
    // The virtual camera the brain follows now, or null.
    VirtualCamera* ActiveVirtualCamera() const;

protected:
    // After every Update, so the noise of this frame has moved.
    void LateUpdate() override;
};

}  // namespace vorel
