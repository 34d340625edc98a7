#include "core/settings/VorelSettings.hpp"

namespace vorel {

std::shared_ptr<const VorelSettings> Vorel::settings_;

VorelSettings VorelSettings::Resource() {
    VorelSettings settings;
    SceneService::Settings& scenes = settings.sceneServiceSettings;
    scenes.VorelMainScene.m_ScenePath = "Scenes/VorelMainScene";
    scenes.MainScene = scenes.VorelMainScene;
    scenes.PermanentScenes = {scenes.VorelMainScene};
    scenes.GameScene.m_ScenePath = "Scenes/GameScene";
    // No meta scene yet: loading it loads nothing (and clears slot 1).

    // The wheel, clockwise from the top. It grants nothing yet: the names are what it shows.
    LuckySpinSetting& wheel = settings.luckySpinServiceSettings.spinSetting;
    wheel.piecePrefab = "Popups/LuckySpinPiece";
    for (const char* reward :
         {"50 COINS", "BOMB", "100 COINS", "SHAKE", "250 COINS", "UPGRADE", "500 COINS", "RAINBOW"}) {
        wheel.listData.push_back({reward});
    }
    return settings;
}

std::shared_ptr<const VorelSettings> Vorel::Settings() {
    if (!settings_) settings_ = std::make_shared<const VorelSettings>(VorelSettings::Resource());
    return settings_;
}

}  // namespace vorel
