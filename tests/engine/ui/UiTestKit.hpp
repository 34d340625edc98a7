#pragma once
// Shared by the UI tests: a scene world with one open scene and shorthands
// for placing UI objects.

#include <string>

#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"

namespace uitest {

using engine::Rect;
using engine::Vector2;
using engine::ui::Canvas;
using engine::ui::RectTransform;

class World {
public:
    World() : scene_(&world_.CreateScene("UiTest")) {}
    engine::SceneManager& Scenes() { return world_; }
    engine::Scene& Scene() { return *scene_; }

    // A root canvas on screen (pixels, y up).
    Canvas& MakeCanvas(const std::string& id, int sortOrder, Rect screen = {0, 0, 540, 960}) {
        Canvas& c = engine::ui::CreateCanvas(*scene_, id, sortOrder);
        c.SetScreenRect(screen);
        return c;
    }

private:
    engine::SceneManager world_;
    engine::Scene* scene_;
};

// A child rectangle: anchors, pivot, anchored position and size delta.
inline RectTransform& Place(engine::Transform& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                            Vector2 pivot, Vector2 pos, Vector2 size) {
    auto& go = engine::ui::CreateUiObject(name, parent);
    auto& rt = *go.GetComponent<RectTransform>();
    rt.SetAnchors(anchorMin, anchorMax);
    rt.SetPivot(pivot);
    rt.SetAnchoredPosition(pos);
    rt.SetSizeDelta(size);
    return rt;
}

// A centred rectangle of the given size at pos.
inline RectTransform& Box(engine::Transform& parent, const std::string& name, Vector2 pos, Vector2 size) {
    return Place(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

inline bool NearRect(Rect a, Rect b, float eps = 0.01f) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps && std::abs(a.width - b.width) < eps &&
           std::abs(a.height - b.height) < eps;
}

}  // namespace uitest
