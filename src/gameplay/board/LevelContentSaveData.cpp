/*
 * Turns the stored text of a board into a record that holds only values that passed their checks.
 * The text is parsed once, and an early return leaves Readable false with an empty record. Past
 * those returns, each bad value is dropped by itself and adds a line to Problems, so the pieces
 * and the score around it are kept.
 */
#include "gameplay/board/LevelContentSaveData.hpp"

#include <cmath>

namespace vorel {

namespace {

using engine::json::Value;

// The pointer leads into object, so it lasts only as long as the parsed tree does. Null stands
// both for a missing member and for a value that is no object, so callers need no check of their
// own first.
const Value* Member(const Value& object, const char* name) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool ReadPosition(const Value* at, SerializableVector3& out) {
    const Value* x = at ? Member(*at, "X") : nullptr;
    const Value* y = at ? Member(*at, "Y") : nullptr;
    // The texts "NaN" and "Infinity" read as floats, but no piece can stand there.
    return x && y && engine::json::Read(*x, out.X) && engine::json::Read(*y, out.Y) && std::isfinite(out.X) &&
           std::isfinite(out.Y);
}

}  // namespace

LevelContentRead ReadLevelContent(std::string_view text) {
    LevelContentRead read;
    const Value root = engine::json::Parse<Value>(text);
    if (root.is_discarded() || !root.is_object()) return read;
    const Value* pieces = Member(root, "GamePieceSaveData");
    // A record without a piece list is still a board, with no pieces; only a member of another
    // kind ends the read here.
    if (pieces && !pieces->is_array()) return read;
    read.Readable = true;

    if (pieces) {
        for (std::size_t i = 0; i < pieces->size(); ++i) {
            const Value& item = (*pieces)[i];
            GamePieceSavePair pair;
            const Value* type = Member(item, "Item1");
            const char* problem = nullptr;
            if (!type || !engine::json::Read(*type, pair.Item1)) {
                problem = "has no type that reads";
            } else if (!ReadPosition(Member(item, "Item2"), pair.Item2)) {
                problem = "has no position that reads";
            }
            if (problem) {
                read.Problems.push_back("stored piece " + std::to_string(i) + " " + problem + "; skipped");
                continue;
            }
            read.Record.GamePieceSaveData.push_back(pair);
        }
    }
    if (const Value* score = Member(root, "Score")) {
        // Merges only ever add points: a score below 0 was never saved by the game.
        int value = 0;
        if (engine::json::Read(*score, value) && value >= 0) {
            read.Record.Score = value;
        } else {
            read.Problems.emplace_back("stored score does not read; the score starts at 0");
        }
    }
    return read;
}

}  // namespace vorel
