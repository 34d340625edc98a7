// bench-deps: vorel_app gameplay_board gameplay_pieces engine_runtime
//
// The board save and restore with 100 pieces on the real game, headless: the record built and put in the store
// (what every drop costs in memory); then the store handed to its I/O thread (what the frame of a drop pays on
// top for the disk: the copy of the values; the write itself is waited for outside the timing); the store written
// durably and waited for (temporary file, sync, rename, folder sync: what a pause or a quit waits); the record read
// back; and a clean restore (goal <= 0.5 ms): the record of a settled 100-piece board read and its pieces spawned into
// the game's board emptied of pieces, every iteration the same (the restored pieces go before anything else runs,
// so nothing merges and nothing piles up; the objects left over are counted). The counters of the first ones give
// the record's and the store file's size in bytes.
//
// Then the largest board a restore accepts (GameManager::kMaxRestoredPieces): a stored record of that many
// pieces over the box, one of 5,000 (the restore spawns the first 400 and skips the rest), and 5,000 on one
// spot with the second of play that follows, where the pile pushes itself apart.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/Json.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "support/HeadlessGame.hpp"

namespace {

constexpr int kPieces = 100;

// One headless game with a deployed Classic board holding kPieces pieces.
class Game {
public:
    Game() {
        engine::Log::SetLevel(engine::LogLevel::Error);
        game_.emplace(5);
        FillBoard();
    }

    engine::Engine& Engine() { return game_->Engine(); }
    vorel::GameManager& Board() { return game_->Board(); }
    vorel::IUserPrefs& Store() { return game_->Resolve<vorel::IUserPrefs>(); }

