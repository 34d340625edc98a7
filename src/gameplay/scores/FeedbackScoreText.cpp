/*
 * Animates one score text with three tracks over a single duration: a fade, a scale that pops in
 * and then out, and a rise that PlayAsync awaits before it disposes the text. SetWorldPosition
 * must come before PlayAsync, which offsets the text from that position and measures the canvas
 * scale at that world point.
 */
#include "gameplay/scores/FeedbackScoreText.hpp"

#include "core/objecthelpers/ComponentExtensions.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

namespace {

// The text's colour at the start of every play: the HUD's warm white, opaque again after the last fade.
constexpr engine::Color kWarmWhite = engine::Color::FromHex(0xFFF6E4);
constexpr float kFadedAlpha = 0.5f;

// Finds the nearest canvas among the ancestors; the search starts at the parent, so a canvas on
// the text's own object does not count.
const engine::ui::Canvas* CanvasAbove(const engine::Transform& t) {
    for (const engine::Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
        if (const auto* canvas = p->GetGameObject().GetComponent<engine::ui::Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

float FeedbackScoreText::CanvasUnitsPerWorldUnit() const {
    const engine::ui::Canvas* canvas = CanvasAbove(GetTransform());
    // With a scale of 0 the spawn offset and the rise both become zero, so the text still plays,
    // but in place.
    if (!canvas || !engine::Camera::Main()) return 0.0f;
    const engine::Vector2 a = ComponentExtensions::WorldToCanvas(*canvas, worldPosition_);
    // Projects a second point one world unit higher; if the two land at y 120 and 220, the scale
    // is 100 canvas units per world unit.
    const engine::Vector2 b = ComponentExtensions::WorldToCanvas(*canvas, worldPosition_ + engine::Vector3{0, 1, 0});
    return b.y - a.y;
}

void FeedbackScoreText::SetWorldPosition(engine::Vector3 worldPosition) {
    worldPosition_ = worldPosition;
    auto* rect = GetComponent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = CanvasAbove(GetTransform());
    if (rect && canvas) rect->SetAnchoredPosition(ComponentExtensions::WorldToCanvas(*canvas, worldPosition));
}

void FeedbackScoreText::KillTweens() {
    for (engine::tween::TweenHandle& tween : tweens_) tween.Kill();
    tweens_.clear();
}

engine::Task<> FeedbackScoreText::PlayAsync(std::string text) {
    engine::CancellationToken ct = DestroyToken();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    engine::ui::Text* label = _text.Get();
    if (!rect || !label) {
        Dispose();
        co_return;
    }
    const float unitsPerWorld = CanvasUnitsPerWorldUnit();
    // At 100 units per world unit the default 0.35 lifts the start by 35 units.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + engine::Vector2{0, _spawnHeight * unitsPerWorld});
    label->SetEnabled(true);
    label->SetColor(kWarmWhite);
    label->SetText("+" + text);

    const float d = _duration;
    // Stops what an earlier play left running, so two sets of tweens never pull at the same text.
    KillTweens();
    tweens_.push_back(engine::ui::DOFade(*label, kFadedAlpha, d * 0.5f).SetDelay(d * 0.5f).SetEase(_ease));
    // Pops in, holds, and is gone at five sixths of the duration, before the rise ends.
    engine::Ref<FeedbackScoreText> self(*this);
    // With a duration of 0.9 s the text grows until 0.3, holds until 0.45 and has shrunk to
    // nothing at 0.75.
    tweens_.push_back(
        engine::ui::DOScale(*rect, 1.0f, d / 3.0f).SetEase(engine::tween::Ease::OutBack).OnComplete([self, d] {
            FeedbackScoreText* text = self.Get();
            auto* r = text ? text->GetComponent<engine::ui::RectTransform>() : nullptr;
            // Joins the list so that KillTweens stops the shrink as well, though it starts only
            // once the pop-in completes.
            if (r) text->tweens_.push_back(engine::ui::DOScale(*r, 0.0f, d / 3.0f).SetDelay(d / 6.0f));
        }));
    // Relative to the raised start: at 100 units per world unit the default height of 1.1 adds 110
    // units.
    engine::tween::TweenHandle rise =
        engine::ui::DOAnchorPos(*rect, {0, _height * unitsPerWorld}, d).SetRelative().SetEase(_ease);
    tweens_.push_back(rise);
    co_await rise.AwaitCompletion(ct);
    // The rise also ends when its target goes; a gone text has nothing left to return.
    if (IsDestroyed()) co_return;
    // Virtual, so a pooled text goes back to its pool here.
    Dispose();
}

void FeedbackScoreText::Dispose() {
    if (auto* label = _text.Get()) label->SetEnabled(false);
    KillTweens();
}

}  // namespace vorel
