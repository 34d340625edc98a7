/*
 * Builds UI objects in layers: CreateLabel calls CreateFromTop, which calls CreateUiObject, so
 * each step adds only its own components and settings.
 */
#include "engine/ui/UiFactory.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"

namespace engine::ui {

Canvas& CreateCanvas(Scene& scene, std::string identifier, int sortOrder) {
    // The identifier is copied here because it is moved into the canvas below.
    GameObject& go = scene.CreateGameObject(identifier);
    go.AddComponent<RectTransform>();
    Canvas& canvas = go.AddComponent<Canvas>();
    canvas.SetIdentifier(std::move(identifier));
    canvas.SetSortOrder(sortOrder);
    canvas.ApplyScreen();
    return canvas;
}

GameObject& CreateUiObject(std::string name, Transform& parent) {
    GameObject& go = parent.GetGameObject().GetScene().CreateGameObject(std::move(name), &parent);
    go.AddComponent<RectTransform>();
    return go;
}

GameObject& CreateFromTop(std::string name, Transform& parent, Vector2 fromTop, Vector2 size) {
    GameObject& go = CreateUiObject(std::move(name), parent);
    auto& rt = *go.GetComponent<RectTransform>();
    // Both anchors sit on the parent's top centre, so the size delta is the full size and a
    // fromTop of {0, -100} puts the centre 100 units below the top edge.
    rt.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(fromTop);
    rt.SetSizeDelta(size);
    return go;
}

Text& CreateLabel(std::string name, Transform& parent, Vector2 fromTop, Vector2 size, int fontSize, Color color,
                  float outline, Color outlineColor) {
    auto& text = CreateFromTop(std::move(name), parent, fromTop, size).AddComponent<Text>();
    text.SetFontSize(fontSize);
    text.SetBold(true);
    text.SetColor(color);
    text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text.SetRaycastTarget(false);
    // With an outline of 0 or less the label keeps Text's defaults, and outlineColor is ignored.
    if (outline > 0) {
        text.SetOutlineWidth(outline);
        text.SetOutlineColor(outlineColor);
    }
    return text;
}

}  // namespace engine::ui
