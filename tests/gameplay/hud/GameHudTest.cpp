#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

#include "core/art/Palette.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/LineRenderer.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/board/BoardTemplates.hpp"
#include "gameplay/hud/GameHud.hpp"
#include "gameplay/hud/ScoreText.hpp"
#include "gameplay/input/DropIndicator.hpp"
#include "gameplay/input/NextGamePieceUI.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;

struct Rgb {
    int r = 0, g = 0, b = 0;
};

Rgb ToRgb(engine::Color c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f), static_cast<int>(c.b * 255 + 0.5f)};
}

bool Near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::ostream& operator<<(std::ostream& os, Rgb c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface LoadRgb(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return {rgb, SDL_FreeSurface};
}

// The colour under a world point (the camera maps it to the picture; its rows run top-down).
Rgb At(SDL_Surface* s, engine::Vector2 world) {
    const engine::Vector2 p = engine::Camera::Main()->WorldToScreenPoint(world);
    const int x = std::clamp(static_cast<int>(p.x), 0, s->w - 1);
    const int y = std::clamp(s->h - 1 - static_cast<int>(p.y), 0, s->h - 1);
    const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
    return {px[0], px[1], px[2]};
}

// Drops whatever is held at random places, each after a short aim, as a careless player would.
void PlayRandomDrops(HeadlessGame& game, int drops, std::uint64_t seed) {
    std::mt19937_64 random(seed);
    for (int i = 0; i < drops; ++i) {
        ASSERT_TRUE(game.RunUntil([&] { return game.Held() != nullptr; }, 5)) << "drop " << i;
        game.RunFor(0.6);
        GamePiece* piece = game.Held();
        ASSERT_NE(piece, nullptr);
        const float limit = game.Board().HorizontalLimit(piece->GetColliderRadius());
        game.Board().TryMoveSpawnedGamePiece({std::uniform_real_distribution<float>(-limit, limit)(random), 0, 0});
        game.Board().TryReleaseSpawnedGamePiece();
    }
}

// A run in progress, drawn: the whole box with its walls and floor in view with the backdrop
// beside it, the game-play menu's scores, the preview in its frame and the aim line.
// The picture is kept in the build folder (classic_run.png) for a look.
TEST(GameHud, ARunInProgressShowsTheWholeBoxTheScoreThePreviewAndTheAimLine) {
    HeadlessGame game{11};
    game.SkipDiscoveries();
    PlayRandomDrops(game, 24, 5);
    ASSERT_TRUE(game.RunUntil([&] { return static_cast<bool>(game.Board().SpawnedGamePiece); }, 5));
    game.RunFor(0.4);
    auto* aim = game.Engine().Scenes().FindObjectOfType<DropIndicator>();
    ASSERT_NE(aim, nullptr);
    aim->ShowIndicatorWithoutCooldown();

    const std::string path = std::string(VOREL_BINARY_DIR) + "/classic_run.png";
    game.Engine().Renderer().RequestScreenshot(path);
    game.RunFrames(1);
    Surface shot = LoadRgb(path);
    ASSERT_TRUE(shot) << path;

    // The aim line runs down from the held piece.
    auto* line = aim->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->Points().size(), 2u);
    EXPECT_GT(line->Points()[0].y - line->Points()[1].y, 0.5f);

    using L = BoxLayout;
    const float wallX = L::kInnerHalfWidth + L::kWallThickness * 0.5f;
    const Rgb wood = ToRgb(vorel::palette::kBoardWood);
    for (float side : {-1.0f, 1.0f}) {
        SCOPED_TRACE(side < 0 ? "left" : "right");
        // Both walls are on the picture, halfway up; beyond them, the warm backdrop.
        EXPECT_TRUE(Near(At(shot.get(), {side * wallX, 0.0f}), wood, 40)) << At(shot.get(), {side * wallX, 0.0f});
        const Rgb beyond = At(shot.get(), {side * (L::kInnerHalfWidth + L::kWallThickness + 0.3f), 0.0f});
        EXPECT_FALSE(Near(beyond, wood, 20)) << beyond;
        EXPECT_GT(beyond.r, beyond.b + 15) << beyond;
    }
    // The floor, and a margin under it.
    EXPECT_TRUE(Near(At(shot.get(), {0.0f, L::kFloorTop - L::kWallThickness * 0.5f}), wood, 40));
    EXPECT_FALSE(Near(At(shot.get(), {0.0f, L::kFloorTop - L::kWallThickness - 0.3f}), wood, 20));

    // The preview: in its frame, showing the next type's picture.
    auto* preview = game.Engine().Scenes().FindObjectOfType<NextGamePieceUI>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->ShownTypeIndex(), game.Board().NextTypeIndex.Value());
    auto* picture = preview->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetSprite().texture.IsValid());
    const Rgb rim =
        At(shot.get(), {GameHud::kPreviewCentre.x + GameHud::kPreviewFrameRadius * 0.93f, GameHud::kPreviewCentre.y});
    EXPECT_FALSE(Near(rim, At(shot.get(), {0.0f, GameHud::kPreviewCentre.y}), 20)) << rim;

    // The game-play menu's score group: the run's score, and the best stored when the run began
    // (none on a fresh install).
    auto* score = game.Engine().Scenes().FindObjectOfType<ScoreText>();
    auto* best = game.Engine().Scenes().FindObjectOfType<HighScoreText>();
    ASSERT_NE(score, nullptr);
    ASSERT_NE(best, nullptr);
    const auto& classic = game.Resolve<ClassicScoreManager>();
    EXPECT_GT(classic.CurrentScore(), 0) << "24 drops merge something";
    EXPECT_EQ(score->GetComponent<engine::ui::Text>()->GetText(), std::to_string(classic.CurrentScore()));
    EXPECT_EQ(best->GetComponent<engine::ui::Text>()->GetText(), "0");
    const Rgb panel = At(shot.get(), engine::Camera::Main()->ViewportToWorldPoint({0.34f, 0.84f}));
    EXPECT_TRUE(Near(panel, ToRgb(vorel::palette::kCream), 12)) << panel;
}

}  // namespace
}  // namespace vorel
