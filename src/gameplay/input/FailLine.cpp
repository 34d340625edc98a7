#include "gameplay/input/FailLine.hpp"

#include "engine/app/Time.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/task/Waits.hpp"
#include "engine/tween/Tween.hpp"

namespace vorel {

namespace {
// The ray starts left of any box the scene may hold and is long enough to cross it.
constexpr float kRayStartX = -10.0f;
constexpr float kRayLength = 100.0f;
}  // namespace

void FailLine::Start() {
    SetAlpha(0.0f);
}

void FailLine::OnDestroy() {
    StopTweens();
}

void FailLine::Update() {
    if (IsReadyForVisibility()) {
        if (!isChecking_ && !IsActive) CheckingAsync().Forget();
    } else if (IsActive) {
        ChangeVisibility(false);
    }
}

bool FailLine::IsReadyForVisibility() const {
    // Triggers too, as the board's fail check: in soft-body mode a piece's only circle is its trigger.
    const engine::QueryFilter filter{GamePieceLayer, /*hitTriggers*/ true};
    return static_cast<bool>(physics_.Raycast({kRayStartX, VisibilityHeight}, {1, 0}, kRayLength, filter));
}

engine::Task<> FailLine::CheckingAsync() {
    isChecking_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{isChecking_};
    engine::CancellationToken ct = DestroyToken();
    double remaining = StayDuration;
    for (;;) {
        if (remaining <= 0) {
            ChangeVisibility(true);
            co_return;
        }
        if (!IsReadyForVisibility()) co_return;
        co_await engine::Yield(engine::FramePoint::EndOfFrame, ct);
        remaining -= time_.DeltaTime();
    }
}

void FailLine::ChangeVisibility(bool value) {
    IsActive = value;
    StopTweens();
    auto get = [this] { return alpha_; };
    auto set = [this](float a) { SetAlpha(a); };
    fade_ = engine::tween::To(get, set, value ? kShownAlpha : 0.0f, kFadeSeconds).SetTarget(*this);
    if (!value) return;
    // Set when the fade-in ends, so StopTweens reaches the pulse too.
    fade_.OnComplete([this, get, set] {
        fade_ = engine::tween::To(get, set, kPulseAlpha, kFadeSeconds)
                    .SetEase(engine::tween::Ease::InOutSine)
                    .SetLoops(-1, engine::tween::LoopType::Yoyo)
                    .SetTarget(*this);
    });
}

void FailLine::SetAlpha(float alpha) {
    alpha_ = alpha;
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        engine::Color color = sprite->GetColor();  // the sprite keeps its tint
        color.a = alpha;
        sprite->SetColor(color);
    }
}

void FailLine::StopTweens() {
    fade_.Kill();
}

}  // namespace vorel
