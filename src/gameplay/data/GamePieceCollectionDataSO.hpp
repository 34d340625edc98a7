#pragma once
// GamePieceCollectionDataSO: one theme's piece templates, by template name.

#include <string>
#include <vector>

#include "gameplay/contracts/GameEnums.hpp"

namespace vorel {

// The templates of one theme; an empty name is an empty slot.
struct GamePieceCollectionDataSO {
    GamePieceCollectionType CollectionType = GamePieceCollectionType::Emoji;
    std::string RainbowGamePiecePrefab;
    std::string LockGamePiecePrefab;
    std::string ObstacleGamePiecePrefab;  // the crate
    std::string SeesawGamePiecePrefab;
    std::string ClockGamePiecePrefab;
    std::string LockedPrefab;
    // The normal pieces, smallest first; a piece's type index is its place here.
    std::vector<std::string> GamePiecePrefabs;
};

}  // namespace vorel
