// The loading panel as the scene service shows it: drawn over everything on its canvas, there
// on the mask's timeline (visible 0.55 s after it is shown, gone 0.9 s after it is told to go),
// its logo breathing down to 0.52 and back in 0.7 s each way, and back at rest when it has gone.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "ui/panels/LoadingPanel.hpp"
#include "ui/panels/PanelLoadingScreen.hpp"
#include "ui/panels/PanelService.hpp"
#include "ui/panels/PanelTestKit.hpp"
#include "ui/widgets/LoadingPanelTemplate.hpp"

namespace vorel::panels_test {
namespace {

// Notes its object's scale as the object goes.
class ScaleAtEnd final : public engine::Component {
public:
    std::optional<float>* scale = nullptr;

protected:
    void OnDestroy() override { *scale = GetTransform().LocalScale().x; }
};

TEST(LoadingPanel, CoversTheScreenOnTheMaskTimelineWhileItsLogoBreathes) {
    PanelWorld world;
    engine::ui::Canvas& canvas = engine::ui::CreateCanvas(world.Scene(), "MainSceneCanvas");
    engine::ui::CreateUiObject("AlreadyThere", canvas.GetTransform());
    PanelService panels(world.Bus(), world.Scenes());
    panels.Initialize();
    LoadingPanelTemplate::Register(world.Scenes(), panels, world.Engine().Renderer());
    LoadingPanelTemplate::Register(world.Scenes(), panels, world.Engine().Renderer());  // the next main scene's
    PanelLoadingScreen screen(panels);

    const double shownAt = world.Now();
    auto shown = screen.Show();
    ASSERT_NE(shown, nullptr);
    engine::Ref<LoadingPanel> panel = world.Scenes().FindObjectOfType<LoadingPanel>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(&panel->GetTransform(), &canvas.GetTransform().GetChild(canvas.GetTransform().ChildCount() - 1))
        << "drawn over what the canvas holds";
    engine::ui::RectTransform& logo = *panel->logo;
    EXPECT_FLOAT_EQ(logo.LocalScale().x, LoadingPanelTemplate::kLogoScale);
    std::optional<float> scaleAtEnd;
    logo.GetGameObject().AddComponent<ScaleAtEnd>().scale = &scaleAtEnd;

    ASSERT_TRUE(world.RunUntil([&] { return shown->IsVisible(); }, 2.0));
    EXPECT_NEAR(world.Now() - shownAt, 0.55, 2 * kFrame);

    world.RunFor(LoadingPanel::kLogoPulseSeconds - (world.Now() - shownAt));
    EXPECT_NEAR(logo.LocalScale().x, LoadingPanel::kLogoPulseScale, 0.002f) << "at its smallest";
    world.RunFor(LoadingPanel::kLogoPulseSeconds / 2);
    EXPECT_NEAR(logo.LocalScale().x, (LoadingPanel::kLogoPulseScale + LoadingPanelTemplate::kLogoScale) / 2, 0.004f)
        << "in-out-sine is halfway at half time";

    const double goneFrom = world.Now();
    shown->Disappear();
    EXPECT_FALSE(shown->IsVisible());
    ASSERT_TRUE(world.RunUntil([&] { return !panel; }, 3.0));
    EXPECT_NEAR(world.Now() - goneFrom, 0.9, 2 * kFrame);
    ASSERT_TRUE(scaleAtEnd);
    EXPECT_FLOAT_EQ(*scaleAtEnd, LoadingPanelTemplate::kLogoScale) << "the pulse is reset to its start and stopped";
    EXPECT_FALSE(shown->IsVisible()) << "a gone panel is no longer visible";
    shown->Disappear();  // and telling it to go again is harmless
    panels.Dispose();
}

}  // namespace
}  // namespace vorel::panels_test
