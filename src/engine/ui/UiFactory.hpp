#pragma once
// Shorthands for building UI trees in code (templates, tests).

#include <string>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Text;

// A root object with a RectTransform and a Canvas.
Canvas& CreateCanvas(Scene& scene, std::string identifier, int sortOrder = 0);
// A child of parent (in parent's scene) with a RectTransform.
GameObject& CreateUiObject(std::string name, Transform& parent);
// A child of parent placed by its centre relative to the parent's top centre (canvas units, y up).
GameObject& CreateFromTop(std::string name, Transform& parent, Vector2 fromTop, Vector2 size);
// A bold label made by CreateFromTop that overflows horizontally and takes no hits; an outline
// wider than 0 is drawn in outlineColor.
Text& CreateLabel(std::string name, Transform& parent, Vector2 fromTop, Vector2 size, int fontSize, Color color,
                  float outline, Color outlineColor);

}  // namespace engine::ui
