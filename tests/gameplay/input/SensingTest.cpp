// The board's view of its pile: the warning line and the ray gun, with pieces held still where
// a case puts them, in rigid-body mode (a solid circle inside the trigger) and in soft-body mode
// (the trigger is the piece's only circle on its layer).

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/input/FailLine.hpp"
#include "gameplay/input/RaycastGun.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

constexpr double kFrame = 1.0 / 60.0;

const char* ModeName(bool soft) {
    return soft ? "soft-body mode" : "rigid-body mode";
}

struct SensingGame {
    HeadlessGame game{31};
    RaycastGun& gun = game.Resolve<RaycastGun>();
    FailLine& failLine = game.Resolve<FailLine>();
    float bottom = 0.0f;
    float top = 0.0f;

    explicit SensingGame(bool soft) {
        GameDataSO& data = game.Resolve<GameDataSO>();
        data.RigidbodySettings().Data().IsSoftBody = soft;
        data.GameSettings().Data().ScaleFactor = 1.0f;
        const engine::Vector2 vertical = game.Resolve<GameArea>().GetVerticalArea();
        bottom = vertical.x;
        top = vertical.y;
    }
    // A piece held still at a place (its collider radius is kFruitRadii[type]).
    GamePiece& Place(int type, engine::Vector2 at, bool alive = true) {
        GamePiece* piece = game.Board().SpawnNewGamePiece(type, at, true);
        EXPECT_NE(piece, nullptr);
        piece->TogglePhysics(true);
        piece->IsAlive = alive;
        return *piece;
    }
    static float Radius(int type) { return kFruitRadii[static_cast<std::size_t>(type)]; }
    // The spacing of the ray gun's horizontal rays: a height reads at most this below the true one.
    float RayStep() const { return (top - bottom) / RaycastGun::RayAmountForHeight; }
};

std::vector<GamePiece*> Pieces(const std::vector<engine::Ref<GamePiece>>& refs) {
    std::vector<GamePiece*> out;
    for (const auto& r : refs) out.push_back(r.Get());
    return out;
}

TEST(RaycastGun, AnEmptyBoxReadsNothing) {
    for (bool soft : {false, true}) {
        SCOPED_TRACE(ModeName(soft));
        SensingGame g(soft);
        EXPECT_EQ(g.gun.GetHeight(), std::numeric_limits<float>::lowest());
        EXPECT_EQ(g.gun.GetFailProgressNormalize(), 0.0f);
        EXPECT_TRUE(g.gun.GetAvailable().empty());
        EXPECT_TRUE(g.gun.GetPiecesOnEdge().empty());
    }
}

TEST(RaycastGun, HeightProgressAndThePiecesSeenFromAbove) {
    for (bool soft : {false, true}) {
        SCOPED_TRACE(ModeName(soft));
        SensingGame g(soft);
        // Left: a piece of type 2 above one of type 3 (a gap between them, so they never touch);
        // right: a piece of type 4 on the floor, reaching into the gap.
        const float r2 = SensingGame::Radius(2), r3 = SensingGame::Radius(3), r4 = SensingGame::Radius(4);
        GamePiece& under = g.Place(3, {-2.0f, g.bottom + r3});
        GamePiece& above = g.Place(2, {-2.0f, g.bottom + 2 * r3 + 0.4f + r2});
        GamePiece& right = g.Place(4, {2.0f, g.bottom + r4});
        const float pileTop = g.bottom + 2 * r3 + 0.4f + 2 * r2;

        const float height = g.gun.GetHeight();
        EXPECT_LE(height, pileTop + 1e-4f);
        EXPECT_GT(height, pileTop - g.RayStep() - 1e-4f);
        EXPECT_FLOAT_EQ(g.gun.GetFailProgressNormalize(), (height - g.bottom) / (g.top - g.bottom));
        // Without the upper piece the right one is the highest (seen through the gap: a ray whose
        // first hit is refused reads nothing).
        const engine::Collider2D* trigger = above.Trigger();
        const float withoutAbove = g.gun.GetHeight(
            [&](const engine::Collider2D& c) { return &c.GetGameObject() != &trigger->GetGameObject(); });
        EXPECT_LE(withoutAbove, g.bottom + 2 * r4 + 1e-4f);
        EXPECT_GT(withoutAbove, g.bottom + 2 * r4 - g.RayStep() - 1e-4f);

        // From above: the upper piece hides the one under it; left to right, each once.
        EXPECT_EQ(Pieces(g.gun.GetAvailable()), (std::vector<GamePiece*>{&above, &right}));
        (void)under;
        EXPECT_TRUE(g.gun.GetPiecesOnEdge().empty());
    }
}

TEST(RaycastGun, APileReachingTheFailLine) {
    for (bool soft : {false, true}) {
        SCOPED_TRACE(ModeName(soft));
        SensingGame g(soft);
        // On the line: one piece that is not alive, one that has touched nothing; the gun looks at neither.
        GamePiece& first = g.Place(1, {-3.0f, g.top}, /*alive*/ false);
        GamePiece& second = g.Place(0, {1.0f, g.top});
        g.Place(2, {3.0f, g.top - 2.0f});  // below the line
        EXPECT_EQ(g.gun.GetFailProgressNormalize(), 1.0f);
        EXPECT_EQ(Pieces(g.gun.GetPiecesOnEdge()), (std::vector<GamePiece*>{&first, &second}));
    }
}

// The warning shows after pieces stayed at its height for an unbroken half second; a break starts
// the count again. Shown, it fades in to 0.7 and pulses between 0.7 and 0.3; it fades out when the
// pieces are gone.
TEST(FailLine, WarnsAfterAnUnbrokenStayAndPulsesUntilThePilesGone) {
    for (bool soft : {false, true}) {
        SCOPED_TRACE(ModeName(soft));
        SensingGame g(soft);
        FailLine& line = g.failLine;
        const engine::Vector2 at{0.0f, line.VisibilityHeight};
        const engine::Vector3 away{40.0f, 40.0f, 0.0f};
        GamePiece& piece = g.Place(3, at);
        ASSERT_TRUE(line.IsReadyForVisibility()) << "the warning ray does not see the piece";

        g.game.RunFor(0.4);
        EXPECT_TRUE(line.IsChecking());
        EXPECT_FALSE(line.IsActive);
        piece.GetTransform().SetPosition(away);
        g.game.RunFrames(2);
        EXPECT_FALSE(line.IsChecking()) << "the stay ends with the break";
        EXPECT_FALSE(line.IsActive);

        piece.GetTransform().SetPosition({at.x, at.y, 0.0f});
        g.game.RunFor(0.45);
        EXPECT_FALSE(line.IsActive) << "the stay counts from zero again";
        ASSERT_TRUE(g.game.RunUntil([&] { return line.IsActive; }, 0.1 + 2 * kFrame));

        g.game.RunFor(FailLine::kFadeSeconds);
        EXPECT_NEAR(line.Alpha(), FailLine::kShownAlpha, 0.02f);
        g.game.RunFor(FailLine::kFadeSeconds);
        EXPECT_NEAR(line.Alpha(), FailLine::kPulseAlpha, 0.02f);
        g.game.RunFor(FailLine::kFadeSeconds);
        EXPECT_NEAR(line.Alpha(), FailLine::kShownAlpha, 0.02f);

        piece.GetTransform().SetPosition(away);
        g.game.RunFrames(1);
        EXPECT_FALSE(line.IsActive);
        g.game.RunFor(FailLine::kFadeSeconds + kFrame);
        EXPECT_NEAR(line.Alpha(), 0.0f, 1e-4f);
    }
}

}  // namespace
}  // namespace vorel
