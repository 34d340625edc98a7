#pragma once
// TextOutlineCreator: the one way the game makes outlined labels. Each text becomes an outline
// pair: a copy of it drawn with the outline (named after it with " - Outline") in its place,
// and the text itself moved under the copy, over the same rectangle. A TextController on the
// copy then finds the pair in the order it expects: the outline first, the label second.

#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {
class Transform;
}
namespace engine::ui {
class Text;
}

namespace vorel {

class TextController;

// What the outline copy is drawn with: the engine's text outline, in canvas units.
struct TextOutlineMaterial {
    float width = 0.0f;
    engine::Color color = engine::Color::Black();
};

// An authoring action run on a template (a component so a template can carry it).
class TextOutlineCreator final : public engine::Component {
public:
    static constexpr std::string_view kOutlineSuffix = " - Outline";

    // Makes every text on this object and below, in hierarchy order, into an outline pair.
    void CreateTextOutlines(const TextOutlineMaterial& outlineMat);
    // One text into its pair; the copy, which is the pair's root.
    static engine::ui::Text& CreateTextOutline(engine::ui::Text& source, const TextOutlineMaterial& outlineMat);

    // The game's label: a bold one-line text placed from the parent's top centre (canvas units),
    // made into an outline pair when the outline is wider than 0. Written through the controller
    // on its root.
    static TextController& CreateLabel(std::string name, engine::Transform& parent, engine::Vector2 fromTop,
                                       engine::Vector2 size, int fontSize, engine::Color color,
                                       const TextOutlineMaterial& outline);
};

}  // namespace vorel
