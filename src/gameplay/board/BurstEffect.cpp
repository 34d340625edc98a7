/*
 * Edits the object's ParticleSystem in place through Settings(), looked up afresh in each method;
 * without one, Tint and Start do nothing and Update destroys the object.
 */
#include "gameplay/board/BurstEffect.hpp"

#include <cmath>

#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

void BurstEffect::Tint(engine::Color color) {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    auto& s = particles->Settings();
    s.startColor = {color.r, color.g, color.b, s.startColor.a};
    s.endColor = {color.r, color.g, color.b, s.endColor.a};
}

void BurstEffect::Start() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    const float scale = std::abs(GetTransform().LossyScale().x);
    // A zero scale would wipe out the speeds and sizes, and 1 changes nothing; at 2, a startSize
    // of 0.5 becomes 1.
    if (scale <= 0.0f || scale == 1.0f) return;
    auto& s = particles->Settings();
    s.startSpeedMin *= scale;
    s.startSpeedMax *= scale;
    s.startSize *= scale;
    s.endSize *= scale;
    s.gravity = s.gravity * scale;
}

void BurstEffect::Update() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles || !particles->IsAlive()) engine::Destroy(GetGameObject());
}

}  // namespace vorel
