/*
 * Builds the loading mask's two timelines by inserting tweens at fixed times into one sequence.
 * Appear and Disappear share the running handle and kill what it holds first, so only the newest
 * call goes on to report its end state. Initialize binds the panel and sets the starting scale and
 * position.
 */
#include "ui/animations/MaskFadePanelExtension.hpp"

#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

namespace {

using engine::tween::Ease;
using engine::tween::SequenceHandle;

// Insert takes a time from the start of the sequence, so steps can overlap instead of queueing. A
// missing image or rectangle simply adds no step.
void InsertScale(SequenceHandle& sequence, float at, engine::ui::Image* image, float scale, float duration, Ease ease) {
    if (!image) return;
    if (auto* rect = image->GetRectTransform()) {
        sequence.Insert(at, engine::ui::DOScale(*rect, engine::Vector3{scale, scale, scale}, duration).SetEase(ease));
    }
}

// The tweening layer's default curve, as the mask's opacity steps use it.
void InsertFade(SequenceHandle& sequence, float at, engine::ui::Image* image, float alpha, float duration) {
    if (image) sequence.Insert(at, engine::ui::DOFade(*image, alpha, duration));
}

}  // namespace

void MaskFadePanelExtension::Initialize(BasePanel* panel) {
    // A repeated call leaves the first owner and the current state alone.
    if (IsInitialized()) return;
    BindOwner(panel);
    for (auto* image : {settings_.loadingImage.Get(), settings_.coloredLoadingImage.Get()}) {
        if (!image) continue;
        // Scale 1 is also where Appear ends, so images still at this scale only fade in; the
        // scaling matters after a Disappear has enlarged them.
        if (auto* rect = image->GetRectTransform()) rect->SetLocalScale({1, 1, 1});
    }
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition({0, 0});
    MarkInitialized(UIState::IsInvisible);
}

void MaskFadePanelExtension::Appear(std::optional<float>, std::optional<float>) {
    running_.Kill();
    SetState(UIState::IsAppearing);
    running_ = engine::tween::Sequence();
    engine::tween::SequenceHandle& sequence = running_;
    InsertScale(sequence, 0, settings_.loadingImage.Get(), 1, 0.4f, Ease::OutSine);
    InsertScale(sequence, 0, settings_.coloredLoadingImage.Get(), 1, 0.4f, Ease::OutSine);
    InsertFade(sequence, 0, settings_.backgroundImage.Get(), 1, 0.2f);
    // The last tween to end: 0.3 + 0.25 = 0.55 s, which is kAppearEnd. Keep the two in step when
    // changing either.
    InsertFade(sequence, 0.3f, settings_.coloredLoadingImage.Get(), 1, 0.25f);
    sequence.InsertCallback(kAppearEnd, [] {});  // the timeline's length, with or without its images
    sequence.SetUpdate(true);                    // UI animation: it runs at any time scale
    sequence.SetTarget(*this).OnComplete([this] { SetState(UIState::IsVisible); });
}

void MaskFadePanelExtension::Disappear(std::optional<float>, std::optional<float>) {
    running_.Kill();
    SetState(UIState::IsDisappearing);
    running_ = engine::tween::Sequence();
    engine::tween::SequenceHandle& sequence = running_;
    InsertScale(sequence, 0.2f, settings_.loadingImage.Get(), kCoveredScale, 0.6f, Ease::InSine);
    InsertScale(sequence, 0.2f, settings_.coloredLoadingImage.Get(), kCoveredScale, 0.6f, Ease::InSine);
    InsertFade(sequence, 0.3f, settings_.coloredLoadingImage.Get(), 0, 0.25f);
    // Starts while the images are in the last tenth of a second of their growth (0.2 + 0.6 = 0.8
    // s) and ends at 0.7 + 0.2 = 0.9 s, which is kDisappearEnd.
    InsertFade(sequence, 0.7f, settings_.backgroundImage.Get(), 0, 0.2f);
    sequence.InsertCallback(kDisappearEnd, [] {});
    sequence.SetUpdate(true);
    sequence.SetTarget(*this).OnComplete([this] { SetState(UIState::IsInvisible); });
}

}  // namespace vorel
