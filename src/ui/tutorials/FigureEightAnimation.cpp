/*
 * Moves the object along a closed curve by tweening a phase from 0 to 1 in endless loops. Each
 * tween step stores the phase and places the object at centre_ plus PointAt of that phase.
 */
#include "ui/tutorials/FigureEightAnimation.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

namespace {
constexpr float kTau = 6.28318530718f;
}  // namespace

engine::Vector2 FigureEightAnimation::PointAt(float t) const {
    // Gerono's lemniscate: through the centre twice a loop, once each way.
    const float a = kTau * t;
    // With the default extent, t = 0.125 gives about (113, 80), t = 0.25 gives (160, 0) and t =
    // 0.5 is back at (0, 0).
    return {extent.x * std::sin(a), extent.y * std::sin(2.0f * a)};
}

void FigureEightAnimation::Play(float speed) {
    loop_.Kill();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    // Written as a negation so that NaN is refused along with zero and negative speeds.
    if (!rect || !(speed > 0.0f) || !std::isfinite(speed)) return;
    // The centre is taken once. A later call may find the object stopped partway along the path,
    // and reading its position again would shift the whole eight.
    if (!hasCentre_) {
        centre_ = rect->AnchoredPosition();
        hasCentre_ = true;
    }
    phase_ = 0.0f;
    // The callbacks use this directly, which holds because OnDestroy kills the loop. Phases 0 and
    // 1 are the same point, so the restart shows no jump.
    loop_ = engine::tween::To([this] { return phase_; },
                              [this, moved = engine::Ref<engine::ui::RectTransform>(*rect)](float t) {
                                  phase_ = t;
                                  if (auto* r = moved.Get()) r->SetAnchoredPosition(centre_ + PointAt(t));
                              },
                              1.0f, 1.0f / speed)
                .SetEase(engine::tween::Ease::Linear)
                .SetLoops(-1, engine::tween::LoopType::Restart)
                .SetTarget(*this);
}

void FigureEightAnimation::Stop() {
    loop_.Kill();
}

}  // namespace vorel
