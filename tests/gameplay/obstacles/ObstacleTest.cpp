/*
 * Checks how locks, crates and a tap-counting burst act on pieces in a running headless game. A
 * lock that hits a piece puts a chain on it as a child object, which leaves the piece frozen and
 * not alive until later drops, or seconds, have run its counter down. A crate carries the same
 * kind of counter and leaves the board when it runs out. Tests that need a board build a fresh
 * ObstacleGame, set the value ranges in its data before spawning, then advance game time and look
 * at the pieces through Refs that turn false once the object is gone.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/obstacles/ExplosionBehaviour.hpp"
#include "gameplay/obstacles/LockGamePiece.hpp"
#include "gameplay/obstacles/LockedBehaviour.hpp"
#include "gameplay/obstacles/ObstacleGamePiece.hpp"
#include "gameplay/obstacles/ObstacleTemplates.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

// A running game with the obstacle templates in every collection.
struct ObstacleGame {
    // Declared before data because members are initialised in this order and data is bound to an
    // object resolved from this game.
    HeadlessGame game{11};
    GameDataSO& data;

    ObstacleGame() : data(game.Resolve<GameDataSO>()) {
        RegisterObstacleTemplates(game.Engine().Scenes(), data, game.Engine().Renderer());
        // Low enough that the types 3 and 4 chained in these tests count as lockable; a test of
        // the limit itself overrides it.
        data.SpecialSettings().Data().MinimumLockableTypeIndex = 2;
    }

    GameManager& Board() { return game.Board(); }
    // A piece placed on the board, alive, as a restore puts it.
    GamePiece& Place(int type, engine::Vector2 at) {
        GamePiece* p = Board().SpawnNewGamePiece(type, at, true);
        EXPECT_NE(p, nullptr);
        p->IsAlive = true;
        return *p;
    }
    bool OnBoard(const GamePiece* piece) {
        for (const auto& p : Board().GamePieces)
            if (p.Get() == piece) return true;
        return false;
    }
    // Drops an ordinary piece far from the obstacles, to count one drop; each
    // call drops another type, so these pieces never merge with one another.
    void DropElsewhere() {
        // The place alternates between x -3.5 and -2.7 while the type runs 0, 1, 2, so the first
        // two calls drop type 0 at -3.5 and type 1 at -2.7.
        game.DropAt(-3.5f + 0.8f * static_cast<float>(drops_ % 2), drops_ % 3);
        ++drops_;
        game.RunFor(0.1);
    }
    int drops_ = 0;
};

// A chain lives on a child object of the piece it holds, so null here means the piece is not
// chained.
LockedBehaviour* ChainOf(GamePiece& piece) {
    return piece.GetComponentInChildren<LockedBehaviour>();
}

TEST(Obstacles, LifeBoundsIncludeTheMinimumAndExcludeTheMaximum) {
    ObstacleGame g;
    const struct {
        // The maximum is left out, so 3 to 5 gives 3 or 4. An empty range such as 2 to 2 still
        // gives its minimum.
        int type;
        int min, max;
        std::set<int> expected;
    } cases[] = {{TypeIndexConstants::Lock, 3, 5, {3, 4}},
                 {TypeIndexConstants::Lock, 2, 2, {2}},
                 {TypeIndexConstants::Crate, 3, 6, {3, 4, 5}},
                 {TypeIndexConstants::Clock, 1, 2, {1}}};
    for (const auto& c : cases) {
        // The same bounds go into the lock settings and the obstacle settings, so one loop serves
        // both kinds of piece.
        g.data.SpecialSettings().Data().MinLock = c.min;
        g.data.SpecialSettings().Data().MaxLock = c.max;
        g.data.PvpSettings().Data().MinObstacleDuration = c.min;
        g.data.PvpSettings().Data().MaxObstacleDuration = c.max;
        std::set<int> seen;
        // Forty draws against at most three expected values make it very unlikely that one of them
        // is missed.
        for (int i = 0; i < 40; ++i) {
            // Spawned from x 30 to 147 in steps of 3, so the pieces stay out of the box and apart
            // from one another.
            GamePiece* p = g.Board().SpawnNewGamePiece(c.type, {30.0f + static_cast<float>(i) * 3, 0}, true);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->TypeIndex, c.type);
            if (auto* lock = p->GetComponent<LockGamePiece>()) seen.insert(static_cast<int>(lock->LockValue()));
            if (auto* obstacle = p->GetComponent<ObstacleGamePiece>()) {
                seen.insert(obstacle->LockValue());
                ASSERT_NE(obstacle->Counter(), nullptr);
                EXPECT_EQ(obstacle->Counter()->RemainingLockValue(), static_cast<float>(obstacle->LockValue()));
            }
            p->Die({}, true, false).Forget();
        }
        EXPECT_EQ(seen, c.expected) << "type " << c.type << " [" << c.min << ", " << c.max << ")";
        g.game.RunFrames(1);
    }
}

TEST(Obstacles, OnlyCrateSeesawAndClockAreBlockingObstacles) {
    EXPECT_EQ(ObstacleGamePiece::TypeIndexFor(ObstacleType::Crate), TypeIndexConstants::Crate);
    EXPECT_EQ(ObstacleGamePiece::TypeIndexFor(ObstacleType::Seesaw), TypeIndexConstants::Seesaw);
    EXPECT_EQ(ObstacleGamePiece::TypeIndexFor(ObstacleType::Clock), TypeIndexConstants::Clock);
    for (ObstacleType other : {ObstacleType::Lock, ObstacleType::Bomb, ObstacleType::Worm})
        EXPECT_THROW(ObstacleGamePiece::TypeIndexFor(other), std::out_of_range);
}

TEST(Obstacles, LockChainsThePieceItHitsUntilTwoLaterDropsThenItMerges) {
    ObstacleGame g;
    // Equal bounds leave 2 as the one possible lock value, which the counter texts below rely on.
    g.data.SpecialSettings().Data().MinLock = 2;
    g.data.SpecialSettings().Data().MaxLock = 2;
    GamePiece& target = g.Place(3, {0.0f, -5.4f});
    engine::Ref<GamePiece> targetRef(target);
    g.game.RunFor(0.5);

    g.game.DropAt(0.0f, TypeIndexConstants::Lock);
    // Takes the newest entry of the board's list as the dropped lock, so it has to be read before
    // another piece is added.
    engine::Ref<GamePiece> lock = g.Board().GamePieces.back();
    ASSERT_TRUE(lock);
    ASSERT_TRUE(g.game.RunUntil([&] { return ChainOf(target) != nullptr; }, 3.0)) << "the lock never chained";
    LockedBehaviour& chain = *ChainOf(target);
    engine::Ref<LockedBehaviour> chainRef(chain);
    EXPECT_FALSE(target.IsAlive);
    EXPECT_TRUE(target.IsFrozen());
    EXPECT_EQ(chain.CounterText(), "2");                         // the lock's own drop came before the chain
    EXPECT_FLOAT_EQ(chain.GetTransform().LocalScale().x, 1.3f);  // grows with type 3
    g.game.RunFor(0.5);
    EXPECT_FALSE(lock);  // the lock vanished
    EXPECT_FALSE(g.Board().CheckIfFail());

    // An equal neighbour touching the chained piece does not merge with it yet.
    std::vector<const GamePiece*> merged;  // the merged pieces as each merge begins
    auto sub = g.game.GameContainer().Bus().Subscribe<MatchHappenedSignal>(
        [&merged](const MatchHappenedSignal& s) { merged.push_back(s.GamePiece.Get()); });
    // Kept as a plain address for comparing with the recorded pieces, because the merge may
    // destroy the target before the checks run; it must not be dereferenced by then.
    const GamePiece* targetAt = &target;
    GamePiece& neighbour = g.Place(3, {1.0f, -5.4f});
    engine::Ref<GamePiece> neighbourRef(neighbour);
    g.game.RunFor(0.3);
    EXPECT_TRUE(merged.empty());

    g.DropElsewhere();
    ASSERT_TRUE(chainRef);
    EXPECT_EQ(chainRef->CounterText(), "1");
    EXPECT_FALSE(targetRef->IsAlive);

    g.DropElsewhere();
    // The drop also runs 0.1 s, in which the freed piece may already have merged and gone, so the
    // Ref is tested before it is used.
    EXPECT_FALSE(targetRef && targetRef->IsFrozen());
    // One merge of two pieces sends a signal for each of them. Their order is not relied on, so
    // the checks below accept either piece in either place.
    ASSERT_TRUE(g.game.RunUntil([&] { return merged.size() >= 2; }, 1.0)) << "the freed piece did not merge";
    EXPECT_TRUE(merged[0] == targetAt || merged[1] == targetAt);
    EXPECT_TRUE(merged[0] == neighbourRef.Get() || merged[1] == neighbourRef.Get());
    g.game.RunFor(0.1);
    EXPECT_FALSE(chainRef);
}

TEST(Obstacles, TimeBasedChainCountsSecondsAndUnlocksAfterThem) {
    ObstacleGame g;
    GamePiece& target = g.Place(4, {2.0f, -5.3f});
    engine::Ref<GamePiece> targetRef(target);
    g.game.RunFor(0.3);
    auto& object = g.game.Engine().Scenes().Instantiate(ObstacleTemplates::kLocked, &target.GetTransform());
    auto* chain = object.GetComponent<LockedBehaviour>();
    ASSERT_NE(chain, nullptr);
    engine::Ref<LockedBehaviour> chainRef(*chain);
    // The third argument selects counting by seconds, so 2.0f is a time here and not a number of
    // drops.
    chain->Init(target, 2.0f, true);
    EXPECT_FALSE(chain->IsSubscribedToDrops());
    EXPECT_EQ(chain->CounterText(), "2");
    // After 1.1 of the 2 seconds about 0.9 remain, and the counter shows that as 1 and not 0.
    g.game.RunFor(1.1);
    EXPECT_EQ(chainRef->CounterText(), "1");
    EXPECT_FALSE(target.IsAlive);
    // About 0.8 s remain after this call. Had the drop taken a whole unit off, the chain would be
    // gone at the next line.
    g.DropElsewhere();  // a drop does not count for a time-based chain
    ASSERT_TRUE(chainRef);
    ASSERT_TRUE(g.game.RunUntil([&] { return !chainRef; }, 1.0));
    ASSERT_TRUE(targetRef);
    EXPECT_TRUE(targetRef->IsAlive);
    EXPECT_FALSE(targetRef->IsFrozen());
}

TEST(Obstacles, AChainEndingOnADyingPieceNeverBringsItBack) {
    ObstacleGame g;
    GamePiece& target = g.Place(3, {-2.0f, -5.4f});
    engine::Ref<GamePiece> targetRef(target);
    g.game.RunFor(0.3);
    auto& object = g.game.Engine().Scenes().Instantiate(ObstacleTemplates::kLocked, &target.GetTransform());
    auto* chain = object.GetComponent<LockedBehaviour>();
    ASSERT_NE(chain, nullptr);
    chain->Init(target, 1.0f, false);
    target.Die({-2.0f, -5.4f}, false, true).Forget();  // popped while chained; it shrinks for a while
    // Takes the count from 1 to 0 while the piece is still shrinking, so the unlock runs on an
    // object that exists but is already dying.
    chain->DecreaseLockCount();
    ASSERT_TRUE(targetRef);
    EXPECT_FALSE(targetRef->IsAlive);
    g.game.RunFor(0.5);
    EXPECT_FALSE(targetRef);
}

TEST(Obstacles, LockDoesNotChainWhatItCannot) {
    // A piece below MinimumLockableTypeIndex, and a theme without a chain template.
    for (bool missingChain : {false, true}) {
        ObstacleGame g;
        // With 5 the type 3 target is below the limit. With 0 it passes, so the cleared chain
        // template is the one thing that can stop the lock.
        g.data.SpecialSettings().Data().MinimumLockableTypeIndex = missingChain ? 0 : 5;
        if (missingChain) {
            for (auto& c : g.data.GamePieceCollection) c.LockedPrefab.clear();
        }
        GamePiece& target = g.Place(3, {0.0f, -5.4f});
        g.game.RunFor(0.5);
        g.game.DropAt(0.0f, TypeIndexConstants::Lock);
        engine::Ref<GamePiece> lock = g.Board().GamePieces.back();
        g.game.RunFor(2.0);
        EXPECT_EQ(ChainOf(target), nullptr) << missingChain;
        EXPECT_TRUE(target.IsAlive) << missingChain;
        ASSERT_TRUE(lock) << missingChain;  // the lock stays on the board as a body
        EXPECT_TRUE(g.OnBoard(lock.Get()));
        EXPECT_EQ(lock->TypeIndex, TypeIndexConstants::Lock);
    }
}

TEST(Obstacles, CrateBurstsAfterItsCountOfLaterDrops) {
    ObstacleGame g;
    g.data.PvpSettings().Data().MinObstacleDuration = 2;
    g.data.PvpSettings().Data().MaxObstacleDuration = 2;
    g.game.DropAt(1.5f, TypeIndexConstants::Crate);
    engine::Ref<GamePiece> crate;
    // Searched by type and not taken from the end of the list; the null test skips entries whose
    // piece is gone.
    for (const auto& p : g.Board().GamePieces)
        if (p && p->TypeIndex == TypeIndexConstants::Crate) crate = p;
    ASSERT_TRUE(crate);
    engine::Ref<LockedBehaviour> counter(crate->GetComponent<ObstacleGamePiece>()->Counter());
    ASSERT_TRUE(counter);
    EXPECT_TRUE(crate->IsAlive);             // its drop made it alive
    EXPECT_EQ(counter->CounterText(), "2");  // its own drop does not count
    g.game.RunFor(1.0);
    EXPECT_TRUE(crate->IsTouchedAnotherGamePieceOrTheGround);

    g.DropElsewhere();
    ASSERT_TRUE(crate);
    EXPECT_EQ(counter->CounterText(), "1");
    // Counted just before the last drop, so that a rise afterwards comes from the burst and not
    // from particle systems already in the scene.
    const std::size_t bursts = g.game.Engine().Scenes().FindObjectsOfType<engine::ParticleSystem>().size();
    g.DropElsewhere();
    EXPECT_FALSE(crate);
    EXPECT_FALSE(counter);
    EXPECT_GT(g.game.Engine().Scenes().FindObjectsOfType<engine::ParticleSystem>().size(), bursts);
    for (const auto& p : g.Board().GamePieces) EXPECT_NE(p->TypeIndex, TypeIndexConstants::Crate);
}

}  // namespace
}  // namespace vorel

namespace vorel {
namespace {

TEST(ExplosionBehaviour, GrowsWithEachTapOnItsPieceAndBurstsAtTheCount) {
    ObstacleGame world;
    HeadlessGame& game = world.game;
    GamePiece& target = world.Place(6, {-2.0f, -4.0f});
    GamePiece& other = world.Place(5, {2.0f, -4.5f});
    game.RunFor(0.5);
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Read before the first tap because growth is measured from this scale: one tap leads to
    // initial + 0.1, two taps to initial + 0.2.
    const float initial = target.GetTransform().LocalScale().x;
    // Built directly on the target with a count of 3 taps and 0.1 of growth for each. It is
    // declared after the game whose input, camera and physics it uses, so it is destroyed first.
    ExplosionBehaviour burst(game.Engine().Input(), *camera, game.Engine().Physics(), engine::kAllLayers, 3, 0.1f,
                             initial, target);
    int finger = 10;  // a new finger each tap, never lifted: no drop of the held piece
    auto tap = [&](const GamePiece& on) {
        const engine::Vector3 at = on.GetTransform().Position();
        game.Engine().Input().InjectFingerDown(finger++, camera->WorldToScreenPoint({at.x, at.y}));
        // Runs a frame so that the injected touch is processed before the caller reads the tap
        // count.
        game.RunFrames(1);
    };

    // Taps off the piece count nothing.
    tap(other);
    // An empty spot of the board, where the tap hits no piece at all.
    game.Engine().Input().InjectFingerDown(finger++, camera->WorldToScreenPoint({0.0f, 3.0f}));
    EXPECT_EQ(burst.CurrentTapCount(), 0);

    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        tap(target);
        EXPECT_EQ(burst.CurrentTapCount(), n);
        // One frame of 1/60 s more than the growth takes, so the scale has reached its end value
        // when it is compared.
        game.RunFor(ExplosionBehaviour::kGrowDuration + 1.0 / 60);
        EXPECT_NEAR(target.GetTransform().LocalScale().x, initial + 0.1f * n, 1e-4f);
        EXPECT_TRUE(target.IsAlive);
        EXPECT_TRUE(world.OnBoard(&target));
    }
    // The third tap: it shrinks away in place and leaves the board.
    engine::Ref<GamePiece> gone(target);
    tap(target);
    EXPECT_EQ(burst.CurrentTapCount(), 3);
    // The piece stops being alive with the tap itself, while its object lasts until the shrinking
    // ends, which is why the Ref is checked only after another half second.
    EXPECT_FALSE(target.IsAlive);
    game.RunFor(0.5);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(world.OnBoard(&other));
    // It listens no more.
    tap(other);
    EXPECT_EQ(burst.CurrentTapCount(), 3);
}

}  // namespace
}  // namespace vorel
