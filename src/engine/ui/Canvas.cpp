/*
 * Fits a root canvas to its screen rectangle and draws its tree. ApplyScreen turns the scale
 * factor into the size, position and scale of the RectTransform. Draw runs it first, then walks
 * the tree with a visitor that passes graphics and mask clips on to the renderer.
 */
#include "engine/ui/Canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/detail/UiWalk.hpp"

namespace engine::ui {

void Canvas::SetScreenRect(Rect screen) {
    screen_ = screen;
    ApplyScreen();
}

float Canvas::ScaleFactor() const {
    // An empty reference or screen has no usable ratio or logarithm; 1 also keeps ApplyScreen's
    // division valid.
    if (reference_.x <= 0 || reference_.y <= 0 || screen_.width <= 0 || screen_.height <= 0) return 1;
    // Blending in log space makes a match of 0.5 treat a doubled width and a halved height alike.
    float logW = std::log2(screen_.width / reference_.x), logH = std::log2(screen_.height / reference_.y);
    // With a 1080 x 1920 reference and a 2160 x 1920 screen the logs are 1 and 0: match 0 gives 2,
    // match 1 gives 1 and 0.5 about 1.41.
    return std::exp2(math::Lerp(logW, logH, match_));
}

bool Canvas::IsRootCanvas() const {
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        // Does not ask whether the canvas above is enabled.
        if (t->GetGameObject().GetComponent<Canvas>() != nullptr) return false;
    }
    return true;
}

RectTransform* Canvas::GetRectTransform() const {
    return GetComponent<RectTransform>();
}

void Canvas::ApplyScreen() {
    RectTransform* rt = GetRectTransform();
    if (rt == nullptr || !IsRootCanvas()) return;
    float s = ScaleFactor();
    // Size times scale gives back the screen size: 2160 x 3840 pixels at scale 2 make 1080 x 1920
    // units.
    Vector2 size{screen_.width / s, screen_.height / s};
    // This runs on every Draw, so size, position and scale are written only when they differ.
    if (!(rt->SizeDelta() == size)) rt->SetSizeDelta(size);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    if (!(rt->AnchoredPosition() == screen_.Center())) rt->SetAnchoredPosition(screen_.Center());
    Vector3 scale{s, s, 1};
    if (!(rt->LocalScale() == scale)) rt->SetLocalScale(scale);
}

namespace {

class DrawVisitor final : public detail::UiVisitor {
public:
    DrawVisitor(Renderer2D& renderer, TextRenderer& text) : renderer_(renderer), text_(text) {}
    void OnGraphic(Graphic& graphic, const detail::UiWalkState& state) override {
        if (state.alpha <= 0) return;
        // An empty clip means that the enclosing masks leave nothing to show.
        if (state.clipped && (state.clip.width <= 0 || state.clip.height <= 0)) return;
        graphic.Draw(UiDrawContext{renderer_, text_, state.alpha});
    }
    void OnPushMask(Rect screenRect) override { renderer_.PushClip(screenRect); }
    void OnPopMask() override { renderer_.PopClip(); }

private:
    Renderer2D& renderer_;
    TextRenderer& text_;
};

}  // namespace

void Canvas::Draw(Renderer2D& renderer, TextRenderer& text) {
    ApplyScreen();
    DrawVisitor visitor(renderer, text);
    detail::WalkCanvas(*this, visitor);
}

std::vector<Canvas*> Canvas::RootCanvases(const SceneManager& scenes) {
    std::vector<Canvas*> roots;
    for (Canvas* c : scenes.FindEnabledObjectsOfType<Canvas>()) {
        if (c->IsRootCanvas()) roots.push_back(c);
    }
    // A stable sort, so canvases of equal order keep the order in which they were found.
    std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->SortOrder() < b->SortOrder(); });
    return roots;
}

}  // namespace engine::ui
