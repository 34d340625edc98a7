#pragma once
// The level service's signals, declared by the game scene's installer: a level started, and a
// level completed (fired before the run is won or lost).

#include <memory>

#include "engine/scene/Ref.hpp"
#include "gameplay/levels/ILevelHandler.hpp"
#include "gameplay/levels/LevelBase.hpp"

namespace vorel {

struct LevelStartedSignal {
    std::shared_ptr<LevelBase> Level;
    engine::Ref<ILevelHandler> LevelHandler;
};

struct LevelCompletedSignal {
    std::shared_ptr<LevelBase> Level;
    engine::Ref<ILevelHandler> LevelHandler;
};

}  // namespace vorel
