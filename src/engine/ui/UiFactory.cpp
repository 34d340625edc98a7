#include "engine/ui/UiFactory.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

Canvas& CreateCanvas(Scene& scene, std::string identifier, int sortOrder) {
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

}  // namespace engine::ui
