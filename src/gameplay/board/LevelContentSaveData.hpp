#pragma once
// LevelContentSaveData: the stored board (pieces by type and position, and the
// classic score), as the JSON record the save service keeps, and its reader
// that takes a stored text piece by piece.

#include <string>
#include <string_view>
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

// What a stored board's text gives when read piece by piece, so that one bad
// value costs its own piece (or the score) and never the rest of the board.
struct LevelContentRead {
    // False when the text is no board record at all (not JSON, not an object,
    // a piece list that is no list); Record is then the empty board.
    bool Readable = false;
    // The pieces whose type and position read, in stored order; the score, or 0
    // when it does not read as a whole number of at least 0.
    LevelContentSaveData Record;
    // One line for each piece skipped and for a score that did not read.
    std::vector<std::string> Problems;
};

// Reads the stored text of a board. A piece is skipped when it has no whole
// number for its type or no finite X and Y for its position (Z is not read: the
// board is flat). Never throws.
LevelContentRead ReadLevelContent(std::string_view text);

}  // namespace vorel
