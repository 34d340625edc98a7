/*
 * Turns progress reports into gradual movement of a fill image: UpdateProgress works out the
 * target and replaces the coroutine that moves the image frame by frame.
 */
#include "framework/loading/ProgressBar.hpp"

#include <algorithm>

#include "engine/app/Time.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/Image.hpp"

namespace vorel {

void ProgressBar::UpdateProgress(float percentage, float begin, float end) {
    const float target = std::clamp((end - begin) * std::clamp(percentage, 0.0f, 1.0f) + begin, 0.0f, 1.0f);
    currentFillAmount_ = target;
    // The old fill ends before the new one starts, so two never write to the image in turn.
    fill_.Reset();
    fill_ = FillAsync(this, target, DestroyToken());
}

engine::Task<> ProgressBar::FillAsync(ProgressBar* self, float target, engine::CancellationToken ct) {
    engine::ui::Image* image = self->filler.Get();
    const float start = image ? image->FillAmount() : 0.0f;
    const double duration = self->fillDuration;
    double timer = 0;
    while (timer <= duration) {
        // A duration of 0 gives t = 1, so the first pass already sets the target.
        const double t = duration > 0 ? std::clamp(timer / duration, 0.0, 1.0) : 1.0;
        // Fetched again after each wait, since the image may have gone meanwhile.
        if (engine::ui::Image* fill = self->filler.Get())
            fill->SetFillAmount(start + static_cast<float>(t) * (target - start));
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        timer += self->time_.DeltaTime();
    }
    if (engine::ui::Image* fill = self->filler.Get()) fill->SetFillAmount(target);
}

}  // namespace vorel
