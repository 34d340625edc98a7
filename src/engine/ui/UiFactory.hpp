#pragma once
// Shorthands for building UI trees in code (templates, tests).

#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;

// A root object with a RectTransform and a Canvas.
Canvas& CreateCanvas(Scene& scene, std::string identifier, int sortOrder = 0);
// A child of parent (in parent's scene) with a RectTransform.
GameObject& CreateUiObject(std::string name, Transform& parent);

}  // namespace engine::ui
