#pragma once
// GameDataSO: the game's static data (piece collections per theme, template
// names, catalogues) and its tuning, parsed from the framework settings' JSON
// texts. One instance, shared by every scope that binds it.

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/PhysicsShape.hpp"
#include "gameplay/data/GamePieceCollectionDataSO.hpp"
#include "gameplay/data/SettingsHolder.hpp"

namespace engine {
class Random;
}

namespace vorel {

// Game data asset: collections, materials and the nine settings holders.
class GameDataSO {
public:
    GameDataSO() = default;
    GameDataSO(const GameDataSO&) = delete;
    GameDataSO& operator=(const GameDataSO&) = delete;

    // False after each run of GameSOInstaller; the game flow sets it once it has initialised.
    bool IsGameInitializedBefore = false;
    // One entry per theme.
    std::vector<GamePieceCollectionDataSO> GamePieceCollection;
    // Surface of soft-body pieces; the board sets its bounciness at deployment.
    engine::PhysicsMaterial SoftBodyGamePieceMaterial{0.5f, 0.1f};
    // Template of the floating score text.
    std::string feedbackScoreTextPrefab;

    // The settings holders, each made on first access.
    vorel::RigidbodySettings& RigidbodySettings();
    vorel::ThemeSettings& GetThemeSettings();
    vorel::ShakeSettings& ShakeSettings();
    vorel::GameSettings& GameSettings();
    vorel::JointSettings& GetJointSettings();
    vorel::PvpSettings& PvpSettings();
    vorel::SpecialSettings& SpecialSettings();
    vorel::ExperienceSettings& ExperienceSettings();
    vorel::HeadStartSettings& HeadStartSettings();

    // The normal piece templates of a collection, smallest first; nullptr (and
    // "Game Piece Collection not found!" logged) when no collection has that type.
    const std::vector<std::string>* GetGamePiecePrefabList(GamePieceCollectionType type) const;
    // One template: the special indices map to the special templates, others
    // index the normal list. Empty (logged) for a missing collection or slot. An
    // index outside the list is a caller error (std::out_of_range).
    std::string GetGamePiecePrefab(int typeIndex, GamePieceCollectionType type) const;
    // The template of the theme in play (GetThemeSettings().themeData.collectionType).
    std::string GetGamePiecePrefab(int typeIndex);
    // The number of normal pieces of the theme in play; 0 without its collection.
    int GetPieceCount();

    // A weighted random normal type from GameSettings().Data().Probabilities,
    // drawn from `random` (the engine's global generator when omitted).
    int GetRandomTypeIndex();
    int GetRandomTypeIndex(engine::Random& random);

    void SetDefaultJson() {}

private:
    const GamePieceCollectionDataSO* FindCollection(GamePieceCollectionType type) const;

    std::unique_ptr<vorel::RigidbodySettings> rigidbody_;
    std::unique_ptr<vorel::ThemeSettings> theme_;
    std::unique_ptr<vorel::ShakeSettings> shake_;
    std::unique_ptr<vorel::GameSettings> game_;
    std::unique_ptr<vorel::JointSettings> joint_;
    std::unique_ptr<vorel::PvpSettings> pvp_;
    std::unique_ptr<vorel::SpecialSettings> special_;
    std::unique_ptr<vorel::ExperienceSettings> experience_;
    std::unique_ptr<vorel::HeadStartSettings> headStart_;
};

}  // namespace vorel
