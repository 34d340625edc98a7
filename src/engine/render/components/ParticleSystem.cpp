/*
 * Runs a particle effect on the processor: Play sorts the bursts and rewinds the clock, Simulate
 * moves and retires particles and then fires the bursts that are due, and Draw derives size and
 * colour from each particle's age. Particles are kept in world space, so moving the transform
 * affects only later emissions.
 */
#include "engine/render/components/ParticleSystem.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {
// Sums of float frame steps land a hair off exact lifetimes; closer than this counts as reached.
constexpr float kTimeEpsilon = 1e-5f;
}  // namespace

void ParticleSystem::Awake() {
    // Draws one number from the shared generator, so the order in which systems awake decides
    // their seeds.
    random_.Seed(Random::Global().NextU64());
    if (settings_.playOnAwake) Play();
}

void ParticleSystem::LateUpdate() {
    if (Application* app = Application::TryCurrent()) Simulate(static_cast<float>(app->GetTime().DeltaTime()));
}

void ParticleSystem::Play() {
    // Bursts are copied here, so edits to the settings after Play wait for the next Play. Live
    // particles are kept.
    sortedBursts_ = settings_.bursts;
    std::stable_sort(sortedBursts_.begin(), sortedBursts_.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    clock_ = 0;
    nextBurst_ = 0;
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

bool ParticleSystem::IsAlive() const {
    // playing_ stays true after the last burst, so the burst index is what tells whether more will
    // come.
    return !particles_.empty() || (playing_ && nextBurst_ < sortedBursts_.size());
}

void ParticleSystem::Emit(int count) {
    const Vector2 origin = GetTransform().Position();
    // Clamped at zero because maxParticles may be lowered below the number already alive.
    const int room = std::max(0, settings_.maxParticles - ParticleCount());
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        const float angle = random_.Range(0.0f, 2 * math::kPi);
        const float speed =
            random_.Range(settings_.startSpeedMin, std::max(settings_.startSpeedMin, settings_.startSpeedMax));
        particles_.push_back({origin, Vector2{std::cos(angle), std::sin(angle)} * speed, 0});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) return;
    // Existing particles move first, so those emitted this step start at age 0 at the emitter.
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position: from rest, gravity -10 and dt 0.1 give velocity -1 and
        // a move of -0.1 in the same step.
        p.velocity += settings_.gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [this](const Particle& p) { return p.age + kTimeEpsilon >= settings_.lifetime; });
    if (!playing_) return;
    clock_ += dt;
    // A long step can fire several bursts: with times 0 and 0.5, a first step of 1 second emits
    // both.
    while (nextBurst_ < sortedBursts_.size() && sortedBursts_[nextBurst_].time <= clock_ + kTimeEpsilon) {
        Emit(sortedBursts_[nextBurst_].count);
        ++nextBurst_;
    }
}

void ParticleSystem::Draw(Renderer2D& renderer, const OrthoCamera& view) {
    const float ppu = view.PixelsPerUnit();
    for (const Particle& p : particles_) {
        // A lifetime of zero counts as fully aged, which avoids the division.
        const float t = settings_.lifetime > 0 ? math::Clamp01(p.age / settings_.lifetime) : 1.0f;
        const float size = math::Lerp(settings_.startSize, settings_.endSize, t) * ppu;
        if (size <= 0) continue;
        const Color color = Color::Lerp(settings_.startColor, settings_.endColor, t);
        const Vector2 at = view.WorldToScreen(p.position);
        if (settings_.texture) {
            renderer.DrawSprite(settings_.texture, at, {size, size}, 0, color);
        } else {
            renderer.FillCircle(at, size / 2, color);
        }
    }
}

}  // namespace engine