    // Ten rows of ten small pieces, the same every time.
    void FillBoard() {
        for (int i = 0; i < kPieces; ++i) {
            const float x = -3.6f + 0.8f * static_cast<float>(i % 10);
            const float y = -5.5f + 0.9f * static_cast<float>(i / 10);
            if (vorel::GamePiece* piece = Board().SpawnNewGamePiece(i % 2, {x, y}, true)) piece->IsAlive = true;
        }
    }
    // Every piece but the held one goes (their objects at the end of the frame).
    void ClearBoard() {
        vorel::GameManager& board = Board();
        for (const auto& p : board.GamePieces) {
            if (p && p.Get() != board.SpawnedGamePiece.Get()) engine::Destroy(p->GetGameObject());
        }
        std::erase_if(board.GamePieces,
                      [&board](const auto& p) { return !p || p.Get() != board.SpawnedGamePiece.Get(); });
        game_->RunFrames(1);
    }
    // The pieces of a restore go at once, before anything merges; the held one stays. Over a copy of the list:
    // a piece destroyed takes itself out of the board's list.
    void Unrestore() {
        vorel::GameManager& board = Board();
        const std::vector<engine::Ref<vorel::GamePiece>> pieces = board.GamePieces;
        for (const auto& p : pieces) {
            if (p && p.Get() != board.SpawnedGamePiece.Get()) engine::DestroyImmediate(p->GetGameObject());
        }
        std::erase_if(board.GamePieces, [](const auto& p) { return !p; });
    }

private:
    std::optional<vorel::testing::HeadlessGame> game_;  // made once the log is quiet
};

Game& Shared() {
    static Game game;
    return game;
}

void SetSizes(benchmark::State& state, Game& game) {
    const std::string text = game.Store().GetText(vorel::GameManager::ClassicSaveKey);
    state.counters["record_bytes"] = static_cast<double>(text.size());
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(game.Engine().Prefs().FilePath(), error);
    state.counters["store_file_bytes"] = error ? 0.0 : static_cast<double>(fileBytes);
}

void BM_BoardSaveInMemory(benchmark::State& state) {
    Game& game = Shared();
    for (auto _ : state) game.Board().SaveLevelContent();
    game.Engine().Prefs().Save();
    SetSizes(state, game);
}
BENCHMARK(BM_BoardSaveInMemory)->Unit(benchmark::kMicrosecond);

void BM_BoardSaveHandOver(benchmark::State& state) {
    Game& game = Shared();
    for (auto _ : state) {
        game.Board().SaveLevelContent();
        const auto start = std::chrono::steady_clock::now();
        if (!game.Engine().Prefs().Flush()) state.SkipWithError("the store refuses writes");
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!game.Engine().Prefs().WaitForWrites()) state.SkipWithError("the store could not be written");
    }
    SetSizes(state, game);
}
BENCHMARK(BM_BoardSaveHandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_BoardSaveDurable(benchmark::State& state) {
    Game& game = Shared();
    for (auto _ : state) {
        game.Board().SaveLevelContent();
        if (!game.Engine().Prefs().Save()) state.SkipWithError("the store could not be written");
    }
    SetSizes(state, game);
}
BENCHMARK(BM_BoardSaveDurable)->Unit(benchmark::kMicrosecond);

void BM_BoardRecordRead(benchmark::State& state) {
    Game& game = Shared();
    game.Board().SaveLevelContent();
    const std::string text = game.Store().GetText(vorel::GameManager::ClassicSaveKey);
    for (auto _ : state) {
        vorel::LevelContentSaveData record;
        benchmark::DoNotOptimize(engine::json::TryFromJsonText(text, record));
    }
    SetSizes(state, game);
}
BENCHMARK(BM_BoardRecordRead)->Unit(benchmark::kMicrosecond);

int ObjectCount(engine::Engine& e) {
    int count = 0;
    for (int i = 0; i < e.Scenes().SceneCount(); ++i) count += e.Scenes().GetSceneAt(i).ObjectCount();
    return count;
}

void BM_BoardRestore(benchmark::State& state) {
    Game& game = Shared();
    game.ClearBoard();
    // A settled board: not alive while it settles, so none of it merges away.
    for (int i = 0; i < kPieces; ++i) {
        const float x = -4.0f + 0.8f * static_cast<float>(i % 11);
        const float y = -5.5f + 0.8f * static_cast<float>(i / 11);
        game.Board().SpawnNewGamePiece(0, {x, y}, true);
    }
    game.Engine().App().RunFor(5.0);
    game.Board().SaveLevelContent();
    game.ClearBoard();
    // The pools the pieces draw on grow to their size first; from then on a restore leaves nothing behind.
    for (int i = 0; i < 30; ++i) {
        game.Board().LoadLevelContent();
        game.Unrestore();
    }
    const int before = ObjectCount(game.Engine());
    int after = before;
    for (auto _ : state) {
        game.Board().LoadLevelContent();
        state.PauseTiming();
        game.Unrestore();
        after = ObjectCount(game.Engine());
        state.ResumeTiming();
    }
    state.counters["pieces"] = kPieces;
    state.counters["objects_left_over"] = after - before;
}
BENCHMARK(BM_BoardRestore)->Unit(benchmark::kMicrosecond);

// A stored board of `count` pieces of the two smallest types: on a grid over the box, or all on one spot.
std::string StoredBoard(int count, bool oneSpot) {
    std::string text = R"({"GamePieceSaveData":[)";
    for (int i = 0; i < count; ++i) {
        const float x = oneSpot ? 0.0f : -4.0f + 0.4f * static_cast<float>(i % 21);
        const float y = oneSpot ? -3.0f : -5.6f + 0.5f * static_cast<float>((i / 21) % 20);
        if (i > 0) text += ',';
        text += engine::json::ToJsonText(vorel::GamePieceSavePair{i % 2, {x, y, 0.0f}});
    }
    return text + R"(],"Score":0})";
}

// Restores `text` and plays `frames` frames on per iteration; what the restore and the play left goes outside
// the timing, the pieces of merges begun in those frames too.
void RestoreStored(benchmark::State& state, const std::string& text, int frames) {
    Game& game = Shared();
    game.ClearBoard();
    const std::string before = game.Store().GetText(vorel::GameManager::ClassicSaveKey);
    game.Store().SetText(vorel::GameManager::ClassicSaveKey, text);
    std::size_t pieces = 0;
    for (auto _ : state) {
        game.Board().LoadLevelContent();
        if (frames > 0) game.Engine().RunFrames(frames);
        state.PauseTiming();
        const vorel::GameManager& board = game.Board();
        pieces = static_cast<std::size_t>(
            std::count_if(board.GamePieces.begin(), board.GamePieces.end(),
                          [&](const auto& p) { return p && p.Get() != board.SpawnedGamePiece.Get(); }));
        for (int i = 0; i < (frames > 0 ? 60 : 1); ++i) {
            game.Unrestore();
            if (frames > 0) game.Engine().RunFrames(1);
        }
        game.Store().SetText(vorel::GameManager::ClassicSaveKey, text);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(pieces);
    state.counters["record_bytes"] = static_cast<double>(text.size());
    game.Store().SetText(vorel::GameManager::ClassicSaveKey, before);
}

void BM_BoardRestoreLargestAccepted(benchmark::State& state) {
    RestoreStored(state, StoredBoard(vorel::GameManager::kMaxRestoredPieces, false), 0);
}
BENCHMARK(BM_BoardRestoreLargestAccepted)->Unit(benchmark::kMillisecond);

void BM_BoardRestoreOverTheCap(benchmark::State& state) {
    RestoreStored(state, StoredBoard(5000, false), 0);
}
BENCHMARK(BM_BoardRestoreOverTheCap)->Unit(benchmark::kMillisecond);

void BM_BoardRestoreOneSpotAndASecondOfPlay(benchmark::State& state) {
    RestoreStored(state, StoredBoard(5000, true), 60);
}
BENCHMARK(BM_BoardRestoreOneSpotAndASecondOfPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
