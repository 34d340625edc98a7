#pragma once
// NextPieceFrame: the small round frame the next-piece preview sits in, with
// its "NEXT" label on its left, drawn in world units around its transform.

#include <string>

#include "engine/render/Texture.hpp"
#include "engine/render/components/Renderer.hpp"

namespace engine {
class TextRenderer;
}

namespace vorel {

class NextPieceFrame final : public engine::Renderer {
public:
    // The label is drawn with text, the engine's, which outlives the frame.
    explicit NextPieceFrame(engine::TextRenderer& text) : text_(text) {}

    float Radius = 1.0f;  // world units, to the outer rim
    std::string Label = "NEXT";

    void Draw(engine::Renderer2D& renderer, const engine::OrthoCamera& view) override;

private:
    engine::TextRenderer& text_;
    engine::Texture label_;
    int labelPx_ = 0;  // the label's raster size; redrawn when the view's scale changes it
};

}  // namespace vorel
