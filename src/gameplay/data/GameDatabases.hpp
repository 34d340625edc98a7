#pragma once
// The catalogue assets beside GameDataSO: sprites, particles, power-ups and the
// (empty) PvP catalogue. Art is procedural, so sprites are named by what the
// renderer draws; particles and effects are template names.

#include <string>

#include "core/art/ProceduralArt.hpp"
#include "engine/ui/Sprite.hpp"
#include "gameplay/contracts/GameEnums.hpp"

namespace vorel {

// The obstacle and theme pictures.
struct SpriteDatabase {
    // The icon drawn for an obstacle; throws std::out_of_range ("type") for another value.
    static IconKind GetObstacleSprite(ObstacleType type);
    // 0 fruit, 1 pizza, 2 emoji, 3 milky way; throws std::out_of_range ("index") otherwise.
    static GamePieceCollectionType GetThemeSpriteByIndex(int index);
    // How a collection's pieces are drawn; null for a collection that has no art yet.
    static const PieceTheme* GetPieceTheme(GamePieceCollectionType type);

    // The game's logo picture, drawn when the menus are registered.
    engine::ui::Sprite fruitIcon;
    // The look of a frozen (chained) piece: its picture multiplied by this icy tint.
    static engine::Color GetFreezeMaterial();
};

// The particle templates.
struct ParticleDatabase {
    std::string watermelonParticle;
    std::string popParticlePrefab;
    std::string mergeParticlePrefab;
    std::string explosionParticlePrefab;
};

// One power-up record of the catalogue.
struct PowerUpData {
    std::string Name;
    IconKind Sprite = IconKind::Star;
    std::string Placement;  // ad placement of its rewarded video
};

struct PowerUpDatabase {
    PowerUpData popPowerUpData;
    PowerUpData upgradePowerUpData;
    PowerUpData shakePowerUpData;
    PowerUpData rainbowPowerUpData;
    PowerUpData headStartPowerUpData;
};

// Bound so that PvP code can take it; it holds nothing.
struct PvpDatabase {};

}  // namespace vorel
