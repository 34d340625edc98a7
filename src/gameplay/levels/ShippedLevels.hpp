#pragma once
// ShippedLevels: the level content the game ships. One pool set holding the Classic level (a
// template level whose object carries its handler and its level layer, with no header text), no fallback set:
// the built-in "activeGameSetup" ("default") is no level-set JSON, so every launch plays the pool.

#include "gameplay/levels/LevelService.hpp"

namespace engine {
class SceneManager;
}

namespace vorel {

class ShippedLevels {
public:
    static constexpr const char* kPoolSetId = "pool";
    static constexpr const char* kClassicLevelId = "Classic";
    static constexpr const char* kClassicLevelTemplate = "ClassicLevel";

    // The level templates, once per scene world.
    static void RegisterTemplates(engine::SceneManager& scenes);
    static LevelService::Settings Settings();
};

}  // namespace vorel
