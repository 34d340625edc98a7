#pragma once
// ParticleSystem: short-lived dots or sprites thrown out in bursts from its
// transform, falling under their own gravity, growing or shrinking and
// changing colour over their life. Simulated in LateUpdate on scaled time (a
// time scale of 0 freezes them); directions and speeds come from a generator
// seeded from the engine's random, so one seed gives one run.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/app/Random.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/components/Renderer.hpp"

namespace engine {

// A number of particles emitted at once, time seconds after Play.
struct ParticleBurst {
    float time = 0;
    int count = 0;
};

// What the system emits and how its particles move and look.
struct ParticleSettings {
    float lifetime = 1;                          // seconds each particle lives
    float startSpeedMin = 1, startSpeedMax = 2;  // world units per second, in a random direction
    float startSize = 0.2f, endSize = 0.0f;      // world units, across the life
    Color startColor = Color::White(), endColor = Color::White().WithAlpha(0);
    Vector2 gravity{0, -9.81f};  // world units per second squared
    std::vector<ParticleBurst> bursts{{0, 10}};
    int maxParticles = 500;  // emission past this is dropped
    bool playOnAwake = true;
    Texture texture;  // invalid: a filled circle
};

// One live particle, in world space.
struct Particle {
    Vector2 position;
    Vector2 velocity;
    float age = 0;
};

// Emitter, simulation and drawing of one particle effect.
class ParticleSystem final : public Renderer {
public:
    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)) {}

    ParticleSettings& Settings() { return settings_; }
    const ParticleSettings& Settings() const { return settings_; }

    // Starts the burst clock from 0; bursts fire as it passes their times.
    void Play();
    // No further bursts; live particles play out.
    void Stop();
    bool IsPlaying() const { return playing_; }
    // Removes every live particle.
    void Clear() { particles_.clear(); }
    // Emits count particles now (up to maxParticles alive).
    void Emit(int count);
    // Ages, moves and emits by dt seconds (LateUpdate does this each frame).
    void Simulate(float dt);

    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }
    // Playing with bursts still to come, or particles alive.
    bool IsAlive() const;

    void Draw(Renderer2D& renderer, const OrthoCamera& view) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    ParticleSettings settings_;
    std::vector<Particle> particles_;
    Random random_;
    float clock_ = 0;
    std::size_t nextBurst_ = 0;  // bursts are fired in time order
    std::vector<ParticleBurst> sortedBursts_;
    bool playing_ = false;
};

}  // namespace engine
