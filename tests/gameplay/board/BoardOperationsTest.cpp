// The board's operations beside the drop and the merge: clearing it, the daily life given back,
// the physics that stands still outside play and keeps fast pieces in the box, the refresh of
// contacts when play resumes, and a skip while a spawn cycle is pending.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardTestKit.hpp"
#include "core/haptics/HapticService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "features/daily/DailyGameManager.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameState.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::Place;

constexpr double kFrame = 1.0 / 60.0;

// A piece held still where it is put.
GamePiece& PlaceStill(HeadlessGame& game, int type, engine::Vector2 at) {
    GamePiece& p = Place(game, type, at);
    p.TogglePhysics(true);
    return p;
}

int MediumHaptics(HeadlessGame& game) {
    const auto& played = game.Resolve<HapticService>().Played();
    return static_cast<int>(std::count(played.begin(), played.end(), HapticPresetType::MediumImpact));
}

// The pieces still on the board and not dying.
std::vector<GamePiece*> Standing(HeadlessGame& game) {
    std::vector<GamePiece*> out;
    for (const auto& p : game.Board().GamePieces) {
        if (p && !p->IsDying()) out.push_back(p.Get());
    }
    return out;
}

TEST(BoardClear, EveryPieceGoesFromTheHighestDownAndTheStoredBoardAsAsked) {
    struct Case {
        bool clearSaveData;
        bool isInstant;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}, Case{true, false}}) {
        SCOPED_TRACE(::testing::Message() << "clearSaveData " << c.clearSaveData << ", isInstant " << c.isInstant);
        HeadlessGame game{8};
        ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 3));
        // Apart from one another, at four heights below the held piece.
        GamePiece& low = PlaceStill(game, 0, {-3.0f, -5.0f});
        GamePiece& high = PlaceStill(game, 1, {-1.0f, 0.0f});
        GamePiece& lower = PlaceStill(game, 2, {1.0f, -4.0f});
        GamePiece& middle = PlaceStill(game, 0, {3.0f, -2.0f});
        game.Board().SaveLevelContent();
        IUserPrefs& prefs = game.Resolve<IUserPrefs>();
        ASSERT_TRUE(prefs.Has(GameManager::ClassicSaveKey));
        const int haptics = MediumHaptics(game);

        game.Board().ClearAllGamePieces(c.clearSaveData, c.isInstant).Forget();
        EXPECT_EQ(prefs.Has(GameManager::ClassicSaveKey), !c.clearSaveData);
        if (c.isInstant) {
            EXPECT_TRUE(game.Board().GamePieces.empty()) << "emptied within the call";
            EXPECT_EQ(MediumHaptics(game) - haptics, 5);
        } else {
            // One piece at once, then one every 0.05 s, the highest first.
            const std::vector<std::vector<GamePiece*>> left = {
                {&low, &lower, &middle, &high}, {&low, &lower, &middle}, {&low, &lower}, {&low}, {}};
            for (std::size_t step = 0; step < left.size(); ++step) {
                SCOPED_TRACE(step);
                if (step > 0) {
                    const double start = game.Engine().GetTime().CurrentTime();
                    ASSERT_TRUE(game.RunUntil([&] { return Standing(game).size() == left[step].size(); }, 0.1));
                    EXPECT_NEAR(game.Engine().GetTime().CurrentTime() - start, 0.05, 1.5 * kFrame);
                }
                EXPECT_EQ(Standing(game), left[step]);
                EXPECT_EQ(MediumHaptics(game) - haptics, static_cast<int>(step) + 1);
            }
        }
        game.RunFrames(1);
        EXPECT_TRUE(game.Board().GamePieces.empty());
    }
}

TEST(BoardDailyLife, AGivenBackLifeDeletesTheStoredDailyBoardOnly) {
    HeadlessGame game{8};
    IUserPrefs& prefs = game.Resolve<IUserPrefs>();
    const std::string daily = R"({"GamePieceSaveData":[{"Item1":2,"Item2":{"X":0.0,"Y":-5.0,"Z":0.0}}],"Score":3})";
    prefs.SetText(GameManager::DailyContentSaveKey, daily);
    game.Board().SaveLevelContent();
    ASSERT_TRUE(prefs.Has(GameManager::ClassicSaveKey));
    // The main scene's daily keeper gives the life back on its own bus; the board hears it.
    game.Resolve<DailyGameManager>().AddLife();
    EXPECT_FALSE(prefs.Has(GameManager::DailyContentSaveKey));
    EXPECT_TRUE(prefs.Has(GameManager::ClassicSaveKey));
}

// With PausePhysics on, the world steps only while a run is Playing or Waiting; with it off, always.
TEST(BoardPhysics, PausePhysicsStopsTheWorldOutsidePlay) {
    HeadlessGame game{8};
    auto& physics = game.Engine().Physics();
    auto& settings = game.Resolve<GameDataSO>().GameSettings().Data();
    const GameState states[] = {GameState::Ready,  GameState::Playing, GameState::Paused, GameState::Won,
                                GameState::Failed, GameState::Skipped, GameState::Quited, GameState::Waiting};
    for (bool pausePhysics : {true, false}) {
        settings.PausePhysics = pausePhysics;
        for (GameState state : states) {
            SCOPED_TRACE(::testing::Message() << "PausePhysics " << pausePhysics << ", " << ToString(state));
            physics.SetAutoSimulation(true);
            game.Flow().SetCurrentGameState(state);
            const bool steps = !pausePhysics || state == GameState::Playing || state == GameState::Waiting;
            EXPECT_EQ(physics.AutoSimulation(), steps);
        }
    }
    // What it means on the board: a falling piece hangs in the air while paused.
    settings.PausePhysics = true;
    GamePiece* falling = game.Board().SpawnNewGamePiece(0, {-3.0f, 0.0f}, true);
    ASSERT_NE(falling, nullptr);
    game.Flow().SetCurrentGameState(GameState::Paused);
    game.RunFor(0.5);
    EXPECT_FLOAT_EQ(falling->GetTransform().Position().y, 0.0f);
    game.Flow().SetCurrentGameState(GameState::Playing);
    game.RunFor(0.2);
    EXPECT_LT(falling->GetTransform().Position().y, -0.05f);
}

