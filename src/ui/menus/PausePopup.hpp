#pragma once
// PausePopup: the popup over a paused run. It holds the global time scale at 0
// from the end of its appearing to the start of its disappearing, so the board
// stands still behind it, and gives back the scale it found: also when it goes
// without disappearing (its scene unloaded, or it was destroyed by hand).

#include "ui/panels/BasePopup.hpp"

namespace engine {
class Time;
}

namespace vorel {

class PausePopup final : public BasePopup {
public:
    // Takes the engine's clock from the container, beside the popup's own services.
    void InjectFrom(engine::di::Container& container) override;
    void SetTime(engine::Time* time) { time_ = time; }

    // The popup holds the time scale at 0 now.
    bool HoldsTimeScale() const { return holdsTimeScale_; }

protected:
    // Saves the time scale, then sets it to 0.
    void PostAppear() override;
    // Restores the saved time scale.
    void PreDisappear() override;
    void OnDestroy() override;

private:
    void RestoreTimeScale();

    engine::Time* time_ = nullptr;
    double prevTimeScale_ = 1.0;
    bool holdsTimeScale_ = false;
};

}  // namespace vorel
