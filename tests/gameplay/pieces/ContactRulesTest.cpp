// The piece's contact rules on the running game scene. Contacts are handed to a piece as the
// engine hands them out after a physics step (SendTrigger...), between pieces held still far
// above the box, so each case sees exactly the contact it names; the landing cases use the real
// physics of the box.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/haptics/HapticService.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/physics/components/BoxCollider2D.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameState.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

struct ContactFixture {
    HeadlessGame game{12};
    const std::vector<AudioSignal>& audio = game.Record<AudioSignal>();
    float nextX = -40.0f;

    // A piece of the board held still far above the box, away from every other.
    GamePiece& Piece(int type, bool alive = true) {
        GamePiece* piece = game.Board().SpawnNewGamePiece(type, {nextX, 40.0f}, true);
        nextX += 8.0f;
        EXPECT_NE(piece, nullptr);
        piece->TogglePhysics(true);
        piece->IsAlive = alive;
        return *piece;
    }
    // A collider tagged "Ground" far from everything.
    engine::Collider2D& Ground() {
        engine::GameObject& object = game.Engine().Scenes().GetActiveScene()->CreateGameObject("TestGround");
        object.SetTag("Ground");
        object.GetTransform().SetPosition({nextX, 60.0f, 0.0f});
        nextX += 8.0f;
        return object.AddComponent<engine::BoxCollider2D>();
    }
    int FirstTouches() const {
        return static_cast<int>(std::count_if(audio.begin(), audio.end(), [](const AudioSignal& a) {
            return a.AudioSignalType == AudioSignalType::FirstTouch;
        }));
    }
    int SoftImpacts() {
        const auto& played = game.Resolve<HapticService>().Played();
        return static_cast<int>(std::count(played.begin(), played.end(), HapticPresetType::SoftImpact));
    }
    // Handled contacts of a piece, counted while the handle lives: the special-piece hook runs for each
    // one that passes the gates.
    [[nodiscard]] static engine::HookHandle CountHandled(GamePiece& piece, int& count) {
        return piece.StartedTriggerHandleAction.AddListener([&count](engine::Collider2D&) { ++count; });
    }
};

// What one contact does to a piece, by the piece's state and what it touches.
TEST(GamePieceContact, FirstTouchAndMergeRulesTable) {
    enum class Other { Ground, OtherType, SameTypeNotAlive, SameTypeAlive };
    struct Case {
        const char* what;
        bool alive;
        bool touching;
        GameState state;
        Other other;
        bool handled;      // passed the gates (recorded, hook run)
        int firstTouches;  // with as many soft haptics
        bool touchingAfter;
        bool merged;
    };
    const Case cases[] = {
        {"landing on the ground", true, false, GameState::Playing, Other::Ground, true, 1, true, false},
        {"meeting a piece of another type", true, false, GameState::Playing, Other::OtherType, true, 1, true, false},
        {"a partner of its type not alive", true, false, GameState::Playing, Other::SameTypeNotAlive, true, 0, true,
         false},
        {"a partner of its type alive", true, false, GameState::Playing, Other::SameTypeAlive, true, 0, true, true},
        {"already touching", true, true, GameState::Playing, Other::Ground, true, 0, true, false},
        {"while waiting", true, false, GameState::Waiting, Other::Ground, true, 1, true, false},
        {"not alive", false, false, GameState::Playing, Other::Ground, false, 0, false, false},
        {"while paused", true, false, GameState::Paused, Other::Ground, false, 0, false, false},
        {"after the run was lost", true, false, GameState::Failed, Other::OtherType, false, 0, false, false},
    };
    ContactFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePiece& piece = f.Piece(2, c.alive);
        piece.IsTouchedAnotherGamePieceOrTheGround = c.touching;
        GamePiece* partner = nullptr;
        engine::Collider2D* other = nullptr;
        switch (c.other) {
            case Other::Ground:
                other = &f.Ground();
                break;
            case Other::OtherType:
                partner = &f.Piece(4);
                break;
            case Other::SameTypeNotAlive:
                partner = &f.Piece(2, false);
                break;
            case Other::SameTypeAlive:
                partner = &f.Piece(2);
                break;
        }
        if (partner) other = partner->Trigger();
        int handled = 0;
        const engine::HookHandle counting = ContactFixture::CountHandled(piece, handled);
        f.game.Flow().SetCurrentGameState(c.state);
        const int touchesBefore = f.FirstTouches();
        const int impactsBefore = f.SoftImpacts();

        piece.GetGameObject().SendTriggerEnter2D(*other);

        EXPECT_EQ(handled, c.handled ? 1 : 0);
        EXPECT_EQ(f.FirstTouches() - touchesBefore, c.firstTouches);
        EXPECT_EQ(f.SoftImpacts() - impactsBefore, c.firstTouches);
        EXPECT_EQ(piece.IsTouchedAnotherGamePieceOrTheGround, c.touchingAfter);
        // A merge takes both pieces out of the game at once.
        EXPECT_EQ(!piece.IsAlive && c.alive, c.merged);
        if (partner && c.other != Other::SameTypeNotAlive) {
            EXPECT_EQ(!partner->IsAlive, c.merged);
        }
        if (c.other == Other::SameTypeNotAlive) {
            EXPECT_FALSE(partner->IsAlive) << "a dead partner stays as it was";
        }

        // The same object again is not handled a second time.
        piece.GetGameObject().SendTriggerEnter2D(*other);
        EXPECT_EQ(handled, c.handled ? 1 : 0);
        f.game.Flow().SetCurrentGameState(GameState::Playing);
    }
}