// Continuous collision runs only in steps with a fast piece: the fastest drops and knocks still
// end inside the box. At these speeds a step carries the smallest piece many times its size.
TEST(BoardPhysics, APieceAtFullSpeedNeverPassesTheFloorOrAWall) {
    HeadlessGame game{8};
    game.Resolve<GameDataSO>().GameSettings().Data().ItemDropSpeedFactor = 40.0f;  // thrown down at 200 m/s
    auto inside = [](const GamePiece& p) {
        const engine::Vector3 at = p.GetTransform().Position();
        return std::fabs(at.x) < BoxLayout::kInnerHalfWidth && at.y > BoxLayout::kFloorTop;
    };
    // Dropped in the middle and at both sideways limits, against the walls.
    for (float x : {0.0f, -10.0f, 10.0f}) {
        SCOPED_TRACE(x);
        game.DropAt(x, 0);
        for (int frame = 0; frame < 30; ++frame) {
            game.RunFrames(1);
            for (GamePiece* p : Standing(game)) ASSERT_TRUE(inside(*p)) << "frame " << frame;
        }
    }
    // Knocked at the walls and the floor.
    const engine::Vector2 knocks[] = {{-150, 0}, {150, 0}, {-100, -100}, {100, -100}, {0, -200}};
    for (const engine::Vector2 velocity : knocks) {
        SCOPED_TRACE(::testing::Message() << velocity.x << ", " << velocity.y);
        GamePiece* piece = game.Board().SpawnNewGamePiece(0, {0.0f, 0.0f}, true);
        ASSERT_NE(piece, nullptr);
        piece->Body()->SetVelocity(velocity);
        for (int frame = 0; frame < 30; ++frame) {
            game.RunFrames(1);
            for (GamePiece* p : Standing(game)) ASSERT_TRUE(inside(*p)) << "frame " << frame;
        }
    }
}

// A contact that began while the run stood still is handled once play resumes: returning to
// Playing refreshes every piece. Here the world keeps stepping while paused (PausePhysics off), so
// two equal pieces begin to touch during the pause and are ignored then.
TEST(BoardRefresh, ContactsBegunOutsidePlayAreHandledWhenPlayResumes) {
    for (GameState resumedTo : {GameState::Playing, GameState::Waiting}) {
        SCOPED_TRACE(ToString(resumedTo));
        HeadlessGame game{8};
        game.Resolve<GameDataSO>().GameSettings().Data().PausePhysics = false;
        const auto& merges = game.Record<MatchHappenedSignal>();
        game.Flow().SetCurrentGameState(GameState::Paused);
        // Side by side on the floor, 1.9 radii apart: the triggers overlap, the solid bodies do not.
        const float r = kFruitRadii[3];
        const float y = BoxLayout::kFloorTop + r;
        for (float x : {-0.95f * r, 0.95f * r}) {
            GamePiece* p = game.Board().SpawnNewGamePiece(3, {x - 1.5f, y}, true);
            ASSERT_NE(p, nullptr);
            p->IsAlive = true;
        }
        game.RunFor(0.5);
        ASSERT_TRUE(merges.empty()) << "a contact while paused is ignored";

        game.Flow().SetCurrentGameState(resumedTo);
        const bool refreshed = resumedTo == GameState::Playing;
        // The refresh lasts two physics steps; the merge follows at once.
        EXPECT_EQ(game.RunUntil([&] { return merges.size() == 2; }, 0.2), refreshed);
        game.RunFor(0.5);
        EXPECT_EQ(merges.size(), refreshed ? 2u : 0u);
    }
}

// A skip between a drop and the next spawn cancels the pending cycle: exactly one held piece comes.
TEST(BoardSkip, ASkipWhileACycleIsPendingSpawnsExactlyOneHeldPiece) {
    for (double after : {0.0, 0.1, 0.3}) {
        SCOPED_TRACE(::testing::Message() << "skip " << after << " s after the drop");
        HeadlessGame game{8};
        ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 3));
        const auto& spawned = game.Record<PieceSpawnedForPlayerSignal>();
        game.DropAt(-2.0f, game.Held()->TypeIndex);
        game.RunFor(after);
        ASSERT_TRUE(spawned.empty()) << "the cycle of the drop is still pending";
        ASSERT_EQ(game.Held(), nullptr);
        game.Board().SkipSpawnedGamePiece();
        ASSERT_TRUE(game.RunUntil([&] { return !spawned.empty(); }, 1));
        game.RunFor(2.0);
        EXPECT_EQ(spawned.size(), 1u);
        int held = 0;
        for (const auto& p : game.Board().GamePieces) held += p && !p->IsReleased && !p->IsDying();
        EXPECT_EQ(held, 1);
    }
}

}  // namespace
}  // namespace vorel
