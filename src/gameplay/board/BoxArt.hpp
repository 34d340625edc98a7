#pragma once
// BoxArt: draws the box the pieces fall in: a wooden frame, a warm inside with
// soft stripes and a dashed fail line.

#include "engine/render/components/Renderer.hpp"

namespace vorel {

class BoxArt final : public engine::Renderer {
public:
    void Draw(engine::Renderer2D& renderer, const engine::OrthoCamera& view) override;
};

}  // namespace vorel
