/*
 * Fits the root canvases to the screen and draws them, and gives out one current renderer through
 * a global pointer that the first instance claims and clears when it is destroyed.
 */
#include "engine/ui/UiRenderer.hpp"

#include "engine/render/Renderer2D.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine::ui {

namespace {
UiRenderer* gCurrent = nullptr;
}

UiRenderer::UiRenderer(SceneManager& scenes, TextRenderer& text) : scenes_(scenes), text_(text) {
    if (gCurrent == nullptr) gCurrent = this;
}

UiRenderer::~UiRenderer() {
    if (gCurrent == this) gCurrent = nullptr;
}

UiRenderer* UiRenderer::TryCurrent() {
    return gCurrent;
}

void UiRenderer::ApplyScreen(Rect screen) {
    for (Canvas* c : Canvas::RootCanvases(scenes_)) c->SetScreenRect(screen);
}

void UiRenderer::Draw(Renderer2D& renderer) {
    if (!renderer.IsDrawing()) return;
    Rect screen = renderer.Letterbox();
    for (Canvas* c : Canvas::RootCanvases(scenes_)) {
        // The rectangle is set again on each draw, so a changed letterbox takes effect in the same
        // frame.
        c->SetScreenRect(screen);
        c->Draw(renderer, text_);
    }
    renderer.Flush();
}

}  // namespace engine::ui
