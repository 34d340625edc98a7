#pragma once
// VirtualCamera: a point of view that takes the view over while it is enabled
// on an active object; of several, the one enabled last leads.

#include <vector>

#include "engine/scene/Component.hpp"

namespace vorel {

class CameraNoise;

class VirtualCamera final : public engine::Component {
public:
    ~VirtualCamera() override;

    // Its noise component, if it has one.
    CameraNoise* Noise() const;

    // The leading live virtual camera, or null.
    static VirtualCamera* Live();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vorel
