#pragma once
// LuckySpinPiece: one slice of the lucky wheel: a radially filled image (its wedge, from the
// top clockwise) and the reward's label along the middle of the wedge.

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace vorel {

class TextController;

class LuckySpinPiece final : public engine::Component {
public:
    static constexpr const char* kTemplateName = "Popups/LuckySpinPiece";

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> image;
    engine::Ref<TextController> text;
    // Turned to the middle of the wedge; the label sits on it.
    engine::Ref<engine::ui::RectTransform> labelArm;

    engine::ui::Image* CurrentImage() const { return image.Get(); }
    TextController* Text() const { return text.Get(); }

    // The wedge covers fillAmount of the circle; the label turns to its middle.
    void SetFillAmount(float fillAmount);
};

}  // namespace vorel
