#pragma once
// ToggleMusicButton: switches the player's music setting (shared by every scope's music service).

#include "ui/buttons/BaseToggleButton.hpp"

namespace vorel {

class MusicService;

// A toggle showing and flipping MusicService's enabled flag.
class ToggleMusicButton final : public BaseToggleButton {
public:
    // Injection entry beside the button's: the music service of the scope.
    void Construct(MusicService& musicService);
    void InjectFrom(engine::di::Container& container) override;

    // Read from the service; the state of the base is never shown.
    bool ToggleState() const override;
    // Flips the setting, then the button's click handling (the sound names the new state), then OnToggle.
    void OnPointerClick(engine::ui::PointerEventData& eventData) override;

protected:
    // The look follows the stored setting from the first frame on.
    void Start() override;

private:
    MusicService* musicService_ = nullptr;
};

}  // namespace vorel
