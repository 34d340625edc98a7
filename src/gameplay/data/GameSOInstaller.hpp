#pragma once
// GameSOInstaller: parses the nine settings texts into GameDataSO and binds the
// game data assets. Installed in the main scene's scope (its DataService takes
// GameDataSO); the game scene resolves the same instances through its parent.

#include "engine/di/Installer.hpp"

namespace vorel {

class GameDataSO;
struct SpriteDatabase;
struct ParticleDatabase;
struct PowerUpDatabase;
struct PvpDatabase;
struct VorelFrameworkSettings;

class GameSOInstaller final : public engine::di::Installer {
public:
    // Every asset must outlive the container it is bound in.
    GameSOInstaller(const VorelFrameworkSettings& settings, GameDataSO& gameData, SpriteDatabase& spriteDatabase,
                    ParticleDatabase& particleDatabase, PowerUpDatabase& powerUpDatabase, PvpDatabase& pvpDatabase);

    void InstallBindings(engine::di::Container& container) override;

    // Steps 1 and 2 alone: clears IsGameInitializedBefore and parses the texts
    // (Rigidbody, Theme, Shake, Game, Joint, Pvp, Special, Experience, HeadStart).
    static void ParseSettings(const VorelFrameworkSettings& settings, GameDataSO& gameData);

private:
    const VorelFrameworkSettings& settings_;
    GameDataSO& gameData_;
    SpriteDatabase& spriteDatabase_;
    ParticleDatabase& particleDatabase_;
    PowerUpDatabase& powerUpDatabase_;
    PvpDatabase& pvpDatabase_;
};

}  // namespace vorel
