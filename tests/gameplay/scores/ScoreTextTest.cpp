// The floating "+N" of a merge: where it appears, how it rises and fades, its return to the
// pool and its reuse, and its end with the game scene.

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/composition/SceneFixture.hpp"
#include "core/art/Palette.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/scores/PoolableFeedbackScoreText.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using Pool = PoolableFeedbackScoreText::Pool;

std::vector<PoolableFeedbackScoreText*> PlayingTexts(HeadlessGame& game);

// Two type-0 pieces on the floor merge once (worth 4); returns the merge once its text is up.
MatchHappenedSignal MergeTwoOfTypeZero(HeadlessGame& game, float x) {
    const auto& merges = game.Record<MatchHappenedSignal>();
    const std::size_t before = merges.size();
    for (float y : {-5.4f, -4.6f}) {
        GamePiece* piece = game.Board().SpawnNewGamePiece(0, {x, y}, true);
        EXPECT_NE(piece, nullptr);
        if (piece) piece->IsAlive = true;
    }
    EXPECT_TRUE(game.RunUntil([&] { return merges.size() > before; }, 3));
    // The text appears when the two have met at the centre.
    EXPECT_TRUE(game.RunUntil([&] { return !PlayingTexts(game).empty(); }, 1));
    return merges.empty() ? MatchHappenedSignal{} : merges.back();
}

std::vector<PoolableFeedbackScoreText*> PlayingTexts(HeadlessGame& game) {
    std::vector<PoolableFeedbackScoreText*> playing;
    for (auto* t : game.Engine().Scenes().FindObjectsOfType<PoolableFeedbackScoreText>(true))
        if (t->IsSpawned()) playing.push_back(t);
    return playing;
}

engine::Vector2 ScreenCentre(const PoolableFeedbackScoreText& text) {
    return text.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
}

float Scale(const PoolableFeedbackScoreText& text) {
    return text.GetComponent<engine::ui::RectTransform>()->LocalScale().x;
}

TEST(ScoreText, AMergeShowsItsScoreRisingAndFadingFromTheMergeAndReturnsItToThePool) {
    HeadlessGame game{3};
    Pool& pool = game.Resolve<Pool>();
    EXPECT_EQ(pool.NumTotal(), 0u) << "made only when first asked for";

    const MatchHappenedSignal merge = MergeTwoOfTypeZero(game, -2.5f);
    std::vector<PoolableFeedbackScoreText*> playing = PlayingTexts(game);
    ASSERT_EQ(playing.size(), 1u);
    PoolableFeedbackScoreText& text = *playing[0];
    EXPECT_EQ(pool.NumActive(), 1u);
    ASSERT_TRUE(text._text);
    EXPECT_EQ(text._text->GetText(), "+" + std::to_string(merge.EarnedScore));
    EXPECT_EQ(merge.EarnedScore, 4);
    EXPECT_TRUE(text._text->Enabled());

    // Over the merge on the screen: just above it (the spawn height), at most a frame into its rise.
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Vector3 at = merge.MergePosition;
    const engine::Vector2 start = camera.WorldToScreenPoint({at.x, at.y + text._spawnHeight});
    const engine::Vector2 top = camera.WorldToScreenPoint({at.x, at.y + text._spawnHeight + text._height});
    engine::Vector2 seen = ScreenCentre(text);
    EXPECT_NEAR(seen.x, start.x, 1.0f);
    EXPECT_GE(seen.y, start.y - 1.0f);
    EXPECT_LT(seen.y, start.y + (top.y - start.y) * 0.1f);

    // Half way: higher, popped in, still opaque; at three quarters: fading; then gone back to the pool.
    const float d = text._duration;
    game.RunFor(d * 0.4);
    EXPECT_GT(ScreenCentre(text).y, seen.y + 5.0f);
    EXPECT_GT(Scale(text), 0.9f);
    EXPECT_FLOAT_EQ(text._text->GetColor().a, 1.0f);
    game.RunFor(d * 0.35);
    EXPECT_LT(text._text->GetColor().a, 1.0f);
    EXPECT_GT(text._text->GetColor().a, 0.5f);
    ASSERT_TRUE(game.RunUntil([&] { return pool.NumActive() == 0; }, d));
    EXPECT_NEAR(ScreenCentre(text).y, top.y, 2.0f) << "it rose by the whole height";
    EXPECT_FALSE(text._text->Enabled());
    EXPECT_EQ(Scale(text), 0.0f);
    EXPECT_FALSE(text.IsSpawned());

    // The next merge takes the same object and starts it afresh, opaque and from scale zero.
    MergeTwoOfTypeZero(game, 2.5f);
    playing = PlayingTexts(game);
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(playing[0], &text);
    EXPECT_EQ(pool.NumTotal(), 1u);
    EXPECT_LT(Scale(text), 0.5f);
    EXPECT_FLOAT_EQ(text._text->GetColor().a, 1.0f);
    EXPECT_TRUE(text._text->Enabled());
}

