// bench-deps: engine_physics engine_scene
//
// Cost of one physics frame (one fixed step of 0.02 s) for 50, 100 and 200 circles resting in a box: through the
// engine (scene objects with Rigidbody2D and CircleCollider2D, transforms synced both ways, stays dispatched to a
// component on every ball) against a bare Box2D loop of the same bodies, in the same run. Printed as a ratio at
// the end. "Awake" keeps the pile from sleeping (the cost of a pile that is being disturbed); "Asleep" lets it
// settle and sleep, as an idle board does.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "engine/physics/components/BoxCollider2D.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Collision2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using namespace engine;

constexpr float kRadius = 0.5f;
constexpr int kColumns = 10;
// Every pile is stepped until it rests: 5 s, or, where sleeping is allowed, until every ball sleeps (at most 120 s).
constexpr int kSettleSteps = 250;
constexpr int kMaxSleepSteps = 6000;

Vector2 BallPosition(int i) {
    return {-4.5f + (i % kColumns) * 1.0f, kRadius + (i / kColumns) * 1.05f};
}

// Box: floor and two walls, inner width 10.2 m.
struct Wall {
    Vector2 center, size;
};
constexpr Wall kWalls[] = {{{0, -0.5f}, {12, 1}}, {{-5.6f, 10}, {1, 22}}, {{5.6f, 10}, {1, 22}}};

// What a game component does with a stay: look at it.
class StayCounter final : public Component {
public:
    StayCounter() { SetReceivesContactStays(true); }
    int stays = 0;

protected:
    void OnCollisionStay2D(const Collision2D& c) override { stays += c.ContactCount(); }
};

struct EngineScene {
    SceneManager scenes;
    std::unique_ptr<Physics2D> physics = std::make_unique<Physics2D>();
    EngineScene(int count, bool allowSleep) {
        Scene& scene = scenes.CreateScene("Bench");
        for (const Wall& w : kWalls) {
            GameObject& wall = scene.CreateGameObject("Wall");
            wall.GetTransform().SetPosition({w.center.x, w.center.y, 0});
            wall.AddComponent<BoxCollider2D>().SetSize(w.size);
        }
        for (int i = 0; i < count; ++i) {
            GameObject& ball = scene.CreateGameObject("Ball");
            Vector2 p = BallPosition(i);
            ball.GetTransform().SetPosition({p.x, p.y, 0});
            auto& body = ball.AddComponent<Rigidbody2D>();
            body.SetSleepingAllowed(allowSleep);
            ball.AddComponent<CircleCollider2D>().SetRadius(kRadius);
            ball.AddComponent<StayCounter>();
        }
        auto bodies = scenes.FindObjectsOfType<Rigidbody2D>();
        auto anyAwake = [&] {
            for (Rigidbody2D* b : bodies)
                if (b->IsAwake()) return true;
            return false;
        };
        for (int i = 0; i < kSettleSteps || (allowSleep && anyAwake() && i < kMaxSleepSteps); ++i)
            physics->Step(PhysicsWorld::kFixedStep);
        asleep = !anyAwake();
    }
    bool asleep = false;
    ~EngineScene() { physics.reset(); }
    void Frame() { physics->Step(PhysicsWorld::kFixedStep); }
};

struct BareScene {
    b2World world{b2Vec2(0, -9.81f)};
    BareScene(int count, bool allowSleep) {
        for (const Wall& w : kWalls) {
            b2BodyDef bd;
            bd.position.Set(w.center.x, w.center.y);
            b2Body* b = world.CreateBody(&bd);
            b2PolygonShape box;
            box.SetAsBox(w.size.x / 2, w.size.y / 2);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
        }
        for (int i = 0; i < count; ++i) {
            b2BodyDef bd;
            bd.type = b2_dynamicBody;
            Vector2 p = BallPosition(i);
            bd.position.Set(p.x, p.y);
            bd.angularDamping = 0.05f;
            bd.allowSleep = allowSleep;
            b2Body* b = world.CreateBody(&bd);
            b2CircleShape circle;
            circle.m_radius = kRadius;
            b2FixtureDef fd;
            fd.shape = &circle;
            fd.density = 1;
            fd.friction = 0.4f;
            b->CreateFixture(&fd);
            b2MassData md;
            b->GetMassData(&md);
            md.I *= 1.0f / md.mass;  // the engine's Rigidbody2D defaults to a mass of 1
            md.mass = 1;
            b->SetMassData(&md);
        }
        auto anyAwake = [&] {
            for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
                if (b->GetType() == b2_dynamicBody && b->IsAwake()) return true;
            return false;
        };
        for (int i = 0; i < kSettleSteps || (allowSleep && anyAwake() && i < kMaxSleepSteps); ++i)
            world.Step(PhysicsWorld::kFixedStep, 8, 3);
        asleep = !anyAwake();
    }
    bool asleep = false;
    void Frame() { world.Step(PhysicsWorld::kFixedStep, 8, 3); }
};

template <class SceneT>
void Run(benchmark::State& state, bool allowSleep) {
    SceneT scene(static_cast<int>(state.range(0)), allowSleep);
    if (allowSleep && !scene.asleep) state.SetLabel("did not fall asleep");
    for (auto _ : state) scene.Frame();
}

void EngineAwake(benchmark::State& s) {
    Run<EngineScene>(s, false);
}
void BareAwake(benchmark::State& s) {
    Run<BareScene>(s, false);
}
void EngineAsleep(benchmark::State& s) {
    Run<EngineScene>(s, true);
}
void BareAsleep(benchmark::State& s) {
    Run<BareScene>(s, true);
}

BENCHMARK(EngineAwake)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareAwake)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(EngineAsleep)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareAsleep)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Keeps each run's time per frame so the ratios can be printed after the table.
class RatioReporter final : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> perFrame;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                perFrame[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nengine / bare Box2D, per frame (goal: within 1.2x)\n");
    for (const char* mode : {"Awake", "Asleep"}) {
        for (int n : {50, 100, 200}) {
            std::string engineName = std::string("Engine") + mode + "/" + std::to_string(n);
            std::string bareName = std::string("Bare") + mode + "/" + std::to_string(n);
            auto e = reporter.perFrame.find(engineName), b = reporter.perFrame.find(bareName);
            if (e == reporter.perFrame.end() || b == reporter.perFrame.end() || b->second <= 0) continue;
            std::printf("  %-6s %3d circles: engine %8.2f us, bare %8.2f us, ratio %.2fx\n", mode, n, e->second * 1e6,
                        b->second * 1e6, e->second / b->second);
        }
    }
    benchmark::Shutdown();
    return 0;
}
