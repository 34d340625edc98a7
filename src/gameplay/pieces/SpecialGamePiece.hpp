#pragma once
// SpecialGamePiece: marks a special piece (rainbow, lock, obstacle); base of
// their components. A special piece keeps scale 1 whatever ScaleFactor says.

#include "engine/scene/Component.hpp"

namespace vorel {

class SpecialGamePiece : public engine::Component {};

}  // namespace vorel
