// The board's save and restore across relaunches, records with bad values or
// too many pieces, unreadable records, and saves asked for while a merge is
// under way.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/Json.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::TempFolder;

using Piece = std::tuple<int, float, float>;  // type, x, y

// Flattens the record into tuples so that whole boards compare with ==, in stored order and with
// floats compared exactly. Z is left out.
std::vector<Piece> Pieces(const LevelContentSaveData& record) {
    std::vector<Piece> out;
    for (const auto& p : record.GamePieceSaveData) out.emplace_back(p.Item1, p.Item2.X, p.Item2.Y);
    return out;
}

// Reads the text in the store, not the running board, so it shows the state as of the last save.
// Text that doesn't parse fails the test and is printed.
LevelContentSaveData Stored(HeadlessGame& run) {
    LevelContentSaveData record;
    const std::string text = run.Resolve<IUserPrefs>().GetText(GameManager::ClassicSaveKey);
    EXPECT_TRUE(engine::json::TryFromJsonText(text, record)) << text;
    return record;
}

// The board's live pieces apart from the held one.
std::vector<GamePiece*> BoardPieces(HeadlessGame& run) {
    // A list of its own, in board order, so callers may destroy pieces while walking it without
    // disturbing the board's list. Empty slots and pieces no longer alive are passed over.
    std::vector<GamePiece*> out;
    for (const auto& p : run.Board().GamePieces) {
        if (p && p->IsAlive && p.Get() != run.Held()) out.push_back(p.Get());
    }
    return out;
}

// Collects errors and warnings while it lives. The sink is shared by the whole process and holds
// this object's address, so keep one at a time and don't copy it: the destructor removes whatever
// sink is set and doesn't bring back an earlier one.
struct LogCapture {
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
            if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    // Matches part of a line, so tests can name just the words that matter.
    static bool Has(const std::vector<std::string>& lines, std::string_view text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// The process's umask while one lives.
struct UmaskFor {
    // umask returns the mask it replaces, which is kept for the destructor to put back. Copying is
    // deleted because each copy would set the mask again when it ends.
    explicit UmaskFor(mode_t mask) : before(::umask(mask)) {}
    ~UmaskFor() { ::umask(before); }
    UmaskFor(const UmaskFor&) = delete;
    UmaskFor& operator=(const UmaskFor&) = delete;
    mode_t before;
};

// Every piece but the held one goes, so the next restore starts on an empty board.
void ClearBoard(HeadlessGame& run) {
    for (GamePiece* piece : BoardPieces(run)) engine::Destroy(piece->GetGameObject());
    // The frame lets the destroyed objects go before the caller loads new pieces or counts them.
    run.RunFrames(1);
}

// Puts `text` in the store as the Classic board and restores it on the running board, at once.
void Restore(HeadlessGame& run, const std::string& text) {
    // Clearing comes first because it runs a frame, in which the game's own save could overwrite
    // the text. No frame passes between SetText and LoadLevelContent, so the load reads just what
    // was put in.
    ClearBoard(run);
    run.Resolve<IUserPrefs>().SetText(GameManager::ClassicSaveKey, text);
    run.Board().LoadLevelContent();
}

// Keeps the order of the list, so comparing the result checks the order of the pieces as well as
// their types.
std::vector<int> Types(const std::vector<GamePiece*>& pieces) {
    std::vector<int> types;
    for (const GamePiece* piece : pieces) types.push_back(piece->TypeIndex);
    return types;
}

// The copies of unreadable values kept in the data folder, by name.
std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> copies;
    // Directory order is unspecified, which doesn't matter here because the tests expect exactly
    // one copy.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Only the fixed start and end of the name are matched; the part between them may vary.
        if (name.starts_with("level_content_save_data.unreadable-") && name.ends_with(".json"))
            copies.push_back(entry.path());
    }
    return copies;
}

