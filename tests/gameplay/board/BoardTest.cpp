/*
 * Plays the real board in a headless game and checks drops, merges, the lost check, the held
 * piece, the choice of the next type, gravity and repeatability. Tests start from a drop or from
 * pieces placed by hand, run frames until a condition holds or a time limit passes, then look at
 * the signals and the pieces. Recorded signal lists keep growing during a test, so sizes are noted
 * before a step and compared after it. The last test folds a scripted board into one number, which
 * moves with the seed, the tuning or the physics.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <ios>
#include <vector>

#include "BoardTestKit.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::Place;

// The engine's own clock, so measured waits follow the frames the test runs.
double Now(HeadlessGame& game) {
    return game.Engine().GetTime().CurrentTime();
}

TEST(BoardRoad, OneDropFromReleaseToMerge) {
    HeadlessGame game{7};
    const auto& audio = game.Record<AudioSignal>();
    const auto& spawned = game.Record<PieceSpawnedForPlayerSignal>();
    const auto& created = game.Record<PieceCreatedByMergeSignal>();
    std::vector<MatchHappenedSignal> merges;
    std::vector<engine::Vector3> mergedAt;  // the pieces' places as the merge begins
    // Subscribed by hand instead of recorded, because the pieces' places must be read while the
    // signal is being handled; by the time the test looks, the pieces have died.
    auto sub = game.GameContainer().Bus().Subscribe<MatchHappenedSignal>([&](const MatchHappenedSignal& s) {
        merges.push_back(s);
        mergedAt.push_back(s.GamePiece->GetTransform().Position());
    });

    game.DropAt(-0.4f, 2);
    const double released = Now(game);
    ASSERT_FALSE(audio.empty());
    EXPECT_EQ(audio.back().AudioSignalType, AudioSignalType::ReleaseItem);
    // Taken after the drop, so the wait below ends on the piece that follows it and not on an
    // earlier spawn.
    const std::size_t spawnsBefore = spawned.size();

    // The next held piece: the cycle waits 0.2 s, then the preview shrinks away (0.25 s).
    ASSERT_TRUE(game.RunUntil([&] { return spawned.size() > spawnsBefore; }, 2));
    // 0.2 s plus 0.25 s gives 0.45 s. The tolerance is one and a half frames, 0.025 s, since
    // things happen on frame boundaries.
    EXPECT_NEAR(Now(game) - released, 0.45, 1.5 / 60.0);

    // The drop lands (first touch) in under a second.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Searches the whole list, because the first touch may already have come while the
            // test waited for the spawn. The time limit below is what remains of one second, about
            // 0.55 s.
            for (const auto& a : audio)
                if (a.AudioSignalType == AudioSignalType::FirstTouch) return true;
            return false;
        },
        1.0 - (Now(game) - released)));

    game.DropAt(0.4f, 2);
    ASSERT_TRUE(game.RunUntil([&] { return merges.size() >= 2; }, 5));
    // Runs on after the merge so that a second, unwanted one would have time to show up in the
    // counts.
    game.RunFor(1.0);
    // Both pieces received the contact, yet exactly one merge happened.
    ASSERT_EQ(merges.size(), 2u);
    ASSERT_EQ(created.size(), 1u);
    // Each of the two signals carries the full score: for type 2 that is 2 * 3 + 2 = 8.
    for (const auto& m : merges) EXPECT_EQ(m.EarnedScore, 2 * (2 + 1) + 2);
    // The merge happens halfway between the two pieces, measured from the places caught when the
    // signals fired.
    const engine::Vector3 mean = (mergedAt[0] + mergedAt[1]) / 2.0f;
    EXPECT_NEAR(merges[0].MergePosition.x, mean.x, 1e-4f);
    EXPECT_NEAR(merges[0].MergePosition.y, mean.y, 1e-4f);
    EXPECT_EQ(created[0].SpawnPosition, merges[0].MergePosition);
    ASSERT_TRUE(created[0].CreatedPiece);
    // Two pieces of type 2 make one of type 3, and it is alive at once, so it can take part in
    // further merges.
    EXPECT_EQ(created[0].CreatedPiece->TypeIndex, 3);
    EXPECT_TRUE(created[0].CreatedPiece->IsAlive);
    // Release, first touches, then the merge sound after the pieces died.
    int mergeSounds = 0;
    for (const auto& a : audio) mergeSounds += a.AudioSignalType == AudioSignalType::Merge;
    EXPECT_EQ(mergeSounds, 1);
}

// Two pieces of the last type have nothing larger to become: both vanish, no piece is created, and
// the pop counter rises by one for the pair although two match signals are sent.
TEST(BoardMerge, TwoLargestPiecesPop) {
    HeadlessGame game{3};
    const auto& audio = game.Record<AudioSignal>();
    const auto& merges = game.Record<MatchHappenedSignal>();
    const auto& created = game.Record<PieceCreatedByMergeSignal>();
    auto& classic = game.Resolve<ClassicScoreManager>();
    const int pops = classic.PopCount();
    const int largest = static_cast<int>(kFruitRadii.size()) - 1;
    // Side by side on the floor, 1.9 radii apart: the triggers overlap while the solid bodies
    // (0.9 of the trigger) just miss.
    const float r = kFruitRadii[static_cast<std::size_t>(largest)];
    // One radius above the floor, so the pieces start resting on it and do not fall into each
    // other.
    const float y = BoxLayout::kFloorTop + r;
    // The centres are 1.9 r apart. Triggers of radius r meet below 2 r, while bodies of 0.9 r
    // would touch at 1.8 r, so the trigger contact alone has to start the merge.
    Place(game, largest, {-0.95f * r, y});
    Place(game, largest, {0.95f * r, y});
    ASSERT_TRUE(game.RunUntil([&] { return merges.size() >= 2; }, 2));
    game.RunFor(0.5);
    EXPECT_EQ(merges.size(), 2u);
    for (const auto& m : merges) EXPECT_EQ(m.EarnedScore, 2 * (largest + 1) + 2);
    EXPECT_TRUE(created.empty());
    EXPECT_EQ(classic.PopCount(), pops + 1);
    ASSERT_FALSE(audio.empty());
    // The last sound is the one kept for the largest pieces, not the ordinary merge sound.
    EXPECT_EQ(audio.back().AudioSignalType, AudioSignalType::LastItemMerge);
    for (const auto& p : game.Board().GamePieces) EXPECT_NE(p->TypeIndex, largest);
}

// A landed piece held across the fail ray by a kinematic body.
GamePiece& Blocker(HeadlessGame& game) {
    GamePiece& p = Place(game, 8, {-2.4f, game.Board().FailHeight()});
    p.TogglePhysics(true);
    // Without this flag the piece would count as still falling and the fail check would pass it
    // over.
    p.IsTouchedAnotherGamePieceOrTheGround = true;
    return p;
}

// One hit on the fail ray does not lose the game: the check is repeated, and a single miss calls
// the loss off. Both cases run the same drop and differ in whether the blocker is taken away
// midway.
TEST(BoardFailCheck, LostOnlyWhenEveryRecheckHits) {
    for (bool removeDuringRechecks : {false, true}) {
        SCOPED_TRACE(removeDuringRechecks ? "a re-check misses" : "every re-check hits");
        HeadlessGame game{5};
        const auto& states = game.Record<GameStateSignal>();
        GamePiece& blocker = Blocker(game);
        // Confirms that the blocker really crosses the ray; otherwise the case with a removal
        // would pass without testing anything.
        ASSERT_TRUE(game.Board().CheckIfFail());
        // The drop starts the spawn cycle in which the check runs. It lands well to the right of
        // the blocker, so the two do not touch.
        game.DropAt(3.0f, 0);
        const double released = Now(game);
        if (removeDuringRechecks) {
            // 0.75 s after the drop lies between the fifth re-check, at 0.7 s, and the sixth, at
            // 0.8 s, so some re-checks have already hit when the piece goes.
            game.RunFor(0.2 + 0.55);
            blocker.Die(blocker.GetTransform().Position(), true, false).Forget();
        }
        // Waits up to 3 s, well past the 1.2 s a loss takes, so running out of time means that no
        // loss is coming.
        const bool failed = game.RunUntil(
            [&] {
                for (const auto& s : states)
                    if (s.GameState == GameState::Failed) return true;
                return false;
            },
            3);
        EXPECT_EQ(failed, !removeDuringRechecks);
        // 0.2 s to the cycle, then ten re-checks 0.1 s apart.
        if (failed) {
            EXPECT_NEAR(Now(game) - released, 1.2, 1.5 / 60.0);
        }
    }
}

TEST(BoardFailCheck, ARunThatEndsDuringTheRechecksIsNotLostAgain) {
    for (GameState ended : {GameState::Quited, GameState::Failed}) {
        SCOPED_TRACE(ToString(ended));
        HeadlessGame game{5};
        const auto& states = game.Record<GameStateSignal>();
        Blocker(game);
        game.DropAt(3.0f, 0);
        // The cycle begins at 0.2 s and the loss would fall at 1.2 s, so 0.5 s is in the middle of
        // the re-checks.
        game.RunFor(0.5);  // the re-checks are under way
        game.Flow().SetCurrentGameState(ended);
        // Counted after the state is set by hand. In the Failed case that signal is itself in the
        // list and must not be taken for a second loss.
        const std::size_t before = states.size();
        game.RunFor(2.0);
        for (std::size_t i = before; i < states.size(); ++i) EXPECT_NE(states[i].GameState, GameState::Failed);
    }
}

// The check needs a piece that is both alive and has touched something. Each half of the test
// leaves out one of the two conditions while the piece stays on the ray.
TEST(BoardFailCheck, FallingOrHeldPiecesNeverFail) {
    HeadlessGame game{5};
    GamePiece& falling = Place(game, 3, {-2.0f, game.Board().FailHeight()});
    falling.TogglePhysics(true);  // across the ray, alive, but it has touched nothing
    EXPECT_FALSE(game.Board().CheckIfFail());
    falling.IsAlive = false;
    falling.IsTouchedAnotherGamePieceOrTheGround = true;  // a held piece: not alive
    EXPECT_FALSE(game.Board().CheckIfFail());
}

TEST(BoardHeldPiece, SidewaysLimitTable) {
    HeadlessGame game{9};
    struct Case {
        float fingerX;
        float sign;  // the limit's side; 0: inside, taken as is
    };
    for (int type = 0; type < 5; ++type) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 3));
        // Fixes the type that comes next; the skip then throws away the current held piece, and
        // the wait below ends when the chosen type has taken its place.
        game.Board().NextTypeIndex.SetValueAndForceNotify(type);
        game.Board().SkipSpawnedGamePiece();
        ASSERT_TRUE(game.RunUntil([&] { return game.Held() && game.Held()->TypeIndex == type; }, 3));
        GamePiece& held = *game.Held();
        const float r = held.GetColliderRadius();
        // Half of the width 7, plus 1, less the piece's radius: a larger piece is stopped sooner,
        // so that its edge and not its centre decides.
        const float limit = 7.0f * 0.5f + 1.0f - r;
        EXPECT_FLOAT_EQ(game.Board().HorizontalLimit(r), limit);
        // Beyond the limit on either side, inside it, and exactly on it, where the value has to
        // come back unchanged.
        for (const Case c : {Case{6.0f, 1}, Case{-9.0f, -1}, Case{1.25f, 0}, Case{limit, 1}}) {
            SCOPED_TRACE(::testing::Message() << "type " << type << " finger " << c.fingerX);
            game.Board().TryMoveSpawnedGamePiece({c.fingerX, 0, 0});
            const float expected = c.sign == 0 ? c.fingerX : c.sign * limit;
            EXPECT_FLOAT_EQ(held.GetTransform().Position().x, expected);
            // The finger's y is 0 in each case, yet the piece stays at spawn height: a move is
            // sideways only.
            EXPECT_FLOAT_EQ(held.GetTransform().Position().y, BoxLayout::kSpawnY);
        }
    }
    // The classic case: width 7, radius 0.5 gives [-4, 4].
    EXPECT_FLOAT_EQ(game.Board().HorizontalLimit(0.5f), 4.0f);
}

TEST(BoardHeldPiece, LiftedFingerDoesNotReleaseADyingPiece) {
    HeadlessGame game{4};
    ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 3));
    // A Ref and not a raw pointer, because it turns false once the piece is destroyed, which the
    // end of the test relies on.
    engine::Ref<GamePiece> held = game.Board().SpawnedGamePiece;
    const auto& audio = game.Record<AudioSignal>();
    game.Board().SkipSpawnedGamePiece();
    ASSERT_TRUE(held->IsDying());
    game.Board().TryReleaseSpawnedGamePiece();  // the finger comes up during the skip
    EXPECT_FALSE(held->IsReleased);
    EXPECT_FALSE(held->IsAlive);
    // Recording began after the piece appeared, so an empty list shows that the lifted finger
    // caused no release sound.
    EXPECT_TRUE(audio.empty());
    game.RunFor(1.0);
    EXPECT_FALSE(held);  // removed by its death
    ASSERT_NE(game.Held(), nullptr);
}

// Walks through the rules that decide between an ordinary type and an obstacle. Settings are
// changed in place on the live data, and each choice must follow the current values without a new
// deployment.
TEST(BoardNextType, ObstacleRulesTable) {
    HeadlessGame game{2};
    ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 3));
    GameManager& board = game.Board();
    auto& special = game.Resolve<GameDataSO>().SpecialSettings().Data();
    // The current move count. A row with this as its exact move matches right now; a row with -1
    // has no exact move to match.
    const int moves = board.MoveCount();
    struct Case {
        const char* what;
        int active;
        float probability;
        int exact;
        int minimumMoves;
        int stop;
        bool lockOnBoard;
        bool moreThanOne;
        GameMode mode;
        int expected;  // 1: an ordinary type
    };
    // A marker for the table and not a type to expect: such rows accept any value from 0 up.
    const int kRandom = 1;
    const Case cases[] = {
        {"no obstacles", 0, 1.0f, moves, 0, 100, false, false, GameMode::Classic, kRandom},
        {"daily is random", 1, 1.0f, moves, 0, 100, false, false, GameMode::DailyChallenge, kRandom},
        {"pvp is random", 1, 1.0f, moves, 0, 100, false, false, GameMode::Pvp, kRandom},
        {"highest piece reached stop", 1, 1.0f, moves, 0, 0, false, false, GameMode::Classic, kRandom},
        {"one obstacle at a time", 2, 1.0f, moves, 0, 100, true, false, GameMode::Classic, kRandom},
        {"a second one allowed", 2, 1.0f, -1, 0, 100, true, true, GameMode::Classic, TypeIndexConstants::Lock},
        {"exact move beats the minimum", 1, 0.0f, moves, moves + 5, 100, false, false, GameMode::Classic,
         TypeIndexConstants::Crate},
        {"before the minimum", 1, 1.0f, -1, moves + 5, 100, false, false, GameMode::Classic, kRandom},
        {"drawn crate", 1, 1.0f, -1, 0, 100, false, false, GameMode::Classic, TypeIndexConstants::Crate},
        {"drawn lock", 3, 1.0f, -1, 0, 100, false, false, GameMode::Classic, TypeIndexConstants::Lock},
        {"draw misses", 1, 0.0f, -1, 0, 100, false, false, GameMode::Classic, kRandom},
    };
    // One spare piece serves all rows. Rewriting its type puts a lock on the board or takes it
    // away without spawning anything.
    GamePiece& other = Place(game, 0, {0.0f, -5.0f});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        special.ActiveObstacleType = c.active;
        // The rows use just 0 and 1, so a draw is certain to miss or to hit. The exact-move row
        // has 0 and still gives a crate, which shows that it does not depend on the draw.
        special.ObstacleProbability = c.probability;
        special.ExactObstacleAfterMove = c.exact;
        special.MinimumMoveCountBeforeSpawn = c.minimumMoves;
        special.StopObstacle = c.stop;
        special.MoreThanOneObstacle = c.moreThanOne;
        other.TypeIndex = c.lockOnBoard ? TypeIndexConstants::Lock : 0;
        game.Flow().SetCurrentGameMode(c.mode);
        // Ordinary types are drawn at random, so one call could pass by luck; twenty make a rule
        // that slips now and then likely to show.
        for (int i = 0; i < 20; ++i) {
            const int next = board.ChooseNextTypeIndex();
            if (c.expected == kRandom) {
                EXPECT_GE(next, 0);
            } else {
                EXPECT_EQ(next, c.expected);
            }
        }
    }
    other.TypeIndex = 0;
    game.Flow().SetCurrentGameMode(GameMode::Classic);
}

TEST(BoardPhysics, GravityDoesNotCompoundOverDeployments) {
    HeadlessGame game{6};
    auto& data = game.Resolve<GameDataSO>();
    auto& world = game.Engine().Physics().World();
    data.GameSettings().Data().GravityFactor = 1.5f;
    data.RigidbodySettings().Data().IsSoftBody = true;
    // Deploying twice shows that the factor is applied to the fixed project gravity. Applied to
    // the world's current value, 1.5 would become 2.25 on the second run.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        game.Board().DeployGame();
        EXPECT_FLOAT_EQ(world.Gravity().y, GameManager::kProjectGravity.y * 1.5f);
        EXPECT_FLOAT_EQ(world.Gravity().x, 0.0f);
    }
    // With the soft body off, the rigidbody's own gravity is used as it stands: -12, not -12 times
    // the factor 1.5 that is still set.
    data.RigidbodySettings().Data().IsSoftBody = false;
    data.RigidbodySettings().Data().RigidbodyGravity = -12.0f;
    game.Board().DeployGame();
    EXPECT_FLOAT_EQ(world.Gravity().y, -12.0f);
}

// Types and places of every piece, folded into one number.
std::uint64_t BoardHash(HeadlessGame& game) {
    std::uint64_t h = 1469598103934665603ull;
    // Xor and then multiply, with unsigned overflow wrapping round. The result depends on the
    // order of the values, so the same pieces in another list order give another hash.
    auto mix = [&h](std::uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    for (const auto& p : game.Board().GamePieces) {
        if (!p) continue;
        const engine::Vector3 at = p->GetTransform().Position();
        mix(static_cast<std::uint64_t>(p->TypeIndex + 2000));
        // Places are rounded to thousandths, so 2.0004 and 1.9996 both give 2000. Negative values
        // wrap into the unsigned range, which is well defined and keeps left and right apart.
        mix(static_cast<std::uint64_t>(std::llround(at.x * 1000.0)));
        mix(static_cast<std::uint64_t>(std::llround(at.y * 1000.0)));
    }
    return h;
}

// Builds a new game from the seed, makes twelve drops at fixed places and lets the board settle
// for two seconds before hashing it. Changing a place or a wait here changes the stored hash too.
std::uint64_t ScriptedRun(std::uint64_t seed) {
    HeadlessGame game{seed};
    const float xs[] = {-3.0f, 2.5f, 0.0f, -1.2f, 1.8f, -2.2f, 3.1f, 0.6f, -0.4f, 2.0f, -3.3f, 1.1f};
    for (float x : xs) {
        // A drop that fails is reported but the run goes on, so the hash is still returned for
        // comparison.
        EXPECT_TRUE(game.DropHeldAt(x, 3));
        game.RunFor(0.3);
    }
    game.RunFor(2.0);
    // The drops piled up (and some merged): the hash covers a real board.
    EXPECT_GE(game.Board().GamePieces.size(), 5u);
    return BoardHash(game);
}

// The board that ScriptedRun(11) ends on. A change that moves it (new tuning, another physics
// setting, a different spawn draw) shows here even when both runs agree. When the change is
// meant: run `test_gameplay_board --gtest_filter=BoardDeterminism.*`, copy the hash it prints
// into this constant, and say in the commit why the board moved.
constexpr std::uint64_t kScriptedBoardHash = 0x9adb0431b982cd9ull;

TEST(BoardDeterminism, SameSeedAndDropsGiveTheSameBoard) {
    const std::uint64_t first = ScriptedRun(11);
    const std::uint64_t second = ScriptedRun(11);
    // Equal runs show that nothing leaks from one game into the next. The constant then catches
    // changes that move both runs alike, which this comparison cannot see.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, kScriptedBoardHash) << "the scripted board is now 0x" << std::hex << first << "ull";
}

}  // namespace
}  // namespace vorel
