/*
 * Fixed lookups from game enums and indices to the art that is drawn for them. They keep no state,
 * and a value without a picture either throws or, for piece themes, gives null.
 */
#include "gameplay/data/GameDatabases.hpp"

#include <stdexcept>

#include "core/art/FruitPieceTheme.hpp"

namespace vorel {

IconKind SpriteDatabase::GetObstacleSprite(ObstacleType type) {
    switch (type) {
        case ObstacleType::Crate:
            return IconKind::Crate;
        case ObstacleType::Lock:
            return IconKind::Lock;
        case ObstacleType::Seesaw:
            return IconKind::Arrow;
        case ObstacleType::Bomb:
            return IconKind::Bomb;
        case ObstacleType::Worm:
            return IconKind::Heart;
        case ObstacleType::Clock:
            return IconKind::Clock;
    }
    // The switch has no default, so a compiler can warn when a new obstacle type lacks an icon; a
    // value outside the cases falls through to this throw.
    throw std::out_of_range("type");
}

GamePieceCollectionType SpriteDatabase::GetThemeSpriteByIndex(int index) {
    switch (index) {
        case 0:
            return GamePieceCollectionType::Fruit;
        case 1:
            return GamePieceCollectionType::Pizza;
        case 2:
            return GamePieceCollectionType::Emoji;
        case 3:
            return GamePieceCollectionType::MilkyWay;
        default:
            throw std::out_of_range("index");
    }
}

const PieceTheme* SpriteDatabase::GetPieceTheme(GamePieceCollectionType type) {
    switch (type) {
        case GamePieceCollectionType::Fruit:
            return &FruitPieceTheme::Instance();
        // Callers must check for null before drawing: of the collections, just Fruit has a theme
        // here.
        default:
            return nullptr;
    }
}

engine::Color SpriteDatabase::GetFreezeMaterial() {
    return engine::Color::FromHex(0x9FD8FF);
}

}  // namespace vorel
