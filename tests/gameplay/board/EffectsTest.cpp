/*
 * Drives real merges on the headless board and watches the particle bursts they leave behind.
 * Pairs of equal pieces are placed close together, simulated time runs until a burst appears, and
 * its colour, speed and particle count are read from the scene. The merge stage comes first
 * because its top speed is the yardstick for the pop stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/components/ParticleSystem.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/board/BurstEffect.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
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

// Searches the scene anew on each call, so the waits below see bursts come and go; other particle
// systems are left out.
std::vector<engine::ParticleSystem*> Bursts(HeadlessGame& game) {
    std::vector<engine::ParticleSystem*> out;
    for (auto* p : game.Engine().Scenes().FindObjectsOfType<engine::ParticleSystem>()) {
        if (p->GetComponent<BurstEffect>()) out.push_back(p);
    }
    return out;
}

// A merge bursts in the new piece's colour, scaled by the merged pieces; two of the largest
// pop with a bigger burst; every burst goes once its particles are gone.
TEST(BoardEffects, MergeAndPopBursts) {
    HeadlessGame game{9};
    const auto& created = game.Record<PieceCreatedByMergeSignal>();
    Place(game, 2, {-0.5f, -5.3f});
    Place(game, 2, {0.5f, -5.3f});
    ASSERT_TRUE(game.RunUntil([&] { return !created.empty(); }, 3));
    game.RunFrames(2);
    auto merge = Bursts(game);
    ASSERT_FALSE(merge.empty());
    const engine::Color colour = created[0].CreatedPiece->PieceColor();
    float mergeSpeed = 0;
    for (auto* p : merge) {
        EXPECT_FLOAT_EQ(p->Settings().startColor.r, colour.r);
        EXPECT_FLOAT_EQ(p->Settings().startColor.g, colour.g);
        EXPECT_FLOAT_EQ(p->Settings().startColor.b, colour.b);
        EXPECT_GT(p->ParticleCount(), 0);
        mergeSpeed = std::max(mergeSpeed, p->Settings().startSpeedMax);
    }
    // The merge bursts have to be gone first, or the pop checks below would pick them up too.
    ASSERT_TRUE(game.RunUntil([&] { return Bursts(game).empty(); }, 3)) << "merge bursts stay";

    const int largest = static_cast<int>(kFruitRadii.size()) - 1;
    const float r = kFruitRadii[static_cast<std::size_t>(largest)];
    // The centres lie 1.9 radii apart, less than the two radii of touching circles, so the pair
    // overlaps from the start.
    Place(game, largest, {-0.95f * r, BoxLayout::kFloorTop + r});
    Place(game, largest, {0.95f * r, BoxLayout::kFloorTop + r});
    ASSERT_TRUE(game.RunUntil([&] { return !Bursts(game).empty(); }, 3));
    game.RunFrames(2);
    int particles = 0;
    for (auto* p : Bursts(game)) {
        particles += p->ParticleCount();
        EXPECT_GT(p->Settings().startSpeedMax, mergeSpeed);
    }
    EXPECT_GT(particles, 40);
    ASSERT_TRUE(game.RunUntil([&] { return Bursts(game).empty(); }, 4)) << "pop bursts stay";
}

}  // namespace
}  // namespace vorel
