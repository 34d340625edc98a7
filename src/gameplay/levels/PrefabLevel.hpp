#pragma once
// PrefabLevel: a level made from a template (which carries its handler) under the level container,
// through the game scene's container, so its components receive that scene's services.

#include <string>

#include "gameplay/levels/LevelBase.hpp"

namespace vorel {

class PrefabLevel : public LevelBase {
public:
    std::string levelTemplate;

    engine::Task<bool> LoadLevel(Progress progress) override;
    engine::Task<bool> UnloadLevel() override;
};

}  // namespace vorel
