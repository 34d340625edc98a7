/*
 * Turns the active cameras and renderers into draw calls: cameras are walked by ascending depth,
 * and for each one Collect filters and sorts the renderers that are then drawn with that camera's
 * view. The order is worked out anew for each camera, so changes to layers, orders or masks need
 * no notification.
 */
#include "engine/render/components/RenderPass.hpp"

#include <algorithm>

#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/Renderer.hpp"
#include "engine/render/components/SortingLayers.hpp"
#include "engine/scene/GameObject.hpp"

namespace engine {

Color RenderPass::ClearColor() {
    for (Camera* camera : Camera::AllCameras()) {
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) return camera->BackgroundColor();
    }
    return Color::Black();
}

std::vector<Renderer*> RenderPass::Collect(const Camera& camera) {
    struct Keyed {
        int layerOrder;
        int order;
        std::uint64_t serial;
        Renderer* renderer;
    };
    std::vector<Keyed> keyed;
    const std::uint32_t mask = camera.CullingMask();
    for (Renderer* r : Renderer::ActiveAndEnabled()) {
        // Bit test on the object's layer: a mask of 5 (binary 101) passes layers 0 and 2 and skips
        // layer 1.
        if ((mask & (1u << r->GetGameObject().Layer())) == 0) continue;
        // Sort keys are read once here, so the comparisons below need no table lookups.
        keyed.push_back({SortingLayers::Order(r->SortingLayerId()), r->SortingOrder(), r->CreationSerial(), r});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layerOrder != b.layerOrder) return a.layerOrder < b.layerOrder;
        if (a.order != b.order) return a.order < b.order;
        // Serials are unique, so overlapping renderers with equal orders do not swap places
        // between frames.
        return a.serial < b.serial;
    });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.renderer);
    return out;
}

void RenderPass::DrawCameras(Renderer2D& renderer, Rect screenArea) {
    if (!renderer.IsDrawing()) return;
    for (Camera* camera : Camera::AllCameras()) {
        const OrthoCamera view = camera->View(screenArea);
        const Rect pixels = view.PixelRect();
        if (pixels.width <= 0 || pixels.height <= 0) continue;
        // Keeps this camera's drawing inside its own rect; each push needs the pop at the end of
        // the loop body.
        renderer.PushClip(pixels);
        if (camera->ClearFlags() == CameraClearFlags::SolidColor) {
            renderer.FillRect(pixels, camera->BackgroundColor().WithAlpha(1));
        }
        for (Renderer* r : Collect(*camera)) r->Draw(renderer, view);
        renderer.PopClip();
    }
}

}  // namespace engine
