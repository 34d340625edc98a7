/*
 * Supplies the built-in level in two halves: a scene template, and settings whose pool set holds a
 * level naming that template. The template name is the only link between them, so
 * RegisterTemplates has to run on a scene manager before the level is loaded through it.
 */
#include "gameplay/levels/ShippedLevels.hpp"

#include <memory>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/levels/LevelPanelTemplates.hpp"
#include "gameplay/levels/PrefabLevel.hpp"
#include "gameplay/levels/PrefabLevelHandler.hpp"

namespace vorel {

void ShippedLevels::RegisterTemplates(engine::SceneManager& scenes) {
    // Makes a repeated call for the same scene manager harmless.
    if (scenes.HasTemplate(kClassicLevelTemplate)) return;
    scenes.RegisterTemplate(kClassicLevelTemplate,
                            [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& level = scene.CreateGameObject(kClassicLevelTemplate, parent);
                                level.AddComponent<PrefabLevelHandler>();
                                // Its header texts stay empty, so the layer shows nothing over the board.
                                LevelPanelTemplates::AddLevelCanvas(level);
                                return level;
                            });
}

LevelService::Settings ShippedLevels::Settings() {
    auto classic = std::make_shared<PrefabLevel>();
    // This is the id a level-set JSON has to list to pick this level from the pool.
    classic->SetID(kClassicLevelId);
    classic->levelTemplate = kClassicLevelTemplate;
    auto pool = std::make_shared<LevelSet>();
    pool->SetID(kPoolSetId);
    pool->AddLevel(classic);
    auto setup = std::make_shared<LevelSetup>();
    // With no fallback set given, LevelSetup::Set ends at this pool whenever the JSON yields no
    // levels.
    setup->poolSet = pool;
    LevelService::Settings settings;
    settings.levelSetup = setup;
    return settings;
}

}  // namespace vorel
