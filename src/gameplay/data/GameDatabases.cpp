#include "gameplay/data/GameDatabases.hpp"

#include <stdexcept>

namespace vorel {

engine::IconKind SpriteDatabase::GetObstacleSprite(ObstacleType type) {
    switch (type) {
        case ObstacleType::Crate:
            return engine::IconKind::Crate;
        case ObstacleType::Lock:
            return engine::IconKind::Lock;
        case ObstacleType::Seesaw:
            return engine::IconKind::Arrow;
        case ObstacleType::Bomb:
            return engine::IconKind::Bomb;
        case ObstacleType::Worm:
            return engine::IconKind::Heart;
        case ObstacleType::Clock:
            return engine::IconKind::Clock;
    }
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

}  // namespace vorel
