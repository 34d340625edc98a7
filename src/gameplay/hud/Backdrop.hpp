#pragma once
// Backdrop: the warm scenery behind the box: an apricot-to-cream gradient over
// the camera's whole view with a few soft light spots. Drawn first.

#include "engine/render/components/Renderer.hpp"

namespace vorel {

class Backdrop final : public engine::Renderer {
public:
    void Draw(engine::Renderer2D& renderer, const engine::OrthoCamera& view) override;
};

}  // namespace vorel
