#pragma once
// RenderPass: draws the scene into a frame that has been begun: for each
// active camera by depth, its background (unless it clears nothing), then the
// active renderers on layers it sees, sorted by (sorting layer order, order in
// layer, creation order). The UI draws over this afterwards.

#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

class Camera;
class Renderer;
class Renderer2D;

// The scene drawing of one frame.
class RenderPass {
public:
    // The colour to begin the frame with: the lowest clearing camera's
    // background, black when no camera clears.
    static Color ClearColor();
    // Draws every camera into the current frame; screenArea is the game area
    // in output pixels (the renderer's letterbox). Nothing when not drawing.
    static void DrawCameras(Renderer2D& renderer, Rect screenArea);
    // The renderers camera draws, in drawing order.
    static std::vector<Renderer*> Collect(const Camera& camera);
};

}  // namespace engine
