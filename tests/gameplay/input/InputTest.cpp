// The finger on the real board: the three movement modes and the x limit, the
// gate (UI, state), the skip window, and the preview's shrink-away timing.

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/input/Input.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/input/DropIndicator.hpp"
#include "gameplay/input/NextGamePieceUI.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel::testing {
namespace {

// Follow and Drag each switch on one settings flag; Tap is the case with both flags off, so a
// press places the piece and a later move leaves it there.
enum class Mode { Follow, Drag, Tap };

struct InputGame : HeadlessGame {
    // The base class has already started the game, so these writes change the settings of a
    // running game. The two flags are assigned in every mode, so no default shows through, and the
    // factor of 1 keeps the drag arithmetic free of a further scale.
    explicit InputGame(Mode mode) {
        GameSettingsData& settings = Resolve<GameDataSO>().GameSettings().Data();
        settings.PositionDirectSet = mode == Mode::Follow;
        settings.IsOffsetMovement = mode == Mode::Drag;
        settings.SwipeSpeedFactor = 1.0f;
    }
    // Aims at the height of the spawned piece, so only x differs between finger positions. It
    // needs a piece in the board's slot: after a lift has emptied the slot, wait for the next
    // piece before calling this.
    engine::Vector2 Screen(float worldX) {
        return engine::Camera::Main()->WorldToScreenPoint({worldX, Spawned()->GetTransform().Position().y});
    }
    // The board's spawned piece, held or just released.
    GamePiece* Spawned() { return Board().SpawnedGamePiece.Get(); }
    float HeldX() { return Spawned()->GetTransform().Position().x; }
    // The limit shrinks as the piece's radius grows, so it has to be read for the piece that is
    // held at that moment.
    float Limit() { return Board().HorizontalLimit(Spawned()->GetColliderRadius()); }
    engine::Input& Fingers() { return Engine().Input(); }
};

TEST(Input, MovementModesAndTheXLimit) {
    struct Case {
        Mode mode;
        float afterMoveTo2;  // where the piece is after the finger moves from x 1 to x 2
    };
    // Drag is left out because its distance depends on the frame's finger delta and frame time; it
    // has its own test below.
    for (const Case c : {Case{Mode::Follow, 2.0f}, Case{Mode::Tap, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        InputGame game(c.mode);
        game.Fingers().InjectFingerDown(0, game.Screen(1.0f));
        // No frame has run since the press, so the press itself must have placed the piece.
        EXPECT_NEAR(game.HeldX(), 1.0f, 1e-3f);
        game.Fingers().InjectFingerMove(0, game.Screen(2.0f));
        game.RunFrames(1);
        EXPECT_NEAR(game.HeldX(), c.afterMoveTo2, 1e-3f);
        if (c.mode == Mode::Follow) {
            // Beyond the wall the piece stops at the limit and stays while the finger is outside.
            game.Fingers().InjectFingerMove(0, game.Screen(9.0f));
            game.RunFrames(2);
            EXPECT_NEAR(game.HeldX(), game.Limit(), 1e-3f);
            // With the numbers filled in, the limit is 4.5 minus the piece's radius.
            EXPECT_NEAR(game.Limit(), 7.0f * 0.5f + 1.0f - game.Spawned()->GetColliderRadius(), 1e-5f);
        }
        // Kept before the lift, because the lift clears the board's slot and Spawned() then
        // returns null.
        GamePiece* piece = game.Spawned();
        game.Fingers().InjectFingerUp(0, game.Screen(2.0f));
        EXPECT_TRUE(piece->IsReleased);
        EXPECT_FALSE(game.Board().SpawnedGamePiece);
    }
}

TEST(Input, DragModeMovesByTheFingersScreenDeltaTimesFrameTime) {
    InputGame game(Mode::Drag);
    game.Fingers().InjectFingerDown(0, game.Screen(0.5f));
    EXPECT_NEAR(game.HeldX(), 0.5f, 1e-3f);
    const engine::Vector2 from = game.Screen(0.5f);
    // Fed within the frame, as the platform's events are, so the frame's delta is the move.
    bool moved = false;
    // The move is injected by a hook inside the frame rather than before RunFrames, so that press
    // and move do not merge into one position before the frame's delta is taken.
    engine::HookHandle feed = game.Engine().App().AddFrameHook(
        engine::FramePhase::Events,
        [&] {
            // The exchange returns the old value: false on the first call, which goes on to move
            // the finger, and true on later calls, which return. The finger therefore moves once,
            // however many frames run.
            if (std::exchange(moved, true)) return;
            game.Fingers().InjectFingerMove(0, {from.x + 60.0f, from.y});
        },
        engine::Application::kTasksOrder);
    game.RunFrames(1);
    // 60 pixels x 1/60 s x SwipeSpeedFactor 1 = one unit to the right.
    EXPECT_NEAR(game.HeldX(), 1.5f, 1e-3f);
}

TEST(Input, FingersOverTheUiOrOutsidePlayingDoNothing) {
    InputGame game(Mode::Follow);
    // Recording starts before the first press, so the one list covers the blocked presses as well
    // as the allowed one at the end.
    const auto& falls = game.Record<FallEmojiSignal>();
    const float start = game.HeldX();
    {
        // The handle lives only in this block. The over-UI answer has to end with it, or the last
        // press of the test would be refused too.
        engine::HookHandle overGui = game.Fingers().SetOverGuiTest([](engine::Vector2) { return true; });
        game.Fingers().InjectFingerDown(0, game.Screen(2.0f));
        game.RunFrames(1);
        game.Fingers().InjectFingerUp(0, game.Screen(2.0f));
    }
    EXPECT_NEAR(game.HeldX(), start, 1e-4f);
    EXPECT_FALSE(game.Spawned()->IsReleased);

    // The checks follow the injections without a frame between them, so a press that got through
    // would show at once.
    for (GameState state : {GameState::Paused, GameState::Failed, GameState::Waiting}) {
        game.Flow().SetCurrentGameState(state);
        game.Fingers().InjectFingerDown(1, game.Screen(-2.0f));
        game.Fingers().InjectFingerUp(1, game.Screen(-2.0f));
        EXPECT_NEAR(game.HeldX(), start, 1e-4f) << ToString(state);
        EXPECT_FALSE(game.Spawned()->IsReleased) << ToString(state);
    }
    EXPECT_TRUE(falls.empty());

    // The same press at x -2 now gets through, which shows that the state was what held back the
    // earlier ones.
    game.Flow().SetCurrentGameState(GameState::Playing);
    game.Fingers().InjectFingerDown(2, game.Screen(-2.0f));
    EXPECT_EQ(falls.size(), 1u);
}

TEST(Input, ALiftDuringTheSkipWindowDoesNotDropTheDyingPiece) {
    InputGame game(Mode::Follow);
    game.Fingers().InjectFingerDown(0, game.Screen(1.0f));
    // Kept because the slot will later hold the next piece, while the checks below are about this
    // one.
    GamePiece* dying = game.Spawned();
    game.Board().SkipSpawnedGamePiece();  // the held piece dies in place; the next comes after the preview
    ASSERT_TRUE(dying->IsDying());
    game.Fingers().InjectFingerUp(0, game.Screen(1.0f));
    EXPECT_FALSE(dying->IsReleased);
    // Both conditions are needed: the slot may be empty during the wait, and it may still hold the
    // dying piece.
    ASSERT_TRUE(game.RunUntil([&] { return game.Spawned() && !game.Spawned()->IsDying(); }, 2.0));
    EXPECT_FALSE(game.Spawned()->IsReleased);
}

TEST(Input, PreviewShrinksAwayOverAQuarterSecondAndPopsInWithTheNextType) {
    HeadlessGame game;
    auto* preview = game.Engine().Scenes().FindObjectOfType<NextGamePieceUI>();
    ASSERT_NE(preview, nullptr);
    game.RunFor(0.5);  // the pop-in has ended
    EXPECT_NEAR(preview->GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(preview->ShownTypeIndex(), game.Board().NextTypeIndex.Value());

    // The task is kept so that it can be read on both sides of a quarter second: unfinished at 0.2
    // s, finished at 0.3 s.
    engine::Task<> shrink = preview->MoveToSpawnPointAsync();
    game.RunFor(0.2);
    EXPECT_FALSE(shrink.IsDone());
    game.RunFor(0.1);
    EXPECT_TRUE(shrink.IsSucceeded());
    EXPECT_EQ(preview->GetTransform().LocalScale().x, 0.0f);

    // The forced notification makes the preview react even if the drawn next type was already 3.
    game.Board().NextTypeIndex.SetValueAndForceNotify(3);
    EXPECT_EQ(preview->ShownTypeIndex(), 3);
    game.RunFor(0.3);
    EXPECT_NEAR(preview->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vorel::testing

namespace vorel::testing {
namespace {

TEST(AimLine, ShowsOnlyAfterTheHoldCooldownAndOnlyWhilePlaying) {
    InputGame game(Mode::Follow);
    auto* aim = game.Engine().Scenes().FindObjectOfType<DropIndicator>();
    ASSERT_NE(aim, nullptr);
    game.Resolve<GameDataSO>().GameSettings().Data().DropLineIndicator = false;

    // A tap shorter than the cool-down never shows the line.
    game.Fingers().InjectFingerDown(0, game.Screen(0.0f));
    EXPECT_EQ(aim->State, DropIndicatorState::Cooldown);
    game.Fingers().InjectFingerUp(0, game.Screen(0.0f));
    EXPECT_EQ(aim->State, DropIndicatorState::Hidden);
    // The hold further down shows the line within 0.1 s, so 0.2 s is long enough to reveal a
    // cool-down that the lift had failed to cancel.
    game.RunFor(0.2);
    EXPECT_EQ(aim->State, DropIndicatorState::Hidden);

    // The first lift dropped the piece, and Screen() needs one in the slot.
    ASSERT_TRUE(game.RunUntil([&] { return game.Spawned() != nullptr; }, 3.0));
    game.Fingers().InjectFingerDown(1, game.Screen(0.0f));
    game.RunFor(0.1);
    EXPECT_EQ(aim->State, DropIndicatorState::Shown);

    auto* line = aim->GetComponent<engine::LineRenderer>();
    game.Flow().PauseGame();
    // Read straight after the pause, with no frame run, so the line must react to the state change
    // itself and not to a later update.
    EXPECT_FALSE(line->Enabled());
    game.Flow().ResumeGame();
    EXPECT_TRUE(line->Enabled());
}

}  // namespace
}  // namespace vorel::testing