TEST(ScoreText, TextsSpawnedTogetherPlayIndependentlyAndAllComeBack) {
    HeadlessGame game{4};
    Pool& pool = game.Resolve<Pool>();
    ScoreService& scores = game.Resolve<ScoreService>();
    scores.SpawnScoreText({-1, 0, 0}, 4);
    game.RunFor(0.3);
    scores.SpawnScoreText({1, 0, 0}, 22);
    ASSERT_EQ(pool.NumActive(), 2u);
    std::vector<std::string> labels;
    for (auto* t : PlayingTexts(game)) labels.push_back(t->_text->GetText());
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"+22", "+4"}));

    // The first ends first; the later one plays on untouched.
    PoolableFeedbackScoreText* later = nullptr;
    for (auto* t : PlayingTexts(game))
        if (t->_text->GetText() == "+22") later = t;
    ASSERT_NE(later, nullptr);
    ASSERT_TRUE(game.RunUntil([&] { return pool.NumActive() == 1; }, 2));
    EXPECT_TRUE(later->IsSpawned());
    EXPECT_TRUE(later->_text->Enabled());
    ASSERT_TRUE(game.RunUntil([&] { return pool.NumActive() == 0; }, 2));
    EXPECT_EQ(pool.NumTotal(), 2u);
}

// Texts in flight when the scene reloads go with it; the new scene's pool starts empty again.
TEST(ScoreText, AReloadWithTextsInFlightLeavesNoTextBehind) {
    HeadlessGame game{5};
    for (int i = 0; i < 3; ++i) game.Resolve<ScoreService>().SpawnScoreText({i - 1.0f, 1, 0}, 4 + 2 * i);
    game.RunFor(0.2);
    ASSERT_EQ(game.Resolve<Pool>().NumActive(), 3u);
    ASSERT_TRUE(testing::ReloadGameScene(game));
    game.RunFrames(2);  // the old scene's deferred destroys
    EXPECT_TRUE(game.Engine().Scenes().FindObjectsOfType<PoolableFeedbackScoreText>(true).empty());

    Pool& pool = game.Resolve<Pool>();
    EXPECT_EQ(pool.NumTotal(), 0u);
    game.Resolve<ScoreService>().SpawnScoreText({0, 1, 0}, 6);
    EXPECT_EQ(pool.NumActive(), 1u);
    EXPECT_TRUE(game.RunUntil([&] { return pool.NumActive() == 0; }, 2));
}

// A merge drawn: the warm white "+N" with its brown outline over the board, just above the merge.
// The picture is kept in the build folder (score_text.png) for a look.
TEST(ScoreText, TheTextIsDrawnOverTheBoardAboveTheMerge) {
    HeadlessGame game{6};
    const MatchHappenedSignal merge = MergeTwoOfTypeZero(game, 0.0f);
    game.RunFor(0.25);
    const std::vector<PoolableFeedbackScoreText*> playing = PlayingTexts(game);
    ASSERT_EQ(playing.size(), 1u);
    const std::string path = std::string(VOREL_BINARY_DIR) + "/score_text.png";
    game.Engine().Renderer().RequestScreenshot(path);
    game.RunFrames(1);

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << path;
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    // Within the text's rectangle there are pixels of the warm white and of the outline's brown.
    const engine::Rect r = playing[0]->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    int white = 0, brown = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            if (x < 0 || y < 0 || x >= shot->w || y >= shot->h) continue;
            const auto* px = static_cast<const Uint8*>(shot->pixels) + (shot->h - 1 - y) * shot->pitch + x * 4;
            if (px[0] > 240 && px[1] > 235 && px[2] > 215) ++white;
            if (px[0] < 110 && px[1] < 80 && px[2] < 50) ++brown;
        }
    }
    SDL_FreeSurface(shot);
    EXPECT_GT(white, 100) << "at (" << r.x << ", " << r.y << ") " << merge.MergePosition.y;
    EXPECT_GT(brown, 100);
}

}  // namespace
}  // namespace vorel
