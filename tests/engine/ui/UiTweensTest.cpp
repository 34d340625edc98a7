/*
 * Runs the UI tweens on a manager stepped by hand, so the expected values are plain arithmetic on
 * elapsed time. The fixture makes its own TweenManager the current one, which is how the DO calls,
 * given only a target, come to be advanced by Step(). Tests start tweens on a 100 x 50 panel,
 * step, and compare the component's values; the last one also kills a tween and destroys the
 * target of another.
 */
#include <gtest/gtest.h>

#include "UiTestKit.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/UiTweens.hpp"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::tween::Ease;

// The later members are initialised from the earlier ones, so their order matters: rect needs
// canvas, and canvas needs world. Both are references to objects in the world's scene. The
// destructor clears the current manager before tweens is destroyed, so no pointer to it is left
// behind.
class UiTweensTest : public ::testing::Test {
protected:
    UiTweensTest() { engine::tween::TweenManager::SetCurrent(&tweens); }
    ~UiTweensTest() override { engine::tween::TweenManager::SetCurrent(nullptr); }
    void Step(float dt) { tweens.Update(dt, dt); }

    engine::tween::TweenManager tweens{1};
    uitest::World world;
    engine::ui::Canvas& canvas = world.MakeCanvas("Main", 0);
    engine::ui::RectTransform& rect = uitest::Box(canvas.GetTransform(), "panel", {0, 0}, {100, 50});
};

TEST_F(UiTweensTest, RectTweensReachHalfwayAndTheEndOnTime) {
    engine::ui::DOAnchorPos(rect, {200, -100}, 1).SetEase(Ease::Linear);
    engine::ui::DOSizeDelta(rect, {300, 150}, 2).SetEase(Ease::Linear);
    engine::ui::DOScale(rect, 0.0f, 1).SetEase(Ease::Linear).SetDelay(1);
    engine::ui::DOLocalRotateZ(rect, 90, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, -50}));
    // A quarter of the 2 seconds has passed: 100 + 200 / 4 = 150 and 50 + 100 / 4 = 75.
    EXPECT_EQ(rect.SizeDelta(), (Vector2{150, 75}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{1, 1, 1}));  // still in its delay
    EXPECT_FLOAT_EQ(rect.LocalRotationZ(), 45);
    Step(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{200, -100}));
    EXPECT_FLOAT_EQ(rect.LocalRotationZ(), 90);
    Step(0.5f);
    EXPECT_EQ(rect.LocalScale(), (Vector3{0.5f, 0.5f, 0.5f}));
    Step(0.5f);
    EXPECT_EQ(rect.SizeDelta(), (Vector2{300, 150}));
    EXPECT_EQ(rect.LocalScale(), (Vector3{0, 0, 0}));

    // One axis leaves the other alone, even when something else moves it meanwhile.
    engine::ui::DOAnchorPosX(rect, 0, 1).SetEase(Ease::Linear);
    Step(0.5f);
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, 7});
    Step(0.5f);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 7}));
    engine::ui::DOAnchorPosY(rect, 17, 1).SetEase(Ease::Linear);
    Step(1);
    EXPECT_EQ(rect.AnchoredPosition(), (Vector2{0, 17}));
}

TEST_F(UiTweensTest, GroupAndGraphicFades) {
    auto& group = rect.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    auto& image = rect.GetGameObject().AddComponent<engine::ui::Image>();
    image.SetColor(Color{1, 0, 0, 1});
    engine::ui::DOFade(group, 0, 0.4f).SetEase(Ease::Linear);
    engine::ui::DOFade(image, 0.5f, 1).SetEase(Ease::Linear);
    Step(0.2f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    image.SetColor(Color{0, 1, 0, image.GetColor().a});  // an alpha fade keeps the other channels' say
    Step(0.3f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    // The fade has run 0.5 of its 1 second from 1 to 0.5, so alpha is 0.75; the green set midway
    // stays.
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.75f);
    EXPECT_FLOAT_EQ(image.GetColor().g, 1);
    Step(0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0, 1, 0, 0.5f}));

    engine::ui::DOColor(image, Color{0, 0, 1, 1}, 1).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_EQ(image.GetColor(), (Color{0, 0.5f, 0.5f, 0.75f}));
}

TEST_F(UiTweensTest, TweensDieWithTheirComponentAndAreKilledByIt) {
    auto& group = rect.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    auto move = engine::ui::DOAnchorPos(rect, {100, 0}, 1);
    auto fade = engine::ui::DOFade(group, 0, 1);
    Step(0.1f);
    // Both tweens act on components of one game object, but the kill goes by component, so only
    // the fade is removed.
    EXPECT_EQ(tweens.KillTarget(group), 1);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(move.IsActive());

    bool completed = false;
    move.OnComplete([&] { completed = true; });
    engine::DestroyImmediate(rect.GetGameObject());
    Step(0.1f);  // reaching a freed RectTransform here would trip the sanitizer
    world.Scenes().EndOfFrame();
    world.Scenes().EndOfFrame();
    // This takes the move past its 1 second, so a tween that had survived would have called
    // OnComplete.
    Step(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

}  // namespace
