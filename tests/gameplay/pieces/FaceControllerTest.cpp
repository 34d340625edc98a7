#include <gtest/gtest.h>

#include "engine/render/components/SpriteRenderer.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/pieces/FaceController.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

GamePiece& Place(HeadlessGame& game, int type, engine::Vector2 at) {
    GamePiece* p = game.Board().SpawnNewGamePiece(type, at, true);
    EXPECT_NE(p, nullptr);
    p->IsAlive = true;
    return *p;
}

FaceController& FaceOf(GamePiece& piece) {
    auto* face = piece.GetComponentInChildren<FaceController>();
    EXPECT_NE(face, nullptr);
    return *face;
}

double Now(HeadlessGame& game) {
    return game.Engine().GetTime().CurrentTime();
}

TEST(PieceFace, IdleFaceBlinksBrieflyNowAndThen) {
    HeadlessGame game{4};
    FaceController& face = FaceOf(Place(game, 3, {-2.0f, -5.0f}));
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
    ASSERT_TRUE(face.GetComponent<engine::SpriteRenderer>()->GetSprite().texture.IsValid());
    for (int blink = 0; blink < 3; ++blink) {
        const double start = Now(game);
        ASSERT_TRUE(game.RunUntil([&] { return face.CurrentFacialExpression == FacialExpression::Normal2; }, 3.1));
        EXPECT_LE(Now(game) - start, 3.0 + 1.5 / 60);
        const double shut = Now(game);
        ASSERT_TRUE(game.RunUntil([&] { return face.CurrentFacialExpression == FacialExpression::Normal; }, 1));
        EXPECT_NEAR(Now(game) - shut, FaceController::kBlinkDuration, 1.5 / 60);
    }
}

TEST(PieceFace, TimedExpressionsAndFreezing) {
    HeadlessGame game{4};
    // A merge's piece is happy for a second, then back to normal.
    const auto& created = game.Record<PieceCreatedByMergeSignal>();
    Place(game, 1, {-0.4f, -5.5f});
    Place(game, 1, {0.4f, -5.5f});
    ASSERT_TRUE(game.RunUntil([&] { return !created.empty(); }, 3));
    ASSERT_TRUE(created[0].CreatedPiece);
    FaceController& happy = FaceOf(*created[0].CreatedPiece);
    EXPECT_EQ(happy.CurrentFacialExpression, FacialExpression::Happy);
    game.RunFor(FaceController::kReleaseDuration - 0.1);
    EXPECT_EQ(happy.CurrentFacialExpression, FacialExpression::Happy);
    game.RunFor(0.1 + 1.5 / 60);
    EXPECT_NE(happy.CurrentFacialExpression, FacialExpression::Happy);

    // A fast hit makes the hit piece angry for half a second; a second hit restarts it.
    GamePiece& hit = Place(game, 5, {3.0f, -4.5f});
    FaceController& face = FaceOf(hit);
    hit.FastCollisionAction.Invoke();
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Angry);
    game.RunFor(0.4);
    hit.FastCollisionAction.Invoke();
    game.RunFor(0.4);
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Angry);
    game.RunFor(0.1 + 1.5 / 60);
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);

    // Frozen: no face, and nothing changes it; unfrozen: normal again.
    hit.Freeze();
    EXPECT_FALSE(face.GetComponent<engine::SpriteRenderer>()->Enabled());
    hit.FastCollisionAction.Invoke();
    game.RunFor(3.5);
    EXPECT_FALSE(face.GetComponent<engine::SpriteRenderer>()->Enabled());
    hit.Unfreeze();
    EXPECT_TRUE(face.GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
}

}  // namespace
}  // namespace vorel
