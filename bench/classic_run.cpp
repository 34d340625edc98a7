// bench-deps: vorel_app gameplay_board gameplay_pieces gameplay_flow core_injection engine_runtime
//
// A Classic run of careless drops, played headless to the loss: each held piece is dropped at a random x
// within its limits after a short aim. Reports how long such a run lasts (drops, minutes of game time, best
// piece) for the board's tuning, and how fast the headless game plays it (game seconds per wall second).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/VorelGame.hpp"
#include "core/injection/ContextService.hpp"
#include "core/injection/SceneContext.hpp"
#include "engine/core/Log.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace {

using vorel::GameManager;
using vorel::GamePiece;

// Seconds a careless player takes to aim each piece.
constexpr double kAimSeconds = 0.8;
// A run that has not ended by then is cut (and reported as such).
constexpr double kRunLimitSeconds = 30 * 60;

struct RunResult {
    int drops = 0;
    double seconds = 0;
    int largestType = 0;
    bool lost = false;
};

class Game {
public:
    explicit Game(std::uint64_t seed) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-run-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        folder_ = pattern;
        engine::EngineOptions options;
        options.Line.Headless = true;
        options.Line.DataDir = folder_.string();
        options.Line.Seed = seed;
        options.Audio = engine::AudioOutput::None;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        vorel::RegisterGame(*engine_);
        engine_->RunUntil([this] { return Board() && Board()->IsActiveAndEnabled() && Board()->SpawnedGamePiece; }, 10);
    }
    ~Game() {
        engine_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    GameManager* Board() { return engine_->Scenes().FindObjectOfType<GameManager>(); }
    vorel::GameService* Flow() {
        engine::Scene* main = engine_->Scenes().GetSceneByName(vorel::kMainSceneName);
        if (!main) return nullptr;
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (auto* context = root->GetComponent<vorel::SceneContext>()) {
                if (!context->IsComposed()) continue;
                auto service = context->Container().TryResolve<vorel::ContextService>();
                engine::di::Container* top = service ? service->GetContainer() : nullptr;
                return top ? top->TryResolve<vorel::GameService>().get() : nullptr;
            }
        }
        return nullptr;
    }

    RunResult PlayToTheLoss(std::uint64_t seed) {
        std::mt19937_64 random(seed);
        RunResult result;
        const double start = engine_->GetTime().CurrentTime();
        auto held = [this]() -> GamePiece* {
            GameManager* board = Board();
            GamePiece* p = board ? board->SpawnedGamePiece.Get() : nullptr;
            return p && !p->IsReleased && !p->IsDying() ? p : nullptr;
        };
        auto over = [this] {
            vorel::GameService* flow = Flow();
            return !flow || flow->IsGameFailed();
        };
        while (engine_->GetTime().CurrentTime() - start < kRunLimitSeconds) {
            if (!engine_->RunUntil([&] { return over() || held() != nullptr; }, 20) || over()) break;
            engine_->App().RunFor(kAimSeconds);
            GamePiece* piece = held();
            if (!piece) continue;
            const float limit = Board()->HorizontalLimit(piece->GetColliderRadius());
            std::uniform_real_distribution<float> x(-limit, limit);
            Board()->TryMoveSpawnedGamePiece({x(random), 0, 0});
            Board()->TryReleaseSpawnedGamePiece();
            ++result.drops;
            for (const auto& p : Board()->GamePieces) {
                if (p) result.largestType = std::max(result.largestType, p->TypeIndex);
            }
        }
        result.seconds = engine_->GetTime().CurrentTime() - start;
        result.lost = over();
        return result;
    }

    engine::Engine& Engine() { return *engine_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

std::vector<RunResult>& Results() {
    static std::vector<RunResult> results;
    return results;
}

void BM_ClassicRandomRun(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    for (auto _ : state) {
        Game game(seed);
        const RunResult r = game.PlayToTheLoss(seed * 7919);
        gameSeconds += r.seconds;
        Results().push_back(r);
        ++seed;
    }
    const auto& all = Results();
    double drops = 0, minutes = 0, lost = 0;
    for (const auto& r : all) {
        drops += r.drops;
        minutes += r.seconds / 60.0;
        lost += r.lost;
    }
    const double n = static_cast<double>(all.size());
    state.counters["drops"] = drops / n;
    state.counters["minutes"] = minutes / n;
    state.counters["lost"] = lost / n;
    state.counters["game_s_per_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

BENCHMARK(BM_ClassicRandomRun)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // One line per run, for the tuning notes.
    for (const RunResult& r : Results()) {
        std::printf("run: %3d drops, %5.2f min, largest type %d, %s\n", r.drops, r.seconds / 60.0, r.largestType,
                    r.lost ? "lost" : "cut at the limit");
    }
    return 0;
}
