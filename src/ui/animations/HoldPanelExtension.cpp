/*
 * Sets the default timing of the hold; the values 1 and 0 animate nothing.
 */
#include "ui/animations/HoldPanelExtension.hpp"

namespace vorel {

HoldPanelExtension::HoldPanelExtension()
    : TweenPanelExtension(
          {0, 0, 0.15f, 0.15f, engine::tween::Ease::Linear, engine::tween::Ease::Linear, 1.0f, 0.0f, false}) {}

}  // namespace vorel
