#pragma once
// LevelHeaderText: a level's header text: pops in (to 1 in 0.15 s, out-back) and out (in-back), may
// stand on an anchor (see PopInTextPanel).

#include "gameplay/levels/BaseLevelPanel.hpp"
#include "ui/tutorials/PopInTextPanel.hpp"

namespace vorel {

class LevelHeaderText final : public PopInTextPanel<BaseLevelPanel> {};

}  // namespace vorel
