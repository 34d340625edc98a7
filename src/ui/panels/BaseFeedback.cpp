/*
 * Plays a short message as one tween sequence: the content pops up from zero scale, tilts and
 * swings, and either floats and fades alongside the swings or straightens and shrinks after them.
 * SetDefaults fills the timing and position fields and PreAppear reads them once to build
 * timeline_, so changes must come between the two. When the sequence completes, the panel makes
 * itself disappear.
 */
#include "ui/panels/BaseFeedback.hpp"

#include <algorithm>

#include "engine/app/Random.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

namespace {
constexpr float kPopSeconds = 0.25f;
constexpr float kTiltStart = 0.1f;
constexpr float kFloatSeconds = 0.5f;
constexpr float kShrinkSeconds = 0.25f;
}  // namespace

vorel::PanelData BaseFeedback::DefaultPanelData() const {
    vorel::PanelData data = BasePanel::DefaultPanelData();
    data.CanvasID = "FeedbackCanvas";
    data.PanelType = PanelType::Feedback;
    data.PanelBehavior = PanelBehavior::Additive;
    return data;
}

void BaseFeedback::SetDefaults() {
    // An earlier fade leaves the group at alpha 0, so a reused message would stay invisible
    // without this.
    if (auto* group = GetCanvasGroup()) group->SetAlpha(1.0f);
    if (auto* rect = content.Get()) rect->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    duration_ = 1.0f;
    scale_ = 1.0f;
    rotationAngle_ = 30.0f;
    rotationRepeat_ = 5;
    appearPosition_ = {0.0f, 0.0f};
    disappearPosition_ = {0.0f, 50.0f};
    hasFadeOnDisappear_ = true;
}

void BaseFeedback::ResetForPool() {
    // Stopped first, or the running sequence would go on writing over the restored defaults.
    StopContentAnimations();
    SetDefaults();
}

void BaseFeedback::Initialize() {
    BasePanel::Initialize();
    // Virtual call: the defaults of a subclass are applied here too.
    SetDefaults();
}

void BaseFeedback::StopContentAnimations() {
    timeline_.Kill();
}

void BaseFeedback::PreAppear() {
    BasePanel::PreAppear();
    StopContentAnimations();
    if (engine::Random::Global().Range(0, 2) == 0) rotationAngle_ = -rotationAngle_;
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition(appearPosition_);
    engine::ui::RectTransform* rect = content.Get();
    if (!rect) return;

    using engine::tween::Ease;
    const float a = rotationAngle_;
    const float d = duration_;
    // A repeat count of 0 still gives one leg, which keeps the sequence running for duration_
    // seconds even when the angle is 0.
    const int legs = std::max(1, rotationRepeat_);
    // The swings wait for both the pop and the first tilt: with d = 1 the tilt ends at 0.1 + 0.5 =
    // 0.6 s, while with d = 0.2 it ends at 0.2 s and the pop's 0.25 s decides.
    const float t = std::max(kPopSeconds, kTiltStart + d / 2.0f);
    timeline_ = engine::tween::Sequence();
    engine::tween::SequenceHandle& timeline = timeline_;
    timeline.Insert(0.0f, engine::ui::DOScale(*rect, scale_, kPopSeconds).SetEase(Ease::OutBack));
    timeline.Insert(kTiltStart, engine::ui::DOLocalRotateZ(*rect, a, d / 2.0f).SetEase(Ease::InOutSine));
    timeline.Insert(t, engine::ui::DOLocalRotateZ(*rect, -a, d)
                           .SetEase(Ease::InOutSine)
                           .SetLoops(legs, engine::tween::LoopType::Yoyo));
    if (hasFadeOnDisappear_) {
        timeline.Insert(t, engine::ui::DOAnchorPos(*rect, disappearPosition_, kFloatSeconds).SetEase(Ease::OutSine));
        if (auto* group = GetCanvasGroup()) timeline.Insert(t, engine::ui::DOFade(*group, 0.0f, kFloatSeconds));
    } else {
        // End of the last swing: with d = 1 and 5 legs that is 0.6 + 5 = 5.6 s, so the content is
        // straight at 6.1 s and gone at 6.35 s.
        const float back = t + static_cast<float>(legs) * d;
        timeline.Insert(back, engine::ui::DOLocalRotateZ(*rect, 0.0f, d / 2.0f).SetEase(Ease::InOutSine));
        timeline.Insert(back + d / 2.0f, engine::ui::DOScale(*rect, 0.0f, kShrinkSeconds).SetEase(Ease::InBack));
    }
    // A message shown over a paused game still plays and goes.
    timeline.SetUpdate(true);
    // The callback looks the panel up through a reference instead of capturing this, and does
    // nothing if it no longer resolves.
    engine::Ref<BaseFeedback> self(*this);
    timeline.SetTarget(*rect).OnComplete([self] {
        if (BaseFeedback* feedback = self.Get()) feedback->Disappear().Forget();
    });
}

void BaseFeedback::OnDestroy() {
    StopContentAnimations();
    BasePanel::OnDestroy();
}

}  // namespace vorel
