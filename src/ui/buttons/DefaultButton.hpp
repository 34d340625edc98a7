#pragma once
// DefaultButton: a plain button; templates attach its actions to its click event.

#include "ui/buttons/BaseButton.hpp"

namespace vorel {

// A concrete BaseButton with nothing added.
class DefaultButton : public BaseButton {};

}  // namespace vorel
