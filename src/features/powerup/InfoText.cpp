/*
 * Keeps a pulsing hint label in step with the upgrade power-up: Start colours the texts, empties
 * the label and subscribes, and each signal then writes the hint or clears it.
 */
#include "features/powerup/InfoText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/tween/TransformTweens.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/contracts/PowerUpSignal.hpp"
#include "ui/widgets/TextController.hpp"

VOREL_INJECTABLE_DEFINE(vorel::InfoText)

namespace vorel {

namespace {
// Clamping keeps the result within 0 to 255, so it always fits two hex digits; 0.5 gives 127.5,
// which rounds to 128 and prints as 80.
int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}
}  // namespace

void InfoText::Construct(engine::di::SignalBus& signalBus) {
    signalBus_ = &signalBus;
}

// Set up at Start rather than Awake: the template sets the settings after making the component.
void InfoText::Start() {
    if (auto* front = settings_.frontText.Get()) front->SetColor({1, 1, 1, 1});
    if (auto* back = settings_.backgroundText.Get()) back->SetColor({0.27f, 0.075f, 0.47f, 1});
    // Half a second up to 1.1 and half a second back, without end; it runs on while the label is
    // empty.
    engine::tween::DOScale(GetTransform(), kPulseScale, kPulseDuration)
        .SetEase(engine::tween::Ease::Linear)
        .SetLoops(-1, engine::tween::LoopType::Yoyo);
    if (auto* text = settings_.textController.Get()) text->SetText("");
    // Construct must have run before Start, or the hint stays empty for good.
    if (signalBus_) {
        subscription_ =
            signalBus_->Subscribe<UpgradePowerUpSignal>([this](const UpgradePowerUpSignal& s) { UpdateText(s); });
    }
}

std::string InfoText::HintText() const {
    const auto& c = settings_.labelColor;
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", Byte(c.r), Byte(c.g), Byte(c.b));
    return settings_.label + " <color=#" + hex + ">" + settings_.coloredLabel + "</color>";
}

void InfoText::UpdateText(const UpgradePowerUpSignal& signal) {
    if (auto* text = settings_.textController.Get()) text->SetText(signal.IsActive ? HintText() : std::string());
}

}  // namespace vorel
