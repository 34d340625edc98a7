#pragma once
// ToastFeedback: a notice that pops in, stays still for its wait and floats away: the feedback
// timeline with no tilt and no wobble, so its one leg of `Duration()` seconds is the wait.
//
// Its wait is read when it starts to appear, so it is set between creation and appearance:
//   panels.Create<ToastFeedback>()->SetText("Saved").SetWaitDuration(3).Appear().Forget();

#include <string>

#include "engine/scene/Ref.hpp"
#include "ui/panels/BaseFeedback.hpp"

namespace vorel {

class TextController;

class ToastFeedback final : public BaseFeedback {
public:
    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> notificationTMP;

    // Writes the text at once.
    ToastFeedback& SetText(const std::string& text);
    ToastFeedback& SetWaitDuration(float seconds);

    void SetDefaults() override;
};

}  // namespace vorel
