#pragma once
// SceneLevelHandler: the handler a level scene holds; the sequence and its log lines only.

#include "gameplay/levels/LevelHandlerBase.hpp"
#include "gameplay/levels/SceneLevel.hpp"

namespace vorel {

class SceneLevelHandler final : public LoggingLevelHandler<SceneLevel> {};

}  // namespace vorel
