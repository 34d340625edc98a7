#pragma once
// TextController: the widget through which the game writes its labels: it
// sets the same text or font size on every text component on its object and
// below it, normally an outlined pair (the outline copy first, the label drawn
// over it second).

#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Text;
}

namespace vorel {

// Writes one text or size to a stack of text components.
class TextController final : public engine::Component {
public:
    void SetText(std::string text);
    // Font sizes are whole canvas units; the size is rounded.
    void SetSize(float size);
    // The first text component (the outline copy); null when there is none.
    engine::ui::Text* GetOutlineText();
    // The second (the label over the outline); null when there are fewer than two.
    engine::ui::Text* GetChildText();
    // The texts the controller writes to, after making sure the list is filled.
    const std::vector<engine::Ref<engine::ui::Text>>& Texts();

protected:
    // The list is rebuilt each time the component becomes active, so a template
    // rearranged while inactive is seen as it is now.
    void OnEnable() override;

private:
    // Fills an empty list from the active texts here and below, in hierarchy order.
    void Check();
    void Rebuild();

    std::vector<engine::Ref<engine::ui::Text>> texts_;
};

}  // namespace vorel