// A dropped piece plays its first touch once, when it lands; a piece made by a merge is born
// touching and never plays it.
TEST(GamePieceContact, FirstTouchOnceForALandingAndNeverForAMergedPiece) {
    ContactFixture f;
    const auto& created = f.game.Record<PieceCreatedByMergeSignal>();
    const float air = BoxLayout::kFloorTop + 3.0f;
    GamePiece* dropped = f.game.Board().SpawnNewGamePiece(0, {-3.0f, air}, true);
    ASSERT_NE(dropped, nullptr);
    dropped->IsAlive = true;
    const int touchesBefore = f.FirstTouches();
    const int impactsBefore = f.SoftImpacts();
    ASSERT_TRUE(f.game.RunUntil([&] { return dropped->IsTouchedAnotherGamePieceOrTheGround; }, 2));
    f.game.RunFor(1.5);  // it bounces and settles: no more first touches
    EXPECT_EQ(f.FirstTouches() - touchesBefore, 1);
    EXPECT_EQ(f.SoftImpacts() - impactsBefore, 1);

    // Two pieces held in the air merge there; the piece they make falls to the floor.
    GamePiece& a = f.Piece(1);
    GamePiece& b = f.Piece(1);
    a.GetTransform().SetPosition({1.0f, air, 0.0f});
    b.GetTransform().SetPosition({3.0f, air, 0.0f});
    f.game.Board().MergeAsync({engine::Ref<GamePiece>(a), engine::Ref<GamePiece>(b)}).Forget();
    ASSERT_TRUE(f.game.RunUntil([&] { return !created.empty(); }, 2));
    engine::Ref<GamePiece> made = created.back().CreatedPiece;
    ASSERT_TRUE(made);
    EXPECT_TRUE(made->IsTouchedAnotherGamePieceOrTheGround) << "born touching";
    const int touchesAtBirth = f.FirstTouches();
    f.game.RunFor(2.5);
    ASSERT_TRUE(made);
    EXPECT_LT(made->GetTransform().Position().y, air - 1.0f) << "the merged piece did not fall to the floor";
    EXPECT_EQ(f.FirstTouches(), touchesAtBirth);
}

