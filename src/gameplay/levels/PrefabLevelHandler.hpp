#pragma once
// PrefabLevelHandler: the handler a level template carries; the sequence and its log lines only.

#include "gameplay/levels/LevelHandlerBase.hpp"
#include "gameplay/levels/PrefabLevel.hpp"

namespace vorel {

class PrefabLevelHandler final : public LoggingLevelHandler<PrefabLevel> {};

}  // namespace vorel
