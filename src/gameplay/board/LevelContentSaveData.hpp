#pragma once
// LevelContentSaveData: the stored board (pieces by type and position, and the
// classic score), as the JSON record the save service keeps.

#include <vector>

#include "engine/core/Math.hpp"
#include "engine/json/Json.hpp"

namespace vorel {

struct SerializableVector3 {
    float X = 0, Y = 0, Z = 0;
    engine::Vector3 ToVector3() const { return {X, Y, Z}; }
};
ENGINE_JSON_RECORD(SerializableVector3, X, Y, Z)

// One stored piece: Item1 its type index, Item2 its world position.
struct GamePieceSavePair {
    int Item1 = 0;
    SerializableVector3 Item2;
};
ENGINE_JSON_RECORD(GamePieceSavePair, Item1, Item2)

struct LevelContentSaveData {
    std::vector<GamePieceSavePair> GamePieceSaveData;
    int Score = 0;
    static LevelContentSaveData GetDefault() { return {}; }
};
ENGINE_JSON_RECORD(LevelContentSaveData, GamePieceSaveData, Score)

}  // namespace vorel
