/*
 * Checks which of a piece's face objects is shown and when: at spawn, on the idle timer, after
 * fast collisions, while frozen, and with a sparse or absent catalogue. Apart from the plain
 * catalogue lookup at the end, the tests start a headless game and take a face either from a
 * spawned board piece or from an object made just for it. They then run engine time forward and
 * compare the CurrentFacialExpression field with the face objects really active. Both are checked
 * because the field alone doesn't prove that the right object is switched on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/pieces/FaceController.hpp"
#include "support/HeadlessGame.hpp"
#include "support/LogLines.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::LogLines;

// Unit of slack in the timing checks. A timer's effect is seen only at a frame boundary, so bounds
// are moved by one to three frames instead of being compared exactly.
constexpr double kFrame = 1.0 / 60;

GamePiece& Place(HeadlessGame& game, int type, engine::Vector2 at) {
    GamePiece* p = game.Board().SpawnNewGamePiece(type, at, true);
    EXPECT_NE(p, nullptr);
    p->IsAlive = true;
    return *p;
}

// Searches the piece's children too, so the tests don't depend on which object under the piece
// carries the controller.
FaceController& FaceOf(GamePiece& piece) {
    auto* face = piece.GetComponentInChildren<FaceController>();
    EXPECT_NE(face, nullptr);
    return *face;
}

// The expressions whose face objects are active.
std::vector<FacialExpression> Shown(const FaceController& face) {
    // Filled in enum order, so comparing it with a one-element vector proves both that the
    // expected face is on and that no other is. An expression without an object counts as not
    // shown, and so does an object whose parent is inactive.
    std::vector<FacialExpression> shown;
    for (int i = 0; i < kFacialExpressionCount; ++i) {
        const auto e = static_cast<FacialExpression>(i);
        if (engine::GameObject* object = face.FaceObject(e); object && object->ActiveInHierarchy()) shown.push_back(e);
    }
    return shown;
}

// Engine time, not wall time, so a measured wait follows the frames simulated and not the speed of
// the machine.
double Now(HeadlessGame& game) {
    return game.Engine().GetTime().CurrentTime();
}

// A face controller on an object of its own, given a catalogue before it wakes.
FaceController& LoneFace(HeadlessGame& game, const FaceCatalog* catalog, engine::Vector2 idle = {0.5f, 3.0f}) {
    engine::Scene* scene = game.Engine().Scenes().GetActiveScene();
    engine::GameObject& object = scene->CreateGameObject("LoneFace");
    // Must be inactive while the component is added: on an active object the controller would wake
    // at once, before the catalogue and the idle range are set. SetActive(true) below is what
    // wakes it.
    object.SetActive(false);
    auto& face = object.AddComponent<FaceController>();
    face.FaceCatalog = catalog;
    face.IdleDurationMinMax = idle;
    object.SetActive(true);
    return face;
}

TEST(PieceFace, OneFaceObjectPerEntryTintedOpaqueAndOnlyOneShown) {
    HeadlessGame game{4};
    GamePiece& piece = Place(game, 3, {-2.0f, -5.0f});
    FaceController& face = FaceOf(piece);
    EXPECT_EQ(face.GetTransform().ChildCount(), kFacialExpressionCount);
    for (int i = 0; i < kFacialExpressionCount; ++i) {
        SCOPED_TRACE(i);
        engine::GameObject* object = face.FaceObject(static_cast<FacialExpression>(i));
        ASSERT_NE(object, nullptr);
        auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->GetSprite().texture.IsValid());
        // Drawn over the piece it sits on.
        EXPECT_GE(sprite->SortingOrder(), piece.GetComponent<engine::SpriteRenderer>()->SortingOrder());
    }
    EXPECT_EQ(Shown(face), std::vector{FacialExpression::Normal});

    // A see-through face colour still gives opaque faces, and the piece keeps the opaque colour.
    piece.SetFaceColor(engine::Color(0.2f, 0.4f, 0.6f, 0.25f));
    // Takes no colour: the face reads it from its piece, so the piece has to be given the new one
    // first.
    face.SetFaceColor();
    EXPECT_FLOAT_EQ(piece.FaceColor().a, 1.0f);
    for (int i = 0; i < kFacialExpressionCount; ++i) {
        const auto* sprite = face.FaceObject(static_cast<FacialExpression>(i))->GetComponent<engine::SpriteRenderer>();
        EXPECT_FLOAT_EQ(sprite->GetColor().a, 1.0f);
        // The blue of 0.6 set on the piece arrives unchanged, so the new tint did reach the sprite
        // and only alpha was raised, from 0.25 to 1.
        EXPECT_FLOAT_EQ(sprite->GetColor().b, 0.6f);
    }
}

TEST(PieceFace, IdleFaceAlternatesNormalAndNormal2AtRandomIntervals) {
    HeadlessGame game{4};
    FaceController& face = FaceOf(Place(game, 3, {-2.0f, -5.0f}));
    // The face starts on Normal, so the first change to wait for is Normal2.
    FacialExpression expected = FacialExpression::Normal2;
    for (int tick = 0; tick < 6; ++tick) {
        SCOPED_TRACE(tick);
        const double start = Now(game);
        // The limit of 3.1 s lies just past the longest idle interval of 3 s, so a missed tick
        // fails here instead of being taken for a long wait.
        ASSERT_TRUE(game.RunUntil([&] { return face.CurrentFacialExpression == expected; }, 3.1));
        const double waited = Now(game) - start;
        EXPECT_GE(waited, 0.5 - kFrame);
        EXPECT_LE(waited, 3.0 + 1.5 * kFrame);
        EXPECT_EQ(Shown(face), std::vector{expected});
        // The next wait is measured from the frame that showed this change, so each of the six
        // intervals is checked by itself.
        expected = expected == FacialExpression::Normal ? FacialExpression::Normal2 : FacialExpression::Normal;
    }
}

TEST(PieceFace, TimedExpressionsFollowTheirTriggers) {
    struct Case {
        const char* name;
        bool hitFast;  // this piece is the one hit (else it is the fast one)
        FacialExpression expression;
        double duration;
    };
    // The second row expects the resting face: hitting another piece fast must leave Normal
    // showing throughout.
    const Case cases[] = {
        {"hit by a fast piece", true, FacialExpression::Angry, FaceController::kAngryDuration},
        {"hit another fast", false, FacialExpression::Normal, FaceController::kGenericDuration},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new game for each case, so no timer or expression from the previous one is still
        // running.
        HeadlessGame game{4};
        GamePiece& piece = Place(game, 5, {3.0f, -4.5f});
        FaceController& face = FaceOf(piece);
        // Nothing else may move the face during the check: idle ticks come later than the timed end.
        face.IdleDurationMinMax = {5, 5};
        auto trigger = [&] {
            if (c.hitFast) {
                piece.FastCollisionAction.Invoke();
            } else {
                piece.FastHitAnotherGamePieceAction.Invoke();
            }
        };
        trigger();
        EXPECT_EQ(face.CurrentFacialExpression, c.expression);
        game.RunFor(c.duration * 0.8);
        // A second trigger within the time restarts it.
        trigger();
        // Now 1.6 durations after the first trigger but only 0.8 after the second. An expression
        // still bound to its first end would be over by now.
        game.RunFor(c.duration * 0.8);
        EXPECT_EQ(face.CurrentFacialExpression, c.expression);
        EXPECT_EQ(Shown(face), std::vector{c.expression});
        // Normal from the restart's end on; a merge or a release makes no face of its own.
        game.RunFor(c.duration * 0.2 + 1.5 * kFrame);
        EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
    }
}

TEST(PieceFace, AFrozenPieceShowsNoFaceAndTheFreezeLookAndNormalOnceFreed) {
    HeadlessGame game{4};
    GamePiece& piece = Place(game, 5, {3.0f, -4.5f});
    FaceController& face = FaceOf(piece);
    // Freezing starts from a running Angry face, so it has to break off a timed expression, not
    // just hide the resting one.
    piece.FastCollisionAction.Invoke();
    piece.Freeze();
    EXPECT_FALSE(face.IsAlive);
    EXPECT_TRUE(Shown(face).empty());
    // Neither a hit nor the idle timer brings a face back while frozen.
    piece.FastCollisionAction.Invoke();
    // Longer than the longest idle interval of 3 s, so at least one idle tick would have shown if
    // the timer still ran.
    game.RunFor(3.5);
    EXPECT_TRUE(Shown(face).empty());
    // Drawn with the freeze look meanwhile.
    const auto* picture = piece.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->GetColor(), SpriteDatabase::GetFreezeMaterial());
    piece.Unfreeze();
    EXPECT_EQ(picture->GetColor(), engine::Color::White());
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
    // Normal, not the Angry that was showing when the freeze began: the interrupted expression
    // isn't resumed.
    EXPECT_EQ(Shown(face), std::vector{FacialExpression::Normal});
    // The idle timer runs again.
    EXPECT_TRUE(game.RunUntil([&] { return face.CurrentFacialExpression == FacialExpression::Normal2; }, 3.1));
}

TEST(PieceFace, CatalogueWithoutNormal2LogsAtTheFirstIdleTickAndStaysNormal) {
    HeadlessGame game{4};
    const FaceCatalog onlyNormal({{FacialExpression::Normal, "Faces/Fruit/Normal"}});
    // Listens before the face is made, so a warning given on waking would be counted as well.
    LogLines log;
    // Equal bounds take the chance out of the interval: the idle tick is due at 1 s.
    FaceController& face = LoneFace(game, &onlyNormal, {1, 1});
    EXPECT_EQ(Shown(face), std::vector{FacialExpression::Normal});
    // Stops two frames short of the tick. The three frames run next carry the time to one frame
    // past it, so the warning is pinned to the tick itself.
    game.RunFor(1 - 2 * kFrame);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Missing facial expression"), 0);
    game.RunFor(3 * kFrame);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Missing facial expression: 'Normal2'"), 1);
    // No new idle timer: the line never comes again and the face stays.
    game.RunFor(5);
    // Five more seconds would have held about five further ticks at 1 s each.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "Missing facial expression"), 1);
    EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
    EXPECT_EQ(Shown(face), std::vector{FacialExpression::Normal});
}

TEST(PieceFace, NoCatalogueMeansNoFacesAndNoTimers) {
    HeadlessGame game{4};
    const FaceCatalog empty;
    // The cast gives both list elements one type; a bare nullptr beside a pointer would leave the
    // loop's list type impossible to deduce.
    for (const FaceCatalog* catalog : {static_cast<const FaceCatalog*>(nullptr), &empty}) {
        LogLines log;
        FaceController& face = LoneFace(game, catalog);
        EXPECT_FALSE(face.IsAlive);
        EXPECT_EQ(face.GetTransform().ChildCount(), 0);
        // The hooks do nothing either.
        face.OnFastCollisionAction();
        face.ChangeFace(FacialExpression::Angry);
        // Outlasts the 3 s upper idle bound that LoneFace sets by default, so a timer started by
        // mistake would have fired.
        game.RunFor(4);
        EXPECT_EQ(face.CurrentFacialExpression, FacialExpression::Normal);
        EXPECT_EQ(face.GetTransform().ChildCount(), 0);
        EXPECT_FALSE(log.Has(engine::LogLevel::Warning, ""));
    }
}

TEST(PieceFace, CatalogueGivesTheFirstEntryOfAType) {
    // Sad is listed twice, as A and then C, and Shock not at all: the lookup must give A for the
    // one and an empty result for the other.
    const FaceCatalog catalog(
        {{FacialExpression::Sad, "A"}, {FacialExpression::Normal, "B"}, {FacialExpression::Sad, "C"}});
    EXPECT_EQ(catalog.GetPrefab(FacialExpression::Sad), "A");
    EXPECT_EQ(catalog.GetPrefab(FacialExpression::Normal), "B");
    EXPECT_TRUE(catalog.GetPrefab(FacialExpression::Shock).empty());
    // The fruit faces hold every expression.
    for (int i = 0; i < kFacialExpressionCount; ++i)
        EXPECT_FALSE(BoardTemplates::FruitFaceCatalog().GetPrefab(static_cast<FacialExpression>(i)).empty()) << i;
}

}  // namespace
}  // namespace vorel