std::string Contents(const std::filesystem::path& path) {
    // Binary, so the bytes are compared as they were written, control characters included. A file
    // that can't be opened gives an empty string, which then fails the comparison.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(BoardSave, ThirtyPiecesComeBackAfterARelaunchWithTypesPositionsAndScore) {
    TempFolder folder;
    std::vector<Piece> placed;
    {
        // The inner scope ends this game before the second one opens the same folder, so the
        // relaunch reads what was written to disk and not anything still in memory.
        HeadlessGame run(3, HeadlessGame::Until::Deployed, folder.Path());
        ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
        // Five rows of six, apart from one another and below the fail line; x = 0.1 has no exact binary form.
        for (int i = 0; i < 30; ++i) {
            const int type = i % 3;
            // For i = 7 this is column 1 of row 1: x = -3.4 + 1.3 + 0.1 = -2.0 and y = -5.2 + 1.3
            // = -3.9, with type 1. Types cycle through 0, 1 and 2, so neighbours in a row differ
            // and can't merge.
            const float x = -3.4f + 1.3f * static_cast<float>(i % 6) + 0.1f;
            const float y = -5.2f + 1.3f * static_cast<float>(i / 6);
            GamePiece* piece = run.Board().SpawnNewGamePiece(type, {x, y}, true);
            ASSERT_NE(piece, nullptr);
            piece->IsAlive = true;
            placed.emplace_back(type, x, y);
        }
        // Sets the score directly, so no merges have to be played to reach it.
        run.Resolve<ScoreService>().GetClassicScoreManager().LoadScore(321);
        run.Board().SaveLevelContent();
        // Can be an exact comparison because no frame runs between placing the pieces and saving:
        // nothing has fallen yet.
        EXPECT_EQ(Pieces(Stored(run)), placed);
        EXPECT_EQ(Stored(run).Score, 321);
    }  // the engine goes: the process's last write

    HeadlessGame again(4, HeadlessGame::Until::Deployed, folder.Path());
    // The record read back from the file is the one written, to the last bit of every float.
    EXPECT_EQ(Pieces(Stored(again)), placed);
    EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 321);
    std::vector<GamePiece*> restored = BoardPieces(again);
    // Stops the test on a mismatch, since the loop below indexes both lists by the same i.
    ASSERT_EQ(restored.size(), placed.size());
    // In board order; the pieces have fallen for a frame or two at most since they were placed.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const auto [type, x, y] = placed[i];
        EXPECT_EQ(restored[i]->TypeIndex, type) << i;
        EXPECT_NEAR(restored[i]->GetTransform().Position().x, x, 0.02f) << i;
        EXPECT_NEAR(restored[i]->GetTransform().Position().y, y, 0.05f) << i;
    }
}

// The stored form is what earlier stores hold and later readers expect, to the character: compact,
// members in order, the pair's members Item1 and Item2, floats with ".0" when whole.
TEST(BoardSave, TheStoredTextOfABoard) {
    TempFolder folder;
    HeadlessGame run(3, HeadlessGame::Until::Deployed, folder.Path());
    // Waits until a piece is held, so the first save really has one to leave out.
    ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
    IUserPrefs& prefs = run.Resolve<IUserPrefs>();
    run.Board().SaveLevelContent();
    EXPECT_EQ(prefs.GetText(GameManager::ClassicSaveKey), R"({"GamePieceSaveData":[],"Score":0})")
        << "the held piece is no part of the board";

    // A lock at (-1.25, 3.5), a type-4 piece at (0.5, -3), a score of 42.
    for (const auto& [type, x, y] : {Piece{TypeIndexConstants::Lock, -1.25f, 3.5f}, Piece{4, 0.5f, -3.0f}}) {
        // Spawn order is the order in the stored text, so the lock has to come first to match the
        // string below.
        GamePiece* piece = run.Board().SpawnNewGamePiece(type, {x, y}, true);
        ASSERT_NE(piece, nullptr);
        piece->TogglePhysics(true);
        piece->IsAlive = true;
    }
    run.Resolve<ScoreService>().GetClassicScoreManager().LoadScore(42);
    run.Board().SaveLevelContent();
    EXPECT_EQ(prefs.GetText(GameManager::ClassicSaveKey),
              R"({"GamePieceSaveData":[{"Item1":-999,"Item2":{"X":-1.25,"Y":3.5,"Z":0.0}},)"
              R"({"Item1":4,"Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":42})");
}

