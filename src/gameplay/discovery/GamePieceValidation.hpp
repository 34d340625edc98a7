#pragma once
// GamePieceValidation: the stored record of whether the player has made one piece size of one theme.

#include "engine/json/Json.hpp"

namespace vorel {

// Stored per theme and size under NewFruitSaveValidator's discovery key.
struct GamePieceValidation {
    bool hasFound = false;

    static GamePieceValidation GetDefault() { return {false}; }
};
ENGINE_JSON_RECORD(GamePieceValidation, hasFound)

}  // namespace vorel
