// bench-deps: vorel_app gameplay_board gameplay_pieces gameplay_flow core_injection engine_runtime
//
// A Classic run of careless drops, played headless to the loss: each held piece is dropped at a random x
// within its limits after a short aim. Reports how long such a run lasts (drops, minutes of game time, best
// piece) for the board's tuning, and how fast the headless game plays it (game seconds per wall second).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/core/Log.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using vorel::GameManager;
using vorel::GamePiece;
using vorel::testing::HeadlessGame;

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

RunResult PlayToTheLoss(HeadlessGame& game, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    RunResult result;
    const double start = game.Engine().GetTime().CurrentTime();
    auto over = [&game] { return game.Flow().IsGameFailed(); };
    while (game.Engine().GetTime().CurrentTime() - start < kRunLimitSeconds) {
        if (!game.RunUntil([&] { return over() || game.Held() != nullptr; }, 20) || over()) break;
        game.RunFor(kAimSeconds);
        GamePiece* piece = game.Held();
        if (!piece) continue;
        GameManager& board = game.Board();
        const float limit = board.HorizontalLimit(piece->GetColliderRadius());
        std::uniform_real_distribution<float> x(-limit, limit);
        board.TryMoveSpawnedGamePiece({x(random), 0, 0});
        board.TryReleaseSpawnedGamePiece();
        ++result.drops;
        for (const auto& p : board.GamePieces) {
            if (p) result.largestType = std::max(result.largestType, p->TypeIndex);
        }
    }
    result.seconds = game.Engine().GetTime().CurrentTime() - start;
    result.lost = over();
    return result;
}

std::vector<RunResult>& Results() {
    static std::vector<RunResult> results;
    return results;
}

void BM_ClassicRandomRun(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    for (auto _ : state) {
        HeadlessGame game(seed);
        const RunResult r = PlayToTheLoss(game, seed * 7919);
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
