// bench-deps: vorel_app gameplay_board gameplay_pieces engine_runtime
//
// The board save and restore with 100 pieces on the real game, headless: the record built and put in the store
// (what every drop costs in memory), the store written durably (temporary file, sync, rename: what the frame of a
// drop costs on disk), the record read back, and the whole restore (read and 100 pieces spawned). The counters of
// the first three give the record's and the store file's size in bytes.
//
// Then the largest board a restore accepts (GameManager::kMaxRestoredPieces): a stored record of that many
// pieces over the box, one of 5,000 (the restore spawns the first 400 and skips the rest), and 5,000 on one
// spot with the second of play that follows, where the pile pushes itself apart.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/VorelGame.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/SceneContext.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/Json.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace {

constexpr int kPieces = 100;
// Longer than a merge takes to make its new piece (its pieces' death animation).
constexpr int kMergeFrames = 30;

// One headless game with a deployed Classic board holding kPieces pieces.
class Game {
public:
    Game() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        engine::Log::SetLevel(engine::LogLevel::Error);
        engine::EngineOptions options;
        options.Line.Headless = true;
        options.Line.DataDir = folder_.string();
        options.Line.Seed = 5;
        options.Audio = engine::AudioOutput::None;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        vorel::RegisterGame(*engine_);
        if (!engine_->RunUntil([this] { return Ready(); }, 10)) throw std::runtime_error("the board did not come up");
        FillBoard();
    }
    ~Game() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    engine::Engine& Engine() { return *engine_; }
    vorel::GameManager& Board() { return *Top()->Resolve<vorel::GameManager>(); }
    vorel::IUserPrefs& Store() { return *Top()->Resolve<vorel::IUserPrefs>(); }

    // Ten rows of ten small pieces, the same every time.
    void FillBoard() {
        for (int i = 0; i < kPieces; ++i) {
            const float x = -3.6f + 0.8f * static_cast<float>(i % 10);
            const float y = -5.5f + 0.9f * static_cast<float>(i / 10);
            if (vorel::GamePiece* piece = Board().SpawnNewGamePiece(i % 2, {x, y}, true)) piece->IsAlive = true;
        }
    }
    // Every piece but the held one goes (their objects at the end of the frame). Pieces that overlap may have
    // started merges in that frame, whose new pieces come a few frames later: those go too.
    void ClearBoard() {
        vorel::GameManager& board = Board();
        for (int quiet = 0, frame = 0; quiet < kMergeFrames && frame < 10 * kMergeFrames; ++frame) {
            const bool any = std::any_of(board.GamePieces.begin(), board.GamePieces.end(), [&board](const auto& p) {
                return !p || p.Get() != board.SpawnedGamePiece.Get();
            });
            quiet = any ? 0 : quiet + 1;
            for (const auto& p : board.GamePieces) {
                if (p && p.Get() != board.SpawnedGamePiece.Get()) engine::Destroy(p->GetGameObject());
            }
            std::erase_if(board.GamePieces,
                          [&board](const auto& p) { return !p || p.Get() != board.SpawnedGamePiece.Get(); });
            engine_->RunFrames(1);
        }
    }

private:
    engine::di::Container* Top() {
        engine::Scene* main = engine_->Scenes().GetSceneByName(vorel::kMainSceneName);
        if (!main) return nullptr;
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (auto* installer = root->GetComponent<vorel::SceneContext>()) {
                if (!installer->IsComposed()) return nullptr;
                auto context = installer->Container().TryResolve<vorel::ContextService>();
                return context ? context->GetContainer() : nullptr;
            }
        }
        return nullptr;
    }
    bool Ready() {
        engine::di::Container* top = Top();
        if (!top || !top->Parent()) return false;
        auto flow = top->TryResolve<vorel::GameService>();
        return flow && flow->IsBoardReady() && flow->IsGamePlaying() && static_cast<bool>(Board().SpawnedGamePiece);
    }

    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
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

// A stored board of `count` pieces of the two smallest types: on a grid over the box, or all on one spot.
std::string StoredBoard(int count, bool oneSpot) {
    std::string text = R"({"GamePieceSaveData":[)";
    for (int i = 0; i < count; ++i) {
        const float x = oneSpot ? 0.0f : -4.0f + 0.4f * static_cast<float>(i % 21);
        const float y = oneSpot ? -3.0f : -5.6f + 0.5f * static_cast<float>((i / 21) % 20);
        text += (i ? "," : "") + engine::json::ToJsonText(vorel::GamePieceSavePair{i % 2, {x, y, 0.0f}});
    }
    return text + R"(],"Score":0})";
}

// Restores `text` `frames` frames long per iteration; the board is cleared outside the timing.
void RestoreStored(benchmark::State& state, const std::string& text, int frames) {
    Game& game = Shared();
    const std::string before = game.Store().GetText(vorel::GameManager::ClassicSaveKey);
    for (auto _ : state) {
        state.PauseTiming();
        game.ClearBoard();
        game.Store().SetText(vorel::GameManager::ClassicSaveKey, text);
        state.ResumeTiming();
        game.Board().LoadLevelContent();
        if (frames > 0) game.Engine().RunFrames(frames);
    }
    state.counters["pieces"] = static_cast<double>(game.Board().GamePieces.size());
    state.counters["record_bytes"] = static_cast<double>(text.size());
    game.ClearBoard();
    game.Store().SetText(vorel::GameManager::ClassicSaveKey, before);
    game.FillBoard();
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
