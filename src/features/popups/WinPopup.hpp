#pragma once
// WinPopup: the result screen at the end of a Classic run (after giving up a
// lost one): the run's score and the best score. Play again reloads the game
// scene straight into a new run of the same mode; no thanks, which opens a
// short while after the popup has appeared, reloads it to the home screen.

#include <memory>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/BasePopup.hpp"

namespace vorel {

class BaseButton;
class DataService;
class DelayedButton;
class GameService;
class ScoreService;
class TextController;

class WinPopup final : public BasePopup {
public:
    // Seconds after the popup has appeared before the no-thanks button starts to fade in.
    static constexpr float kNoThanksDelaySeconds = 2.0f;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<BaseButton> buttonPlayAgain;
    engine::Ref<DelayedButton> buttonNoThanks;
    engine::Ref<TextController> textScore;
    engine::Ref<TextController> textHighScore;

    void InjectFrom(engine::di::Container& container) override;

    void OnClickPlayAgain();
    void OnClickNoThanks();

protected:
    // Shows play again in Classic only, connects both buttons and writes the score and the best.
    void PreAppear() override;
    // Opens the no-thanks button after kNoThanksDelaySeconds (not awaited).
    void PostAppear() override;

private:
    // Weak: the popup sits on the main scene's canvas and may outlive the game scene.
    std::weak_ptr<GameService> game_;
    std::weak_ptr<ScoreService> scores_;
    std::weak_ptr<DataService> data_;
    engine::HookHandle playAgainListener_;
    engine::HookHandle noThanksListener_;
};

}  // namespace vorel