// The fast-hit hooks need a speed above the threshold, not at it.
TEST(GamePieceContact, FastHitHooksOnlyAboveTheThresholdSpeed) {
    struct Case {
        engine::Vector2 velocity;
        int hooks;
    };
    const float t = GamePiece::kFastHitSpeed;
    const Case cases[] = {
        {{t, 0.0f}, 0},         {{0.0f, -t}, 0},      {{9.0f, 12.0f}, 0},  // exactly 15
        {{t + 0.01f, 0.0f}, 1}, {{0.0f, -15.01f}, 1}, {{9.0f, 12.01f}, 1}, {{2.0f, 1.0f}, 0},
    };
    ContactFixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.velocity.x << ", " << c.velocity.y);
        GamePiece& hitter = f.Piece(2);
        GamePiece& hit = f.Piece(5);
        hitter.IsTouchedAnotherGamePieceOrTheGround = true;
        int fastHits = 0;
        int fastCollisions = 0;
        const engine::HookHandle hooks[] = {
            hitter.FastHitAnotherGamePieceAction.AddListener([&] { ++fastHits; }),
            hit.FastCollisionAction.AddListener([&] { ++fastCollisions; }),
        };
        int wrong = 0;
        const engine::HookHandle wrongHooks[] = {
            hitter.FastCollisionAction.AddListener([&] { ++wrong; }),
            hit.FastHitAnotherGamePieceAction.AddListener([&] { ++wrong; }),
        };
        hitter.Body()->SetVelocity(c.velocity);
        hitter.GetGameObject().SendTriggerEnter2D(*hit.Trigger());
        EXPECT_EQ(fastHits, c.hooks);
        EXPECT_EQ(fastCollisions, c.hooks);
        EXPECT_EQ(wrong, 0) << "the hitter's hook, then the other's";
    }
}

// A contact that ends outside Playing stays recorded: the same two objects are not handled again,
// by a new contact or by the refresh, until they have parted while Playing.
TEST(GamePieceContact, AContactEndingOutsidePlayingStaysRecorded) {
    ContactFixture f;
    for (GameState endedIn : {GameState::Paused, GameState::Waiting, GameState::Failed, GameState::Playing}) {
        SCOPED_TRACE(ToString(endedIn));
        GamePiece& piece = f.Piece(2);
        GamePiece& other = f.Piece(4);
        int handled = 0;
        const engine::HookHandle counting = ContactFixture::CountHandled(piece, handled);
        piece.GetGameObject().SendTriggerEnter2D(*other.Trigger());
        ASSERT_EQ(handled, 1);

        f.game.Flow().SetCurrentGameState(endedIn);
        piece.GetGameObject().SendTriggerExit2D(*other.Trigger());
        f.game.Flow().SetCurrentGameState(GameState::Playing);  // the refresh of every piece starts
        piece.GetGameObject().SendTriggerStay2D(*other.Trigger());
        piece.GetGameObject().SendTriggerEnter2D(*other.Trigger());
        const bool parted = endedIn == GameState::Playing;
        EXPECT_EQ(handled, parted ? 2 : 1);

        // Once they part while Playing, the next meeting counts again.
        piece.GetGameObject().SendTriggerExit2D(*other.Trigger());
        piece.GetGameObject().SendTriggerEnter2D(*other.Trigger());
        EXPECT_EQ(handled, parted ? 3 : 2);
    }
}

// An ordinary piece takes the settings' scale; a special piece keeps 1. A growth that is not
// instant starts from the absolute scale 0.2 whatever the target.
TEST(GamePieceContact, SpecialPiecesKeepScaleOneAndGrowthStartsAtTwoTenths) {
    struct Case {
        const char* what;
        int type;
        bool instant;
        float target;
    };
    const float factor = 1.7f;
    const Case cases[] = {
        {"ordinary, instant", 3, true, factor},
        {"ordinary, growing", 3, false, factor},
        {"lock, instant", TypeIndexConstants::Lock, true, 1.0f},
        {"lock, growing", TypeIndexConstants::Lock, false, 1.0f},
        {"crate, growing", TypeIndexConstants::Crate, false, 1.0f},
    };
    ContactFixture f;
    f.game.Resolve<GameDataSO>().GameSettings().Data().ScaleFactor = factor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePiece* piece = f.game.Board().SpawnNewGamePiece(c.type, {f.nextX, 40.0f}, c.instant);
        f.nextX += 8.0f;
        ASSERT_NE(piece, nullptr);
        piece->TogglePhysics(true);
        EXPECT_EQ(piece->IsSpecialGamePiece(), c.type < 0);
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().x, c.instant ? c.target : 0.2f);
        f.game.RunFor(1.0);
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().x, c.target);
        EXPECT_FLOAT_EQ(piece->GetTransform().LocalScale().y, c.target);
    }
}

}  // namespace
}  // namespace vorel
