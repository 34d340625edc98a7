#pragma once
// FeedbackScoreText: the floating "+N" of a merge, a Text on a canvas over the
// board. It starts a little above where it is placed, pops in, rises and fades,
// shrinks away and then disposes itself.

#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenHandle.hpp"

namespace engine::ui {
class Text;
}

namespace vorel {

// The floating score text; see the top of this file.
class FeedbackScoreText : public engine::Component {
public:
    // Set on the template. Heights are world units; the text converts them through the main camera.
    engine::Ref<engine::ui::Text> _text;
    float _height = 1.1f;
    float _spawnHeight = 0.35f;
    float _duration = 0.9f;
    engine::tween::Ease _ease = engine::tween::Ease::OutQuad;

    // Puts the text over a point of the board (world space seen by the main camera).
    void SetWorldPosition(engine::Vector3 worldPosition);
    // Plays the whole animation with the label "+" and text, then calls Dispose. Ends silently
    // when the object goes first.
    engine::Task<> PlayAsync(std::string text);
    // Hides the text and stops its tweens.
    virtual void Dispose();

protected:
    // Canvas units per world unit upwards at the text's canvas; 0 when nothing sees the board.
    float CanvasUnitsPerWorldUnit() const;
    void KillTweens();

private:
    engine::Vector3 worldPosition_{};
    std::vector<engine::tween::TweenHandle> tweens_;  // what the running play started, stopped by KillTweens
};

}  // namespace vorel
