#pragma once
// InfoText: the power-up hint ("SELECT A FRUIT TO UPGRADE", its last word in
// colour) that pulses and shows while the upgrade power-up waits for a pick.

#include <string>

#include "core/injection/Injectable.hpp"
#include "engine/core/Math.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::ui {
class Text;
}

namespace vorel {

class TextController;
struct UpgradePowerUpSignal;

// The hint label of the upgrade power-up.
class InfoText final : public engine::Component, public Injectable<InfoText> {
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseDuration = 0.5f;

    struct Settings {
        std::string label = "SELECT A FRUIT TO";
        std::string coloredLabel = "UPGRADE";
        engine::Color labelColor = engine::Color::White();
        engine::Ref<TextController> textController;
        engine::Ref<engine::ui::Text> frontText;
        engine::Ref<engine::ui::Text> backgroundText;
    };

    void Construct(engine::di::SignalBus& signalBus);
    Settings& GetSettings() { return settings_; }

    // The label with its coloured part as rich text: "<label> <color=#RRGGBB><coloredLabel></color>".
    std::string HintText() const;
    void UpdateText(const UpgradePowerUpSignal& signal);

protected:
    void Start() override;

private:
    Settings settings_;
    engine::di::SignalBus* signalBus_ = nullptr;
    engine::di::Subscription subscription_;  // ends with the component
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::InfoText)
