/*
 * Takes a text panel from its appearance to its destruction. PreAppear places it, fades the canvas
 * group in and then starts PlayHandAnimation(true), while the text area is filled alongside.
 * PreDisappear stops the panel's animations, fades the group out, then resets and destroys the
 * object. Both fades share groupFade_, so a fade-out takes over from an unfinished fade-in.
 */
#include "ui/tutorials/BaseTextPanel.hpp"

#include <algorithm>
#include <cctype>

#include "core/helpers/IEnumerableExtensions.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiTweens.hpp"
#include "engine/ui/layout/ContentSizeFitter.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace vorel {

namespace {
constexpr float kPunchFraction = 0.1f;
constexpr float kPunchSeconds = 0.1f;
}  // namespace

// An empty text counts as blank, since all_of is true for no characters. The unsigned char
// matters: isspace is undefined for negative values, which a plain char can give for bytes outside
// ASCII.
bool BaseTextPanel::IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

engine::Vector2 BaseTextPanel::AppearPosition() {
    if (appearPositions_.empty()) return {0.0f, 0.0f};
    if (appearInOrder_) {
        // With three positions an index of 2 gives (2 + 1) % 3 = 0, and a single position gives 0
        // every time. A negative index counts as 0, so the remainder cannot be negative.
        const int count = static_cast<int>(appearPositions_.size());
        // An index past a shortened list starts it over rather than reading beyond it.
        currentPositionIndex_ = (std::max(0, currentPositionIndex_) + 1) % count;
        return appearPositions_[static_cast<std::size_t>(currentPositionIndex_)];
    }
    return IEnumerableExtensions::GetRandom(appearPositions_);
}

void BaseTextPanel::SetDefaults() {
    duration_ = 1.0f;
    scale_ = 1.0f;
    rotation_ = 0.0f;
    delayBetweenLoops_ = 0.5f;
    text_.clear();
    textOffset_ = {0.0f, -150.0f};
    ease_ = engine::tween::Ease::InOutSine;
    appearPositions_ = {{0.0f, 0.0f}};
    appearInOrder_ = true;
}

void BaseTextPanel::OnSpawn() {
    SetDefaults();
}

void BaseTextPanel::OnDespawn() {
    SetDefaults();
}

void BaseTextPanel::Initialize() {
    BasePanel::Initialize();
    SetDefaults();
}

void BaseTextPanel::OnDestroy() {
    groupFade_.Kill();
    punch_.Kill();
    StopOwnAnimations();
    BasePanel::OnDestroy();
}

void BaseTextPanel::SetTextAreaActive(bool active) {
    if (engine::ui::Image* area = textArea.Get()) area->GetGameObject().SetActive(active);
}

void BaseTextPanel::SetText(std::string text, bool withAnimation) {
    SetTextAreaActive(!IsBlank(text));
    textRoutine_ = CRUpdateText(std::move(text), withAnimation);
}

engine::Task<> BaseTextPanel::CRUpdateText(std::string text, bool withAnimation) {
    // The token ties the routine's wait to the panel's life, which the plain self pointer relies
    // on.
    return UpdateTextAsync(this, std::move(text), withAnimation, DestroyToken());
}

engine::Task<> BaseTextPanel::UpdateTextAsync(BaseTextPanel* self, std::string text, bool withAnimation,
                                              engine::CancellationToken ct) {
    self->text_ = text;
    if (engine::ui::Text* mesh = self->textMesh.Get()) mesh->SetText(text);
    if (engine::ui::Image* area = self->textArea.Get()) {
        if (auto* rect = area->GetRectTransform()) rect->SetAnchoredPosition(self->textOffset_);
    }
    // The text lays itself out in the frame's layout pass (drawing time); its size is read after it,
    // at the frame's end.
    co_await engine::Yield(engine::FramePoint::EndOfFrame, ct);
    // The references are read again because the children may have gone during the wait.
    engine::ui::Image* area = self->textArea.Get();
    engine::ui::Text* mesh = self->textMesh.Get();
    engine::ui::RectTransform* areaRect = area ? area->GetRectTransform() : nullptr;
    engine::ui::RectTransform* meshRect = mesh ? mesh->GetRectTransform() : nullptr;
    // A text of 200 x 40 gives a bubble of 270 x 54.
    if (areaRect && meshRect) areaRect->SetSizeDelta(meshRect->Size() * kTextAreaPadding);
    if (auto* fitter = self->GetComponent<engine::ui::ContentSizeFitter>()) {
        fitter->SetLayoutVertical();
        fitter->SetLayoutHorizontal();
    }
    // The sizes changed after this frame's layout pass, so the layout is rebuilt now rather than
    // left for the next one.
    if (auto* rect = self->GetRectTransform()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    if (withAnimation && areaRect) {
        // The old punch ends first, so two of them never drive the same scale. The strength
        // follows the current scale: at scale 1 it is 0.1.
        self->punch_.Kill();
        self->punch_ = engine::tween::DOPunchScale(areaRect->GetTransform(), areaRect->LocalScale() * kPunchFraction,
                                                   kPunchSeconds, {.vibrato = 10, .elasticity = 1.0f});
    }
}

void BaseTextPanel::PreAppear() {
    BasePanel::PreAppear();
    if (auto* rect = GetRectTransform()) rect->SetAnchoredPosition(AppearPosition());
    // Without a canvas group PlayHandAnimation(true) runs inside this call, before the text area
    // is shown; with one it waits for the 0.15 s fade.
    FadeInThenPlay();
    ShowTextArea();
}

void BaseTextPanel::FadeInThenPlay() {
    FadeGroup(1.0f, [](BaseTextPanel& panel) { panel.PlayHandAnimation(true); });
}

// The follow-up is a plain function pointer that gets the panel as its argument, so it can capture
// nothing that might outlive the panel.
void BaseTextPanel::FadeGroup(float alpha, void (*then)(BaseTextPanel&)) {
    groupFade_.Kill();
    engine::ui::CanvasGroup* group = GetCanvasGroup();
    if (!group) {
        then(*this);
        return;
    }
    engine::Ref<BaseTextPanel> self(*this);
    // The panel's own disappearance may have destroyed the object first: then this does nothing.
    groupFade_ = engine::ui::DOFade(*group, alpha, kFadeSeconds).OnComplete([self, then] {
        if (BaseTextPanel* panel = self.Get()) then(*panel);
    });
}

void BaseTextPanel::ShowTextArea() {
    // Without a text area the text mesh is left as it is too.
    if (!textArea.Get()) return;
    if (IsBlank(text_)) {
        SetTextAreaActive(false);
    } else {
        SetText(text_, false);
    }
}

void BaseTextPanel::PreDisappear() {
    BasePanel::PreDisappear();
    FadeOutThenDestroy();
}

void BaseTextPanel::FadeOutThenDestroy() {
    // The animations stop before the fade, so nothing of theirs moves or recolours the panel while
    // it goes.
    StopOwnAnimations();
    FadeGroup(0.0f, [](BaseTextPanel& panel) { panel.ResetAndDestroy(); });
}

void BaseTextPanel::ResetAndDestroy() {
    SetDefaults();
    engine::Destroy(GetGameObject());
}

}  // namespace vorel
