#pragma once
// DelayedButton: a button that starts hidden and takes no click until it is
// opened: after the delay it fades in, and only then becomes clickable, so a
// tap meant for something else (the last drop of a lost run) cannot hit it.

#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "ui/buttons/BaseButton.hpp"

namespace engine {
class Time;
}

namespace vorel {

// A BaseButton that a CanvasGroup on its object keeps hidden until OpenAsync.
class DelayedButton final : public BaseButton {
public:
    static constexpr float kFadeSeconds = 0.5f;

    // The fade counts the frames' scaled time.
    void Construct(engine::Time& time);
    void InjectFrom(engine::di::Container& container) override;

    // After delaySeconds of scaled time fades in over kFadeSeconds, then becomes clickable.
    // Ends silently when the button goes first.
    engine::Task<> OpenAsync(float delaySeconds);
    // Faded in and clickable.
    bool IsOpen() const { return isOpen_; }

protected:
    void Awake() override;

private:
    engine::Task<> OpenRoutine(float delaySeconds, engine::CancellationToken ct);
    void SetShown(float alpha);

    engine::Time* time_ = nullptr;  // the engine's, which outlives the button
    bool isOpen_ = false;
};

}  // namespace vorel
