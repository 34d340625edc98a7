/*
 * Fills the shared GameDataSO from the settings texts, then binds it and the four catalogues as
 * existing instances. The installer keeps references only, so whatever resolves these types from
 * the container works on the caller's own objects.
 */
#include "gameplay/data/GameSOInstaller.hpp"

#include "engine/di/Container.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"

namespace vorel {

GameSOInstaller::GameSOInstaller(const VorelFrameworkSettings& settings, GameDataSO& gameData,
                                 SpriteDatabase& spriteDatabase, ParticleDatabase& particleDatabase,
                                 PowerUpDatabase& powerUpDatabase, PvpDatabase& pvpDatabase)
    : settings_(settings),
      gameData_(gameData),
      spriteDatabase_(spriteDatabase),
      particleDatabase_(particleDatabase),
      powerUpDatabase_(powerUpDatabase),
      pvpDatabase_(pvpDatabase) {}

void GameSOInstaller::ParseSettings(const VorelFrameworkSettings& s, GameDataSO& data) {
    // Cleared on each parse, so the game flow has to initialise again after a new install.
    data.IsGameInitializedBefore = false;
    // The accessors create their holders on demand, so a newly constructed GameDataSO can be
    // passed in; a second parse goes into the same holders.
    data.RigidbodySettings().ParseJson(s.RigidbodySettingJson);
    data.GetThemeSettings().ParseJson(s.themeSettings);
    data.ShakeSettings().ParseJson(s.ShakeSettingsJson);
    data.GameSettings().ParseJson(s.GameSettingsJson);
    data.GetJointSettings().ParseJson(s.jointSettingsJson);
    data.PvpSettings().ParseJson(s.PvpSettingsJson);
    data.SpecialSettings().ParseJson(s.SpecialSettingsJson);
    data.ExperienceSettings().ParseJson(s.ExperienceSettingsJson);
    data.HeadStartSettings().ParseJson(s.HeadStartSettingsJson);
}

void GameSOInstaller::InstallBindings(engine::di::Container& container) {
    // Parsing comes before the bindings, so that nothing can resolve GameDataSO from this
    // container while its settings are still unread.
    ParseSettings(settings_, gameData_);
    container.Bind<GameDataSO>().FromInstance(gameData_);
    container.Bind<SpriteDatabase>().FromInstance(spriteDatabase_);
    container.Bind<ParticleDatabase>().FromInstance(particleDatabase_);
    container.Bind<PowerUpDatabase>().FromInstance(powerUpDatabase_);
    container.Bind<PvpDatabase>().FromInstance(pvpDatabase_);
}

}  // namespace vorel