TEST(BoardSave, OneBadValueCostsOnlyItsOwnPieceOrTheScore) {
    // Three good pieces around one bad entry, or a bad score beside them.
    const std::string a = R"({"Item1":0,"Item2":{"X":-2.0,"Y":-5.0,"Z":0.0}})";
    const std::string b = R"({"Item1":1,"Item2":{"X":0.0,"Y":-5.0,"Z":0.0}})";
    const std::string c = R"({"Item1":2,"Item2":{"X":2.0,"Y":-5.0,"Z":0.0}})";
    // Puts the bad entry second, between a and b. Pieces are counted from 0 in the log, which is
    // why the warnings speak of piece 1.
    const auto board = [&](const std::string& bad, const std::string& score) {
        return R"({"GamePieceSaveData":[)" + a + "," + bad + "," + b + "," + c + R"(],"Score":)" + score + "}";
    };
    // Only good pieces, for the cases where the score is what's wrong: all three must still come
    // back, with a score of 0.
    const auto good = [&](const std::string& score) {
        return R"({"GamePieceSaveData":[)" + a + "," + b + "," + c + R"(],"Score":)" + score + "}";
    };
    struct Case {
        std::string what;
        std::string text;
        int score;
        std::string warning;
    };
    // The range cases sit just past what the field can hold: 2147483648 is one more than the
    // largest 32-bit int, and 1e39 fits a double but exceeds the largest float, about 3.4e38.
    const Case cases[] = {
        {"a type past the int range", board(R"({"Item1":2147483648,"Item2":{"X":1.0,"Y":-3.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no type"},
        {"a type with a fraction", board(R"({"Item1":1.5,"Item2":{"X":1.0,"Y":-3.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no type"},
        {"a type as text", board(R"({"Item1":"3","Item2":{"X":1.0,"Y":-3.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no type"},
        {"no type", board(R"({"Item2":{"X":1.0,"Y":-3.0,"Z":0.0}})", "9"), 9, "stored piece 1 has no type"},
        {"a null piece", board("null", "9"), 9, "stored piece 1 has no type"},
        {"a piece that is no record", board("[3,1.0,-3.0]", "9"), 9, "stored piece 1 has no type"},
        {"a null position", board(R"({"Item1":3,"Item2":null})", "9"), 9, "stored piece 1 has no position"},
        {"a position past the float range", board(R"({"Item1":3,"Item2":{"X":1e39,"Y":-3.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no position"},
        {"a position of no number", board(R"({"Item1":3,"Item2":{"X":"NaN","Y":-3.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no position"},
        {"a position without Y", board(R"({"Item1":3,"Item2":{"X":1.0,"Z":0.0}})", "9"), 9,
         "stored piece 1 has no position"},
        {"a score with a fraction", good("1.5"), 0, "stored score"},
        {"a null score", good("null"), 0, "stored score"},
        {"a score below 0", good("-5"), 0, "stored score"},
        {"a score past the int range", good("2147483648"), 0, "stored score"},
        {"a score as text", good(R"("9")"), 0, "stored score"},
    };
    TempFolder folder;
    // One game serves all the cases; Restore empties the board before each, so pieces from an
    // earlier case can't be counted again.
    HeadlessGame run(10, HeadlessGame::Until::Deployed, folder.Path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, so a warning logged by an earlier one can't satisfy this check.
        LogCapture log;
        Restore(run, c.text);
        EXPECT_EQ(Types(BoardPieces(run)), (std::vector<int>{0, 1, 2}));
        EXPECT_EQ(run.Resolve<ScoreService>().GetCurrentClassicScore(), c.score);
        EXPECT_TRUE(LogCapture::Has(log.warnings, c.warning));
        // The front() call is reached only when the check fails, that is when there is an error to
        // print, so an empty list is never read.
        EXPECT_TRUE(log.errors.empty()) << log.errors.front();
    }
}

TEST(BoardSave, ARestoreSpawnsNoMorePiecesThanTheBoxHoldsWithOneWarning) {
    std::string text = R"({"GamePieceSaveData":[)";
    for (int i = 0; i < 1000; ++i) {
        // Lays the thousand pieces out in 25 rows of 40. For i = 41, column 1 of row 1, x = -4.0 +
        // 0.2 = -3.8 and y = -5.5 + 0.4 = -5.1.
        const float x = -4.0f + 0.2f * static_cast<float>(i % 40);
        const float y = -5.5f + 0.4f * static_cast<float>(i / 40);
        text += (i ? "," : "") + engine::json::ToJsonText(GamePieceSavePair{i % 3, {x, y, 0.0f}});
    }
    text += R"(],"Score":12})";
    TempFolder folder;
    HeadlessGame run(16, HeadlessGame::Until::Deployed, folder.Path());
    LogCapture log;
    Restore(run, text);
    const std::vector<GamePiece*> restored = BoardPieces(run);
    // An assert, because a wrong count would make the type checks below meaningless. The warning
    // text further down gives the limit as 400.
    ASSERT_EQ(restored.size(), static_cast<std::size_t>(GameManager::kMaxRestoredPieces));
    // The first ones in stored order.
    for (std::size_t i = 0; i < restored.size(); ++i) ASSERT_EQ(restored[i]->TypeIndex, static_cast<int>(i % 3)) << i;
    // Cutting the list short doesn't cost the score, which is stored after the pieces.
    EXPECT_EQ(run.Resolve<ScoreService>().GetCurrentClassicScore(), 12);
    // Exactly one line for the whole cut, not one for each of the 600 pieces left out.
    EXPECT_EQ(std::count_if(
                  log.warnings.begin(), log.warnings.end(),
                  [](const std::string& line) { return line.find("more pieces than the box") != std::string::npos; }),
              1);
    EXPECT_TRUE(LogCapture::Has(log.warnings, "600 past the first 400"));
}

TEST(BoardSave, AnUnreadableRecordRestoresAnEmptyBoardAndIsKeptBesideTheStoreBeforeTheNextSave) {
    // Unlike a single bad value, these leave no usable list of pieces: the text doesn't parse,
    // nests too deep, or has something other than an array or object where one is required. The
    // whole record is then given up, its score of 4 included.
    const std::string unreadable[] = {
        R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":4)",  // cut short
        R"({"GamePieceSaveData":{"Item1":2},"Score":4})",
        R"({"GamePieceSaveData":null,"Score":4})",
        R"([1,2,3])",
        "\x01\x02not json",
        // Deeper than outside JSON may nest.
        R"({"GamePieceSaveData":[)" + std::string(200, '[') + std::string(200, ']') + R"(],"Score":4})",
    };
    for (const std::string& text : unreadable) {
        SCOPED_TRACE(text.substr(0, 80));
        TempFolder folder;
        {
            // This game only plants the text; ending it at the brace writes the store out for the
            // next launch.
            HeadlessGame run(5, HeadlessGame::Until::Deployed, folder.Path());
            run.Resolve<IUserPrefs>().SetText(GameManager::ClassicSaveKey, text);
        }
        // Has to be in place before the second game is built, since the record is read, and the
        // error logged, during that launch.
        LogCapture log;
        // The copy is the player's own whatever the umask.
        HeadlessGame again = [&] {
            // With a mask of 0 nothing is taken off the mode a file is created with, so the 0600
            // found below must have been asked for by the code. The guard lives only inside the
            // lambda, and the old mask returns once the game is built.
            const UmaskFor none(0);
            return HeadlessGame(6, HeadlessGame::Until::Deployed, folder.Path());
        }();
        EXPECT_TRUE(BoardPieces(again).empty());
        EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 0);
        EXPECT_TRUE(LogCapture::Has(log.errors, "stored board"));
        // Loading alone leaves the stored text as it was; only a later save replaces it.
        EXPECT_EQ(again.Resolve<IUserPrefs>().GetText(GameManager::ClassicSaveKey), text);
        std::vector<std::filesystem::path> copies = KeptCopies(folder.Path());
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(Contents(copies[0]), text);
        struct stat info {};
        ASSERT_EQ(::stat(copies[0].c_str(), &info), 0);
        // The mask keeps the permission and special bits and drops the file type. What remains
        // must be read and write for the owner and nothing else.
        EXPECT_EQ(info.st_mode & 07777, 0600u);
        EXPECT_TRUE(LogCapture::Has(log.warnings, copies[0].filename().string()));

        // The spawn loop's first save replaces the stored text; the copy stays.
        ASSERT_TRUE(again.RunUntil(
            [&] { return again.Resolve<IUserPrefs>().GetText(GameManager::ClassicSaveKey) != text; }, 3));
        EXPECT_EQ(Pieces(Stored(again)), std::vector<Piece>{});
        // The save that replaced the text made no second copy and didn't rename the first.
        EXPECT_EQ(KeptCopies(folder.Path()), copies);
        EXPECT_EQ(Contents(copies[0]), text);
    }
}

TEST(BoardSave, UnknownTypesAreSkippedAndTheRestIsRestored) {
    TempFolder folder;
    {
        // Plants the text and ends, so the record goes through a real launch here and not through
        // Restore on a running board.
        HeadlessGame run(7, HeadlessGame::Until::Deployed, folder.Path());
        run.Resolve<IUserPrefs>().SetText(
            GameManager::ClassicSaveKey,
            R"({"GamePieceSaveData":[{"Item1":4000,"Item2":{"X":0.0,"Y":-5.0,"Z":0.0}},)"
            R"({"Item1":-5,"Item2":{"X":1.0,"Y":-5.0,"Z":0.0}},{"Item1":3,"Item2":{"X":-1.5,"Y":-5.0,"Z":0.0}}],"Score":9})");
    }
    HeadlessGame again(8, HeadlessGame::Until::Deployed, folder.Path());
    const auto restored = BoardPieces(again);
    // Types 4000 and -5 are well-formed numbers that name no piece. Being negative isn't enough to
    // be refused, as the lock is stored as -999.
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->TypeIndex, 3);
    EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 9);
}

// A save while two pieces are merging must not store a board without them and without what they make.
TEST(BoardSave, ASaveDuringAMergeStoresTheMergedPieceAndItsPoints) {
    TempFolder folder;
    HeadlessGame run(9, HeadlessGame::Until::Deployed, folder.Path());
    ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
    // Asks for a save from inside the match signal, in the middle of the merge. The subscription
    // is kept in a variable so that it lasts for the rest of the test.
    engine::di::Subscription saveAtMerge = run.GameContainer().Bus().Subscribe<MatchHappenedSignal>(
        [&run](const MatchHappenedSignal&) { run.Board().SaveLevelContent(); });
    int created = 0;
    engine::di::Subscription onCreated = run.GameContainer().Bus().Subscribe<PieceCreatedByMergeSignal>(
        [&created](const PieceCreatedByMergeSignal&) { ++created; });
    // Two pieces of type 0, one 0.8 above the other, close enough to touch and merge without
    // further help.
    for (float y : {-5.4f, -4.6f}) {
        GamePiece* piece = run.Board().SpawnNewGamePiece(0, {2.0f, y}, true);
        ASSERT_NE(piece, nullptr);
        piece->IsAlive = true;
    }
    ASSERT_TRUE(run.RunUntil([&] { return created == 1; }, 3));
    // Two more frames give a save that was put off during the merge time to reach the store.
    run.RunFrames(2);
    const LevelContentSaveData record = Stored(run);
    ASSERT_EQ(record.GamePieceSaveData.size(), 1u);
    // Two pieces of type 0 have become one of type 1. A record taken too early would hold the two
    // old pieces or none at all.
    EXPECT_EQ(record.GamePieceSaveData[0].Item1, 1);
    // The store began empty, so the score is just the points for making that one piece of type 1.
    EXPECT_EQ(record.Score, ScoreService::CalculateScore(1));
}

}  // namespace
}  // namespace vorel
