#pragma once
// BasePopup: shown on top of what is there, on the popup canvas; closes on a tap
// on its background or on a close button, and pauses a running game while shown.

#include <memory>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/BasePanel.hpp"

namespace engine::ui {
class Button;
}

namespace vorel {

class IPopupPause;

// Base of the game's popups: canvas "PopupCanvas", type Popup, behaviour Additive.
class BasePopup : public BasePanel {
public:
    // ---- set on the template ---------------------------------------------------------------
    // The button covering the popup's background; may be empty.
    engine::Ref<engine::ui::Button> backgroundButton;
    // Playing -> Paused when the popup starts to appear, Paused -> Playing when it has gone.
    bool paused = true;

    vorel::PanelData DefaultPanelData() const override;
    // Takes the game's IPopupPause from the container when it serves one (the game scene's).
    void InjectFrom(engine::di::Container& container) override;
    void SetPopupPause(const std::shared_ptr<IPopupPause>& pause) { pause_ = pause; }

    // Closes the popup when it is visible; subclasses refuse or add to it.
    virtual void OnBackgroundTap();

protected:
    void Initialize() override;
    void PreAppear() override;
    void PostDisappear() override;

private:
    // Weak: a popup on the main canvases may outlive the game scene whose run it paused.
    std::weak_ptr<IPopupPause> pause_;
    std::vector<engine::HookHandle> listeners_;
};

}  // namespace vorel
