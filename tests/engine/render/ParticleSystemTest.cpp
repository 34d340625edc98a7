// ParticleSystem: bursts emit their counts at their times, particles live for
// their lifetime, fall under gravity and fade; the frame drives them in
// LateUpdate on scaled time; the engine's seed makes runs repeat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/Application.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/SceneFrameHooks.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/TempFolder.hpp"

namespace {

using engine::ParticleBurst;
using engine::ParticleSettings;
using engine::ParticleSystem;

constexpr float kFrame = 1.0f / 60.0f;

ParticleSettings Settings(std::vector<ParticleBurst> bursts, float lifetime) {
    ParticleSettings s;
    s.bursts = std::move(bursts);
    s.lifetime = lifetime;
    return s;
}

TEST(ParticleSystem, BurstsEmitTheirCountAtTheirTimeAndParticlesLiveTheirLifetime) {
    engine::SceneManager world;
    auto& o = world.CreateScene("S").CreateGameObject("Sparks");
    // Out of order on purpose: bursts fire by time.
    auto& sparks = o.AddComponent<ParticleSystem>(Settings({{0.5f, 4}, {0, 10}}, 0.75f));
    ASSERT_TRUE(sparks.IsPlaying());

    sparks.Simulate(kFrame);  // the burst at 0 fires at the first step
    EXPECT_EQ(sparks.ParticleCount(), 10);
    for (int i = 0; i < 28; ++i) sparks.Simulate(kFrame);  // 29 steps: 0.483 s
    EXPECT_EQ(sparks.ParticleCount(), 10);
    sparks.Simulate(kFrame);  // 0.5 s: the second burst
    EXPECT_EQ(sparks.ParticleCount(), 14);
    for (int i = 0; i < 15; ++i) sparks.Simulate(kFrame);  // the first ten are 0.733 s old
    EXPECT_EQ(sparks.ParticleCount(), 14);
    sparks.Simulate(kFrame);  // 0.75 s: the first ten are gone, the later four live on
    EXPECT_EQ(sparks.ParticleCount(), 4);
    EXPECT_TRUE(sparks.IsAlive());
    for (int i = 0; i < 30; ++i) sparks.Simulate(kFrame);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_FALSE(sparks.IsAlive()) << "every burst fired and every particle died";
}

TEST(ParticleSystem, EmissionStopsAtTheCapAndPlayRestartsTheBursts) {
    engine::SceneManager world;
    auto settings = Settings({{0, 30}}, 10);
    settings.maxParticles = 25;
    auto& fx = world.CreateScene("S").CreateGameObject("Fx").AddComponent<ParticleSystem>(settings);
    fx.Simulate(kFrame);
    EXPECT_EQ(fx.ParticleCount(), 25);
    fx.Emit(5);
    EXPECT_EQ(fx.ParticleCount(), 25);

    fx.Clear();
    fx.Stop();
    fx.Simulate(kFrame);
    EXPECT_EQ(fx.ParticleCount(), 0) << "a stopped system fires no bursts";
    fx.Play();
    fx.Simulate(kFrame);
    EXPECT_EQ(fx.ParticleCount(), 25);
}

TEST(ParticleSystem, ParticlesStartAtTheEmitterAndFallUnderGravity) {
    engine::SceneManager world;
    auto& o = world.CreateScene("S").CreateGameObject("Fx");
    o.GetTransform().SetPosition({2, 3});
    auto settings = Settings({{0, 20}}, 5);
    settings.startSpeedMin = settings.startSpeedMax = 1;
    settings.gravity = {0, -10};
    auto& fx = o.AddComponent<ParticleSystem>(settings);
    fx.Simulate(kFrame);
    for (const auto& p : fx.Particles()) {
        EXPECT_FLOAT_EQ(p.position.x, 2);
        EXPECT_FLOAT_EQ(p.position.y, 3);
        EXPECT_NEAR(p.velocity.Magnitude(), 1, 1e-4f);
    }
    for (int i = 0; i < 60; ++i) fx.Simulate(kFrame);
    for (const auto& p : fx.Particles()) {
        // After 1 s at most 1 unit of drift from the throw and about 5 down from gravity.
        EXPECT_LT(p.position.y, 3 - 3.5f);
        EXPECT_NEAR(p.velocity.y, -10, 1.01f);
    }
}

// Through a real frame: LateUpdate on scaled time, seeded from the application.
class ParticleFrame : public ::testing::Test {
protected:
    engine::CommandLine Line(std::uint64_t seed) const {
        engine::CommandLine line;
        line.Headless = true;
        line.Seed = seed;
        line.DataDir = folder_.Path().string();
        return line;
    }

    // Positions of the particles after frames, in a fresh application seeded with seed.
    std::vector<engine::Vector2> Run(std::uint64_t seed, int frames, double timeScale, int* alive) const {
        engine::Application app(Line(seed));
        engine::SceneManager world;
        engine::SceneFrameHooks hooks(app, world);
        app.GetTime().SetTimeScale(timeScale);
        auto& fx = world.CreateScene("S").CreateGameObject("Fx").AddComponent<ParticleSystem>(Settings({{0, 8}}, 0.5f));
        app.RunFrames(frames);
        *alive = fx.ParticleCount();
        std::vector<engine::Vector2> at;
        for (const auto& p : fx.Particles()) at.push_back(p.position);
        return at;
    }

    testing_files::TempFolder folder_{"vorel-particles"};
};

TEST_F(ParticleFrame, LateUpdateAdvancesOnScaledTimeAndTheSeedRepeatsTheRun) {
    int alive = 0;
    const auto a = Run(7, 10, 1.0, &alive);
    EXPECT_EQ(alive, 8);
    const auto b = Run(7, 10, 1.0, &alive);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "particle " << i;
    const auto c = Run(8, 10, 1.0, &alive);
    EXPECT_NE(a[0], c[0]) << "another seed throws them another way";

    Run(7, 40, 1.0, &alive);
    EXPECT_EQ(alive, 0) << "past their half-second lifetime";
    // At time scale 0 they neither move nor age (the burst still fires: it is due at time 0).
    const auto frozen = Run(7, 40, 0.0, &alive);
    EXPECT_EQ(alive, 8);
    for (const auto& p : frozen) EXPECT_EQ(p, engine::Vector2(0, 0));
}

}  // namespace
