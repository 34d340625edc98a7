// bench-deps: vorel_app gameplay_board gameplay_pieces engine_runtime
//
// The board save and restore with 100 pieces on the real game, headless: the record built and put in the store
// (what every drop costs in memory), the store written durably (temporary file, sync, rename: what the frame of a
// drop costs on disk), the record read back, and the whole restore (read and 100 pieces spawned). The counters of
// the first three give the record's and the store file's size in bytes.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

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

void BM_BoardRestore(benchmark::State& state) {
    Game& game = Shared();
    game.Board().SaveLevelContent();
    for (auto _ : state) {
        state.PauseTiming();
        game.ClearBoard();
        state.ResumeTiming();
        game.Board().LoadLevelContent();
    }
}
BENCHMARK(BM_BoardRestore)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
