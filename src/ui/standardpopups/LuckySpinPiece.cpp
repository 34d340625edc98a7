#include "ui/standardpopups/LuckySpinPiece.hpp"

#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

void LuckySpinPiece::SetFillAmount(float fillAmount) {
    if (engine::ui::Image* wedge = image.Get()) wedge->SetFillAmount(fillAmount);
    // Clockwise is a negative turn about z.
    if (engine::ui::RectTransform* arm = labelArm.Get()) arm->SetLocalRotationZ(-180.0f * fillAmount);
}

}  // namespace vorel
