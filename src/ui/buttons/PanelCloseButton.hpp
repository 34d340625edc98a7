#pragma once
// PanelCloseButton: the close button of a panel; its panel listens to its click event.

#include "ui/buttons/DefaultButton.hpp"

namespace vorel {

// A DefaultButton that marks a panel's close control.
class PanelCloseButton final : public DefaultButton {};

}  // namespace vorel
