#pragma once
// BaseTextPanel: the shared base of the hand tutorials and the level panels: a text bubble that
// sizes itself to its text a frame after it changes, a list of appear positions taken in turn or at
// random, and a fade of the panel's canvas group in (then the panel's animation starts) and out
// (then the panel resets and destroys its object).
//
// The one-time set-up resets the values below (SetDefaults), so callers set them after the panel is
// made and before it appears. The fade-out ends the panel by itself; the panel's own disappearance
// ends it too once its extensions finish, so a template that wants its fade-out seen carries an
// extension that lasts as long (HoldPanelExtension), never a second tween of the same alpha.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "ui/panels/BasePanel.hpp"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace vorel {

class BaseTextPanel : public BasePanel {
public:
    // Seconds of the fades in and out of the canvas group.
    static constexpr float kFadeSeconds = 0.15f;
    // The bubble is this much larger than its text, both ways.
    static constexpr float kTextAreaPadding = 1.35f;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> textArea;  // the bubble
    engine::Ref<engine::ui::Text> textMesh;   // its text

    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    float Scale() const { return scale_; }
    void SetScale(float scale) { scale_ = scale; }
    // Degrees around the screen axis.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    float DelayBetweenLoops() const { return delayBetweenLoops_; }
    void SetDelayBetweenLoops(float seconds) { delayBetweenLoops_ = seconds; }
    const std::string& Text() const { return text_; }
    void SetTextValue(std::string text) { text_ = std::move(text); }
    engine::Vector2 TextOffset() const { return textOffset_; }
    void SetTextOffset(engine::Vector2 offset) { textOffset_ = offset; }
    engine::tween::Ease Ease() const { return ease_; }
    void SetEase(engine::tween::Ease ease) { ease_ = ease; }
    const std::vector<engine::Vector2>& AppearPositions() const { return appearPositions_; }
    void SetAppearPositions(std::vector<engine::Vector2> positions) { appearPositions_ = std::move(positions); }
    bool AppearInOrder() const { return appearInOrder_; }
    void SetAppearInOrder(bool inOrder) { appearInOrder_ = inOrder; }
    // The index of the position last used (0 at creation; SetDefaults keeps it).
    int PositionIndex() const { return currentPositionIndex_; }

    // The next position: (0, 0) without positions; in order, the index advances first (so p0, p1,
    // p2 give p1, p2, p0, ...); else a random one. Every read advances.
    engine::Vector2 AppearPosition();
    // Replaces the positions by this one alone.
    void SetAppearPosition(engine::Vector2 position) { appearPositions_ = {position}; }

    // The values of the class; the base's are the table's first column.
    virtual void SetDefaults();
    virtual void PlayHandAnimation(bool isFirst) = 0;
    // Shows the bubble exactly when text is not blank, then lays it out around the text (see
    // CRUpdateText).
    virtual void SetText(std::string text, bool withAnimation);

    // For a memory pool taking or returning the panel.
    virtual void OnSpawn();
    virtual void OnDespawn();

    static bool IsBlank(const std::string& text);

protected:
    // The panel's one-time set-up, then SetDefaults.
    void Initialize() override;
    // Placed at the next position, faded in; then PlayHandAnimation(true). The bubble shows the text.
    void PreAppear() override;
    // Faded out; then SetDefaults and the object destroyed.
    void PreDisappear() override;
    void OnDestroy() override;

    // At once the text and the bubble's place; once the text has been laid out (the frame's end)
    // the bubble's size, the fitter and the layout, and the punch when withAnimation.
    virtual engine::Task<> CRUpdateText(std::string text, bool withAnimation);
    // What the panel's own destruction stops besides its fades (the hand's animations).
    virtual void StopOwnAnimations() {}

    // The steps of PreAppear after the placement, and of PreDisappear.
    void FadeInThenPlay();
    void FadeOutThenDestroy();
    // The canvas group's alpha to alpha over kFadeSeconds, then `then` while the panel lives (at
    // once without a group).
    void FadeGroup(float alpha, void (*then)(BaseTextPanel&));
    // The text area's step of an appearance: hidden for a blank text, else SetText(text, false).
    void ShowTextArea();
    void SetTextAreaActive(bool active);
    // SetDefaults, then the object destroyed; what the end of a disappearance does.
    void ResetAndDestroy();

    float duration_ = 1.0f;
    float scale_ = 1.0f;
    float rotation_ = 0.0f;
    float delayBetweenLoops_ = 0.5f;
    std::string text_;
    engine::Vector2 textOffset_{0.0f, -150.0f};
    engine::tween::Ease ease_ = engine::tween::Ease::InOutSine;
    std::vector<engine::Vector2> appearPositions_{{0.0f, 0.0f}};
    bool appearInOrder_ = true;
    int currentPositionIndex_ = 0;

private:
    static engine::Task<> UpdateTextAsync(BaseTextPanel* self, std::string text, bool withAnimation,
                                          engine::CancellationToken ct);

    engine::tween::TweenHandle groupFade_;
    engine::tween::TweenHandle punch_;
    engine::Task<> textRoutine_;  // a new text replaces (and so ends) the running layout
};

}  // namespace vorel
