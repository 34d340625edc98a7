#pragma once
// FailPopup: the base of the popups a lost run shows. Its give-up button opens
// a short while after the popup has appeared; a click on it closes the popup,
// and each mode's popup adds what giving up means there.

#include <memory>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/BasePopup.hpp"

namespace vorel {

class DelayedButton;
class GameService;
class PanelService;

// Base of FailPopupClassic; the give-up path only (a play-on needs rewarded videos).
class FailPopup : public BasePopup {
public:
    // Seconds after the popup has appeared before the give-up button starts to fade in.
    static constexpr float kGiveUpDelaySeconds = 2.0f;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<DelayedButton> buttonGiveUp;

    // Takes the game flow and the panel service from the container, besides the base's.
    void InjectFrom(engine::di::Container& container) override;

protected:
    // Connects the give-up button.
    void PreAppear() override;
    // Opens the give-up button after kGiveUpDelaySeconds (not awaited).
    void PostAppear() override;
    // The give-up button takes no further click and the popup starts to disappear.
    virtual void OnClickGiveUp();

    std::shared_ptr<GameService> Game() const { return game_.lock(); }
    std::shared_ptr<PanelService> Panels() const { return panels_.lock(); }

private:
    // Weak: the popup sits on the main scene's canvas and may outlive the game scene.
    std::weak_ptr<GameService> game_;
    std::weak_ptr<PanelService> panels_;
    engine::HookHandle giveUpListener_;
};

}  // namespace vorel
