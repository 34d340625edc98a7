// bench-deps: vorel_app gameplay_board gameplay_pieces engine_runtime box2d
//
// The game frame's cost with 50, 100 and 200 pieces resting on the board (the real game, headless: pieces,
// triggers, contacts, the spawn loop, every scene component) beside a bare Box2D loop of the same bodies (a
// solid circle and a sensor per piece, the same box), compared per simulated second and printed as a ratio; and
// the number of drops a headless scripted run simulates per second of wall time.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <string>

#include "engine/core/Log.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "support/HeadlessGame.hpp"

namespace {

using vorel::BoxLayout;
using vorel::GameManager;
using vorel::GamePiece;
using vorel::testing::HeadlessGame;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kColumns = 14;
constexpr float kPieceRadius = vorel::kFruitRadii[0];

engine::Vector2 PiecePosition(int i) {
    return {-4.0f + (i % kColumns) * 0.62f, BoxLayout::kFloorTop + 0.35f + (i / kColumns) * 0.62f};
}

void BM_GameFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Log::SetLevel(engine::LogLevel::Error);
    HeadlessGame game(3);
    GameManager& board = game.Board();
    // Not alive: they pile and touch like pieces do, without merging away the count.
    for (int i = 0; i < count; ++i) board.SpawnNewGamePiece(0, PiecePosition(i), true);
    game.RunFor(3.0);
    for (auto _ : state) game.RunFrames(1);
    state.counters["pieces"] = count;
    state.SetItemsProcessed(state.iterations());
}

void BM_BareBox2D(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world({0.0f, -12.0f});
    b2BodyDef groundDef;
    b2Body* ground = world.CreateBody(&groundDef);
    const float t = BoxLayout::kWallThickness;
    const float height = BoxLayout::kWallTop - BoxLayout::kFloorTop;
    auto box = [&](float cx, float cy, float w, float h) {
        b2PolygonShape s;
        s.SetAsBox(w * 0.5f, h * 0.5f, {cx, cy}, 0);
        ground->CreateFixture(&s, 0);
    };
    box(0, BoxLayout::kFloorTop - t * 0.5f, 2 * (BoxLayout::kInnerHalfWidth + t), t);
    box(-BoxLayout::kInnerHalfWidth - t * 0.5f, BoxLayout::kFloorTop + height * 0.5f, t, height);
    box(BoxLayout::kInnerHalfWidth + t * 0.5f, BoxLayout::kFloorTop + height * 0.5f, t, height);
    for (int i = 0; i < count; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        const engine::Vector2 p = PiecePosition(i);
        def.position = {p.x, p.y};
        b2Body* body = world.CreateBody(&def);
        b2CircleShape solid;
        solid.m_radius = kPieceRadius * GamePiece::kSolidRadiusFraction;
        body->CreateFixture(&solid, 1.0f);
        b2CircleShape sensor;
        sensor.m_radius = kPieceRadius;
        b2FixtureDef sensorDef;
        sensorDef.shape = &sensor;
        sensorDef.isSensor = true;
        body->CreateFixture(&sensorDef);
    }
    for (int i = 0; i < 150; ++i) world.Step(0.02f, 8, 3);
    for (auto _ : state) world.Step(0.02f, 8, 3);
    state.counters["pieces"] = count;
    state.SetItemsProcessed(state.iterations());
}

void BM_ScriptedDrops(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    const float xs[] = {-3.0f, 2.5f, 0.0f, -1.2f, 1.8f, -2.2f, 3.1f, 0.6f};
    std::int64_t drops = 0;
    for (auto _ : state) {
        HeadlessGame game(static_cast<std::uint64_t>(drops + 1));
        for (int i = 0; i < 40 && game.DropHeldAt(xs[i % 8], 3); ++i) ++drops;
    }
    state.counters["drops_per_s"] = benchmark::Counter(static_cast<double>(drops), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_GameFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareBox2D)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScriptedDrops)->Unit(benchmark::kMillisecond)->Iterations(3);

// Prints game frame / bare step, both per simulated second (a frame is 1/60 s, a step 0.02 s).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs) {
            if (!r.counters.count("pieces")) continue;
            const int n = static_cast<int>(r.counters.at("pieces").value);
            const double perIteration = r.GetAdjustedRealTime();
            if (r.benchmark_name().find("GameFrame") != std::string::npos) game_[n] = perIteration / kFrame;
            if (r.benchmark_name().find("BareBox2D") != std::string::npos) bare_[n] = perIteration / 0.02;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const auto& [n, g] : game_) {
            if (bare_.count(n))
                std::printf("pieces %3d: game frame / bare Box2D (per simulated second) = %.2f\n", n, g / bare_[n]);
        }
    }

private:
    std::map<int, double> game_, bare_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
