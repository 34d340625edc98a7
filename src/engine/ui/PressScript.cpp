/*
 * Works through a queue of scripted presses, one Step per frame: wait for a fitting button, put
 * the finger down, lift it on the next Step, go on to the next press. release_ is set exactly
 * while the finger is down, and next_ moves on only after the lift. The first failure is final:
 * Step then does nothing but return false. End turns an unfinished queue into a failure.
 */
#include "engine/ui/PressScript.hpp"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine::ui {

namespace {

// Room for the rounding of realtime summed frame by frame: 30 s of frames are 30 s.
constexpr double kTimeEpsilon = 1e-9;

// The demangled name, or its last part after "::".
bool IsOfClass(const std::string& className, std::string_view name) {
    if (className == name) return true;
    // The size test keeps the subtraction from wrapping below zero. For "Button", "ui::Button" has
    // 10 > 8 characters and "::" at 10 - 6 - 2 = 2, so it matches; "MyButton" has only 8 and does
    // not.
    return className.size() > name.size() + 2 && className.ends_with(name) &&
           std::string_view(className).substr(className.size() - name.size() - 2, 2) == "::";
}

bool Bears(const GameObject& object, const std::string& name) {
    if (object.Name() == name) return true;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (IsOfClass(object.GetComponentAt(i).ClassName(), name)) return true;
    }
    return false;
}

}  // namespace

PressScript::PressScript(std::vector<PressRequest> presses, SceneManager& scenes, Input& input,
                         const EventSystem& events, CoverTest covered)
    : presses_(std::move(presses)), scenes_(scenes), input_(input), events_(events), covered_(std::move(covered)) {}

bool PressScript::Step(std::int64_t frame, double realtime, Rect screen) {
    if (failed_) return false;
    // The lift goes where the finger went down, even if the button has moved since. Down on frame
    // 10 means up on 11, and the next press is looked at from 12.
    if (release_) {
        input_.InjectFingerUp(kFingerIndex, *release_);
        release_.reset();
        ++next_;
        firstFrame_ = frame + 1;
        return true;
    }
    if (next_ >= presses_.size() || frame < firstFrame_) return true;
    const PressRequest& press = presses_[next_];
    if (press.FromFrame && frame < *press.FromFrame) return true;
    // The timeout runs from the first frame this press is looked for, so waiting for its FromFrame
    // does not count.
    if (!waitingSince_) waitingSince_ = realtime;

    if (const std::optional<Vector2> centre = FindTarget(press, screen)) {
        waitingSince_.reset();
        release_ = centre;
        Log::Info("press " + press.Name + " at (" + std::to_string(std::lround(centre->x)) + ", " +
                  std::to_string(std::lround(centre->y)) + ") on frame " + std::to_string(frame));
        input_.InjectFingerDown(kFingerIndex, *centre);
        return true;
    }
    // Tested after the search, so a button that turns up on the very last frame is still pressed.
    if (realtime - *waitingSince_ + kTimeEpsilon >= kTimeoutSeconds) {
        Fail("no active, interactable button " + press.Name +
             " on the screen was the top-most target at its centre within " +
             std::to_string(static_cast<int>(kTimeoutSeconds)) + " s (frame " + std::to_string(frame) + ")");
    }
    return !failed_;
}

bool PressScript::End(std::int64_t frame) {
    if (!failed_ && !Done()) {
        Fail(std::string(release_ ? "its finger was still down" : "still waiting") + " when the run ended on frame " +
             std::to_string(frame));
    }
    return !failed_;
}

std::optional<Vector2> PressScript::FindTarget(const PressRequest& press, Rect screen) const {
    // Asked every frame while a press waits: the scene world's registry, not a walk of every object.
    for (Button* button : scenes_.FindEnabledObjectsOfType<Button>()) {
        if (!button->IsInteractable()) continue;
        GameObject& object = button->GetGameObject();
        if (!Bears(object, press.Name)) continue;
        const auto* rect = object.GetComponent<RectTransform>();
        if (rect == nullptr) continue;
        const auto corners = rect->GetWorldCorners();
        // The mean of two opposite corners is the centre of a rotated rectangle too.
        const Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        if (!screen.Contains(centre) || (covered_ && covered_(centre))) continue;
        // Compares the object itself, not its name. A button that fails a test is passed over, so
        // a later one bearing the same name can still be taken.
        if (events_.ClickTargetAt(centre) == &object) return centre;
    }
    return std::nullopt;
}

// Needs next_ to be a valid index: Step has checked it, and in End a script that is not Done has a
// press left or a finger down, whose press next_ still names.
void PressScript::Fail(const std::string& why) {
    failed_ = true;
    Log::Error("press " + presses_[next_].Text() + " failed: " + why);
}

}  // namespace engine::ui
