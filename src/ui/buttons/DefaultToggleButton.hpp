#pragma once
// DefaultToggleButton: a plain two-state button; templates listen to its on and off events.

#include "ui/buttons/BaseToggleButton.hpp"

namespace vorel {

// A concrete BaseToggleButton with nothing added.
class DefaultToggleButton final : public BaseToggleButton {};

}  // namespace vorel
