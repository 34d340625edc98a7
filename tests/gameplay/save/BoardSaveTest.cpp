// The board's save and restore across relaunches, unreadable records, and saves
// asked for while a merge is under way.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/Json.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/save/GameRun.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {
namespace {

using testing::GameRun;
using testing::TempFolder;

using Piece = std::tuple<int, float, float>;  // type, x, y

std::vector<Piece> Pieces(const LevelContentSaveData& record) {
    std::vector<Piece> out;
    for (const auto& p : record.GamePieceSaveData) out.emplace_back(p.Item1, p.Item2.X, p.Item2.Y);
    return out;
}

LevelContentSaveData Stored(GameRun& run) {
    LevelContentSaveData record;
    const std::string text = run.Resolve<IUserPrefs>().GetText(GameManager::ClassicSaveKey);
    EXPECT_TRUE(engine::json::TryFromJsonText(text, record)) << text;
    return record;
}

// The board's live pieces apart from the held one.
std::vector<GamePiece*> BoardPieces(GameRun& run) {
    std::vector<GamePiece*> out;
    for (const auto& p : run.Board().GamePieces) {
        if (p && p->IsAlive && p.Get() != run.Held()) out.push_back(p.Get());
    }
    return out;
}

struct LogCapture {
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    std::vector<std::string> errors;
};

TEST(BoardSave, ThirtyPiecesComeBackAfterARelaunchWithTypesPositionsAndScore) {
    TempFolder folder;
    std::vector<Piece> placed;
    {
        GameRun run(folder.Path(), 3);
        ASSERT_TRUE(run.Started());
        ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
        // Five rows of six, apart from one another and below the fail line; x = 0.1 has no exact binary form.
        for (int i = 0; i < 30; ++i) {
            const int type = i % 3;
            const float x = -3.4f + 1.3f * static_cast<float>(i % 6) + 0.1f;
            const float y = -5.2f + 1.3f * static_cast<float>(i / 6);
            GamePiece* piece = run.Board().SpawnNewGamePiece(type, {x, y}, true);
            ASSERT_NE(piece, nullptr);
            piece->IsAlive = true;
            placed.emplace_back(type, x, y);
        }
        run.Resolve<ScoreService>().GetClassicScoreManager().LoadScore(321);
        run.Board().SaveLevelContent();
        EXPECT_EQ(Pieces(Stored(run)), placed);
        EXPECT_EQ(Stored(run).Score, 321);
    }  // the engine goes: the process's last write

    GameRun again(folder.Path(), 4);
    ASSERT_TRUE(again.Started());
    // The record read back from the file is the one written, to the last bit of every float.
    EXPECT_EQ(Pieces(Stored(again)), placed);
    EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 321);
    std::vector<GamePiece*> restored = BoardPieces(again);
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
    GameRun run(folder.Path(), 3);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
    IUserPrefs& prefs = run.Resolve<IUserPrefs>();
    run.Board().SaveLevelContent();
    EXPECT_EQ(prefs.GetText(GameManager::ClassicSaveKey), R"({"GamePieceSaveData":[],"Score":0})")
        << "the held piece is no part of the board";

    // A lock at (-1.25, 3.5), a type-4 piece at (0.5, -3), a score of 42.
    for (const auto& [type, x, y] : {Piece{TypeIndexConstants::Lock, -1.25f, 3.5f}, Piece{4, 0.5f, -3.0f}}) {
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

TEST(BoardSave, AnUnreadableRecordRestoresAnEmptyBoardLogsAndStaysStored) {
    const char* unreadable[] = {
        R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":4)",  // cut short
        R"({"GamePieceSaveData":[{"Item1":"two","Item2":{"X":0.5,"Y":-3.0,"Z":0.0}}],"Score":4})",
        R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":null,"Y":-3.0,"Z":0.0}}],"Score":4})",
        R"({"GamePieceSaveData":{"Item1":2},"Score":4})",
        R"([1,2,3])",
        "\x01\x02not json",
    };
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        TempFolder folder;
        {
            GameRun run(folder.Path(), 5);
            ASSERT_TRUE(run.Started());
            run.Resolve<IUserPrefs>().SetText(GameManager::ClassicSaveKey, text);
        }
        LogCapture log;
        GameRun again(folder.Path(), 6);
        ASSERT_TRUE(again.Started());
        EXPECT_TRUE(BoardPieces(again).empty());
        EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 0);
        EXPECT_TRUE(std::any_of(log.errors.begin(), log.errors.end(), [](const std::string& line) {
            return line.find("stored board") != std::string::npos;
        }));
        EXPECT_EQ(again.Resolve<IUserPrefs>().GetText(GameManager::ClassicSaveKey), text);
    }
}

TEST(BoardSave, UnknownTypesAreSkippedAndTheRestIsRestored) {
    TempFolder folder;
    {
        GameRun run(folder.Path(), 7);
        ASSERT_TRUE(run.Started());
        run.Resolve<IUserPrefs>().SetText(
            GameManager::ClassicSaveKey,
            R"({"GamePieceSaveData":[{"Item1":4000,"Item2":{"X":0.0,"Y":-5.0,"Z":0.0}},)"
            R"({"Item1":-5,"Item2":{"X":1.0,"Y":-5.0,"Z":0.0}},{"Item1":3,"Item2":{"X":-1.5,"Y":-5.0,"Z":0.0}}],"Score":9})");
    }
    GameRun again(folder.Path(), 8);
    ASSERT_TRUE(again.Started());
    const auto restored = BoardPieces(again);
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0]->TypeIndex, 3);
    EXPECT_EQ(again.Resolve<ScoreService>().GetCurrentClassicScore(), 9);
}

// A save while two pieces are merging must not store a board without them and without what they make.
TEST(BoardSave, ASaveDuringAMergeStoresTheMergedPieceAndItsPoints) {
    TempFolder folder;
    GameRun run(folder.Path(), 9);
    ASSERT_TRUE(run.Started());
    ASSERT_TRUE(run.RunUntil([&] { return run.Held() != nullptr; }, 5));
    engine::di::Subscription saveAtMerge = run.GameContainer().Bus().Subscribe<MatchHappenedSignal>(
        [&run](const MatchHappenedSignal&) { run.Board().SaveLevelContent(); });
    int created = 0;
    engine::di::Subscription onCreated = run.GameContainer().Bus().Subscribe<PieceCreatedByMergeSignal>(
        [&created](const PieceCreatedByMergeSignal&) { ++created; });
    for (float y : {-5.4f, -4.6f}) {
        GamePiece* piece = run.Board().SpawnNewGamePiece(0, {2.0f, y}, true);
        ASSERT_NE(piece, nullptr);
        piece->IsAlive = true;
    }
    ASSERT_TRUE(run.RunUntil([&] { return created == 1; }, 3));
    run.RunFrames(2);
    const LevelContentSaveData record = Stored(run);
    ASSERT_EQ(record.GamePieceSaveData.size(), 1u);
    EXPECT_EQ(record.GamePieceSaveData[0].Item1, 1);
    EXPECT_EQ(record.Score, ScoreService::CalculateScore(1));
}

}  // namespace
}  // namespace vorel
