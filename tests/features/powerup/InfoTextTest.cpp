// The power-up hint: its coloured text while the upgrade waits for a pick, and its pulse.

#include <gtest/gtest.h>

#include "engine/di/SignalBus.hpp"
#include "engine/ui/Text.hpp"
#include "features/powerup/InfoText.hpp"
#include "gameplay/contracts/PowerUpSignal.hpp"
#include "ui/buttons/UiTestWorld.hpp"
#include "ui/widgets/TextController.hpp"

namespace {

TEST(InfoText, ShowsTheColouredHintWhileTheUpgradeWaitsAndPulses) {
    uitest::UiWorld world;
    world.container.DeclareSignal<vorel::UpgradePowerUpSignal>();
    auto label = uitest::MakeLabel(world, "Hint");
    // The object is kept inactive until the components are added and their settings filled in, so
    // that when it is switched on they already find the labels, the colour and the controller.
    label.root->SetActive(false);
    auto& controller = label.root->AddComponent<vorel::TextController>();
    auto& info = label.root->AddComponent<vorel::InfoText>();
    info.InjectFrom(world.container);
    auto& s = info.GetSettings();
    s.labelColor = engine::Color{1, 0.5f, 0, 1};
    s.textController = &controller;
    s.frontText = label.label;
    s.backgroundText = label.outline;
    // A leftover text proves that starting up clears the label: after one step it has to be empty,
    // not stale.
    controller.SetText("stale");
    label.root->SetActive(true);
    world.Step();
    EXPECT_EQ(label.label->GetText(), "");
    EXPECT_EQ(label.label->GetColor(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(label.outline->GetColor(), (engine::Color{0.27f, 0.075f, 0.47f, 1}));

    auto* bus = &world.container.Bus();
    bus->Fire(vorel::UpgradePowerUpSignal{true});
    // The tag is the label colour in hex: 1, 0.5 and 0 become FF, 80 and 00, as half of 255 rounds
    // up to 128.
    EXPECT_EQ(label.label->GetText(), "SELECT A FRUIT TO <color=#FF8000>UPGRADE</color>");
    EXPECT_EQ(label.outline->GetText(), label.label->GetText());
    bus->Fire(vorel::UpgradePowerUpSignal{false});
    EXPECT_EQ(label.label->GetText(), "");

    world.Run(0.5 - uitest::UiWorld::kFrame);  // 0.5 s after the pulse began, in the first frame
    EXPECT_NEAR(label.root->GetTransform().LocalScale().x, 1.1f, 1e-3);
    // From the peak of 1.1 the scale is back at 1.0 half a second later, so one full pulse takes a
    // second.
    world.Run(0.5);
    EXPECT_NEAR(label.root->GetTransform().LocalScale().x, 1.0f, 1e-3);
}

}  // namespace
