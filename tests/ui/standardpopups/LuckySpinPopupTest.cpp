// The lucky wheel: its slices from the setting, where a spin ends for each density and
// direction, the spin button while the wheel turns, and a wheel without rewards.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupWorld.hpp"
#include "core/luckyspin/LuckySpinSetting.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/ui/Image.hpp"
#include "ui/buttons/DefaultButton.hpp"
#include "ui/standardpopups/LuckySpinPiece.hpp"
#include "ui/standardpopups/LuckySpinPopup.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {
namespace {

using testing::PopupWorld;

// Replaces the reward list in the world's settings; call it before the popup is shown, so that the
// wheel is built from the new list. Without the call the shipped rewards stay.
void SetRewards(PopupWorld& world, const std::vector<std::string>& names) {
    auto& list = world.settings->luckySpinServiceSettings.spinSetting.listData;
    list.clear();
    for (const auto& name : names) list.push_back({name});
}

// Returns a marker when the piece has no text, so a missing label fails as a mismatch and not as a
// crash.
std::string LabelOf(const LuckySpinPiece& piece) {
    TextController* text = piece.Text();
    return text && !text->Texts().empty() ? text->Texts().back()->GetText() : "<none>";
}

TEST(LuckySpinPopup, FourRewardsMakeQuarterSlicesRoundTheWheelInListOrder) {
    PopupWorld world;
    SetRewards(world, {"A", "B", "C", "D"});
    LuckySpinPopup* popup = world.ShowVisible<LuckySpinPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->Pieces().size(), 4u);
    // Each of four slices spans 360 / 4 = 90 degrees and is turned by -90 times its index, with an
    // image filled to 1 / 4.
    const float rotations[] = {0, -90, -180, -270};
    const char* names[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const LuckySpinPiece& piece = *popup->Pieces()[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(piece.GetTransform().LocalRotationZ(), rotations[i]);
        EXPECT_FLOAT_EQ(piece.CurrentImage()->FillAmount(), 0.25f);
        EXPECT_EQ(LabelOf(piece), names[i]);
        EXPECT_EQ(piece.CurrentImage()->GetColor().a, 1.0f);
        EXPECT_EQ(&piece.GetTransform().Parent()->GetGameObject(), &popup->wheel->GetGameObject());
        // The modulo closes the ring: the last slice, 3, is compared with slice 0, its neighbour
        // on the wheel.
        const LuckySpinPiece& next = *popup->Pieces()[static_cast<std::size_t>((i + 1) % 4)];
        EXPECT_NE(piece.CurrentImage()->GetColor(), next.CurrentImage()->GetColor()) << "neighbours differ";
    }
    EXPECT_TRUE(popup->spinButton->IsInteractable());
}

TEST(LuckySpinPopup, ASpinEndsInsideItsSliceAfterItsWholeTurnsInEitherDirection) {
    // The expected turns follow 1 + 9 * density with the density held to 0..1: 0.5 gives 5.5,
    // while -1 counts as 0 and 2 as 1.
    const struct {
        float rotateDensity;
        float turns;  // whole turns before the slice
    } densities[] = {{-1.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 5.5f}, {2.0f, 10.0f}};
    PopupWorld world;
    SetRewards(world, {"A", "B", "C", "D"});
    LuckySpinPopup* popup = world.ShowVisible<LuckySpinPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Transform& wheel = popup->wheel->GetTransform();
    int index = 0;
    for (const auto& d : densities) {
        for (bool clockWise : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "density " << d.rotateDensity << (clockWise ? " cw" : " ccw"));
            popup->rotateDensity = d.rotateDensity;
            popup->clockWise = clockWise;
            // Over the eight spins the clockwise ones land on slices 0 and 2 and the others on 1
            // and 3.
            const int slice = index++ % 4;
            // The target is somewhere in the slice: [90 i, 90 i + 90].
            const float low = 90.0f * static_cast<float>(slice);
            const float turned = d.turns * 360.0f;
            // The angle is absolute and does not build on where the previous spin stopped. With
            // density 0, clockwise to slice 2 gives 180 - 360 - 360 = -540, so the wheel ends in
            // [-540, -450]; the other way to slice 3 gives 270 + 360 = 630, so [630, 720].
            const float from = clockWise ? low - 360.0f - turned : low + turned;
            const double start = world.Now();
            bool done = false;
            // Everything is passed as a parameter, which the coroutine frame keeps; captures would
            // belong to the temporary lambda and be gone when the coroutine resumes. The task is
            // held in spin until the wait ends.
            auto spin = [](LuckySpinPopup* p, int i, bool* flag) -> engine::Task<> {
                co_await p->PlayAnimation(i);
                *flag = true;
            }(popup, slice, &done);
            ASSERT_TRUE(world.RunUntil([&] { return done; }, 5.0));
            // Allows two frames of 1/60 s, since the end is only noticed on a frame boundary.
            EXPECT_NEAR(world.Now() - start, popup->spinDuration, 2.0 / 60.0);
            EXPECT_GE(wheel.LocalRotationZ(), from - 1e-3f);
            EXPECT_LE(wheel.LocalRotationZ(), from + 90.0f + 1e-3f);
        }
    }
}

TEST(LuckySpinPopup, TheSpinButtonCannotBePressedWhileTheWheelTurns) {
    PopupWorld world;
    LuckySpinPopup* popup = world.ShowVisible<LuckySpinPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_FALSE(popup->Pieces().empty()) << "the shipped wheel has its rewards";
    DefaultButton& spin = *popup->spinButton;
    world.SetTimeScale(0);  // the wheel is UI: a frozen board does not stop it
    world.Tap(spin);
    EXPECT_TRUE(popup->IsSpinning());
    EXPECT_FALSE(spin.IsInteractable());
    world.RunFor(1.0);
    const float midway = popup->wheel->GetTransform().LocalRotationZ();
    // The wait and the angle checks below still describe the first spin, which this tap must not
    // restart.
    world.Tap(spin);  // ignored: one spin at a time
    ASSERT_TRUE(world.RunUntil([&] { return !popup->IsSpinning(); }, 5.0));
    EXPECT_TRUE(spin.IsInteractable());
    EXPECT_LT(popup->wheel->GetTransform().LocalRotationZ(), midway) << "clockwise: the angle only falls";
    // From (target - 360) - 360 with the target in [0, 360): at least one whole turn, at most two.
    EXPECT_LE(popup->wheel->GetTransform().LocalRotationZ(), -360.0f);
    // For example, a target of 90 ends at 90 - 720 = -630.
    EXPECT_GE(popup->wheel->GetTransform().LocalRotationZ(), -720.0f);
}

TEST(LuckySpinPopup, AWheelWithoutRewardsHasNoSlicesAndItsSpinButtonIsOff) {
    PopupWorld world;
    SetRewards(world, {});
    LuckySpinPopup* popup = world.ShowVisible<LuckySpinPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Pieces().empty());
    EXPECT_FALSE(popup->spinButton->IsInteractable());
    // Calls the handler directly, past the disabled button, so the handler itself must cope with
    // an empty list.
    popup->OnClickSpinButton();  // even when reached in code: nothing to land on
    world.RunFor(0.5);
    EXPECT_FALSE(popup->IsSpinning());
    // Compared with exactly zero because the wheel must not have been turned at all during the
    // half second.
    EXPECT_EQ(popup->wheel->GetTransform().LocalRotationZ(), 0.0f);
}

}  // namespace
}  // namespace vorel
