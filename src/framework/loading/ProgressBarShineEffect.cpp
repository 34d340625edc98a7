/*
 * Moves a highlight along x in an endless coroutine that Start launches and loop_ owns. Awake must
 * have found the rectangle first, as the coroutine ends at once without one.
 */
#include "framework/loading/ProgressBarShineEffect.hpp"

#include <algorithm>

#include "engine/app/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/RectTransform.hpp"

namespace vorel {

void ProgressBarShineEffect::Awake() {
    rectTransform_ = GetComponent<engine::ui::RectTransform>();
}

void ProgressBarShineEffect::Start() {
    loop_ = LoopAsync(this, DestroyToken());
}

engine::Task<> ProgressBarShineEffect::LoopAsync(ProgressBarShineEffect* self, engine::CancellationToken ct) {
    engine::ui::RectTransform* rect = self->rectTransform_;
    if (!rect) co_return;
    // Read once, so the sweep keeps the height the highlight had at the start.
    const float y = rect->AnchoredPosition().y;
    double timer = 0;
    while (true) {
        timer += self->time_.DeltaTime();
        const double t = self->traverseDuration > 0 ? std::clamp(timer / self->traverseDuration, 0.0, 1.0) : 1.0;
        rect->SetAnchoredPosition({self->start + (self->end - self->start) * static_cast<float>(t), y});
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        // Checked after the frame wait, so the end position gets its own frame before the pause
        // begins.
        if (timer >= self->traverseDuration) {
            timer = 0;
            co_await engine::Delay(self->loopDelay, engine::Clock::Scaled, ct);
        }
    }
}

}  // namespace vorel
