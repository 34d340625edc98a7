#pragma once
// The root canvas of a canvas: the topmost canvas on it or above it.

#include "engine/scene/Transform.hpp"
#include "engine/ui/Canvas.hpp"

namespace vorel::detail {

inline const engine::ui::Canvas& RootCanvasOf(const engine::ui::Canvas& canvas) {
    const engine::ui::Canvas* root = &canvas;
    for (const engine::Transform* t = canvas.GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (const auto* c = t->GetGameObject().GetComponent<engine::ui::Canvas>()) root = c;
    }
    return *root;
}

}  // namespace vorel::detail
