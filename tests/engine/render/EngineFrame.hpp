#pragma once
// One frame drawn as the engine draws it (cameras, then the UI), read back and written to a PNG.
// Asking for a shot makes a headless renderer draw this one frame only.

#include <string>

#include "engine/render/PixelProbe.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/UiRenderer.hpp"

namespace render_test {

// Null when the frame could not begin.
inline SurfacePtr DrawEngineFrame(engine::Engine& e, const std::string& pngPath) {
    e.Renderer().RequestScreenshot(pngPath);
    if (!e.Renderer().BeginFrame(engine::Color::Black())) return SurfacePtr(nullptr, SDL_FreeSurface);
    engine::RenderPass::DrawCameras(e.Renderer(), e.Renderer().Letterbox());
    e.Ui().Draw(e.Renderer());
    auto shot = e.Renderer().ReadPixels();
    e.Renderer().EndFrame();
    return shot;
}

}  // namespace render_test
