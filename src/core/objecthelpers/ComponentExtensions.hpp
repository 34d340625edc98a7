#pragma once
// ComponentExtensions: world positions expressed against a canvas.

#include "engine/core/Math.hpp"

namespace engine {
class Camera;
}
namespace engine::ui {
class Canvas;
}

namespace vorel {

class ComponentExtensions {
public:
    // The viewport point of worldPosition through camera (the main camera when none is given) spread over the
    // canvas's size, relative to the canvas centre: (p.x * w - w / 2, p.y * h - h / 2). Zero when there is no
    // camera at all.
    static engine::Vector2 WorldToCanvas(const engine::ui::Canvas& canvas, engine::Vector3 worldPosition,
                                         const engine::Camera* camera = nullptr);
    // The same on the canvas's root canvas.
    static engine::Vector2 WorldToRootCanvas(const engine::ui::Canvas& canvas, engine::Vector3 worldPosition,
                                             const engine::Camera* camera = nullptr);
};

}  // namespace vorel
