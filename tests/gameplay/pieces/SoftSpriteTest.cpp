// The soft body's picture: the grid mesh of the soft sprite, the joints' weights on its
// vertices, and a squashed ring bending the drawn piece (checked at chosen pixels of a frame
// written to PNG).

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/art/ProceduralArt.hpp"
#include "engine/physics/PhysicsWorld.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/MeshRenderer.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/pieces/SoftObject.hpp"
#include "gameplay/pieces/SoftSprite.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel {
namespace {

using testing::HeadlessEngine;

struct SoftWorld {
    HeadlessEngine headless;
    engine::Scene& scene = headless.Engine().Scenes().CreateScene("Soft");
    engine::Texture white;

    SoftWorld() {
        const std::uint32_t pixel = 0xFFFFFFFFu;
        white = headless.Engine().Renderer().CreateTexture(1, 1, &pixel, 4);
    }

    SoftSprite& Sprite(engine::Vector2 size, int density) {
        engine::GameObject& object = scene.CreateGameObject("Sprite");
        object.SetActive(false);
        auto& sprite = object.AddComponent<SoftSprite>();
        sprite.Sprite = {white, size};
        sprite.Density = density;
        object.SetActive(true);
        return sprite;
    }
};

TEST(SoftSprite, GridCountsFollowTheSpriteShapeWithHalvesToEven) {
    struct Case {
        engine::Vector2 size;
        int density, across, down;
    };
    const Case cases[] = {
        {{2, 2}, 3, 3, 3},    {{2, 1}, 3, 3, 2},  // 1.5 rounds to 2
        {{1, 2}, 3, 2, 3},                        // narrower: 1.5 rounds to 2 across
        {{2, 1}, 5, 5, 2},                        // 2.5 rounds to 2
        {{1, 0.1f}, 3, 3, 1},                     // 0.3 rounds to 0, made 1
    };
    SoftWorld world;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.size.x) + "x" + ::testing::PrintToString(c.size.y));
        SoftSprite& sprite = world.Sprite(c.size, c.density);
        EXPECT_EQ(sprite.HorizontalCount(), c.across);
        EXPECT_EQ(sprite.VerticalCount(), c.down);
        const auto& mesh = *sprite.Mesh();
        ASSERT_EQ(mesh.Vertices().size(), static_cast<std::size_t>((c.across + 1) * (c.down + 1)));
        EXPECT_EQ(mesh.Indices().size(), static_cast<std::size_t>(6 * c.across * c.down));
        // Row by row from the top-left corner; the texture read the same way.
        EXPECT_FLOAT_EQ(mesh.Vertices().front().position.x, -c.size.x / 2);
        EXPECT_FLOAT_EQ(mesh.Vertices().front().position.y, c.size.y / 2);
        EXPECT_FLOAT_EQ(mesh.Vertices().back().position.x, c.size.x / 2);
        EXPECT_FLOAT_EQ(mesh.Vertices().back().position.y, -c.size.y / 2);
        EXPECT_FLOAT_EQ(mesh.Vertices().back().uv.x, 1);
        EXPECT_FLOAT_EQ(mesh.Vertices().back().uv.y, 1);
        // The first quad's triangles.
        const std::vector<int> first(mesh.Indices().begin(), mesh.Indices().begin() + 6);
        const int h = c.across;
        EXPECT_EQ(first, (std::vector<int>{0, 1, h + 1, h + 1, 1, h + 2}));
    }
    // Without a picture the mesh stays empty.
    SoftSprite& none = world.Sprite({1, 1}, 3);
    none.Sprite = {};
    none.Mesh()->SetMesh({}, {});
    none.UpdateMesh();
    EXPECT_TRUE(none.Mesh()->Vertices().empty());
}

TEST(SoftObject, AJointCarriesAVertexWholeInsideItsColliderAndGrowsOutToTwiceIt) {
    const float r = 0.5f;
    const struct {
        float d, weight;
    } cases[] = {{0, 1}, {0.49f, 1}, {0.5f, 0}, {0.75f, 0.25f}, {1.0f, 0.5f}, {1.01f, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(SoftObject::Weight(c.d, r), c.weight) << c.d;
}

TEST(SoftObject, ASquashedRingBendsThePiecesPictureAtItsRim) {
    SoftWorld world;
    engine::Engine& engine = world.headless.Engine();
    engine::GameObject& cameraObject = world.scene.CreateGameObject("Camera");
    cameraObject.SetTag(engine::Camera::kMainCameraTag);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetBackgroundColor(engine::Color::Black());

    engine::GameObject& piece = world.scene.CreateGameObject("Piece");
    piece.SetActive(false);
    piece.AddComponent<engine::Rigidbody2D>();
    // Nothing falls: the piece stays where the camera looks, held by its ring once the ring is pinned
    // (a spring between two kinematic bodies has no mass to work with).
    engine.Physics().World().SetGravity({0, 0});
    // A ball whose rim is the ring's outline, as the game's pieces are drawn.
    const float side = 2 * 0.8f / ProceduralArt::kPieceBodyFraction;
    const engine::Texture ball = ProceduralArt(engine.Renderer()).ShadedCircle(engine::Color::White(), 192);
    auto& picture = piece.AddComponent<engine::SpriteRenderer>(engine::Sprite{ball, {side, side}});
    auto& soft = piece.AddComponent<SoftObject>();
    soft.OutlineRadius = 0.8f;
    soft.CollidersRadius = 0.2f;
    piece.SetActive(true);
    world.headless.RunFrames(2);

    // The ring's bodies stand 0.6 from the centre; the mesh stands in for the flat picture.
    ASSERT_EQ(soft.Joints.size(), 12u);
    SoftSprite* sprite = soft.Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(picture.IsActiveAndEnabled());
    EXPECT_TRUE(sprite->Mesh()->IsActiveAndEnabled());

    engine::Renderer2D& renderer = engine.Renderer();
    engine::Camera::SetScreenSize(
        {static_cast<float>(renderer.OutputWidth()), static_cast<float>(renderer.OutputHeight())});
    // One frame drawn, written to png, and its green channel read at a world point (white 255, background 0).
    auto draw = [&](const std::string& png) {
        renderer.RequestScreenshot(png);
        EXPECT_TRUE(renderer.BeginFrame(engine::RenderPass::ClearColor()));
        engine::RenderPass::DrawCameras(renderer, renderer.Letterbox());
        auto shot = renderer.ReadPixels();
        renderer.EndFrame();
        return shot;
    };
    auto green = [&](const SDL_Surface& shot, engine::Vector2 world) {
        const engine::Vector2 p = camera.WorldToScreenPoint(world);
        const int x = static_cast<int>(p.x), y = shot.h - 1 - static_cast<int>(p.y);
        const auto* row = static_cast<const std::uint8_t*>(shot.pixels) + y * shot.pitch;
        return static_cast<int>((reinterpret_cast<const std::uint32_t*>(row)[x] >> 8) & 0xFF);
    };
    auto round = draw((world.headless.DataFolder() / "round_piece.png").string());
    ASSERT_TRUE(round);
    EXPECT_GT(green(*round, {0.0f, 0.7f}), 90) << "the top rim, unbent";

    // Squash the top: the top body is held 0.4 lower.
    for (auto& joint : soft.Joints) {
        joint.Body->SetBodyType(engine::BodyType::Kinematic);
        if (joint.StartLocalPosition.y > 0.59f) joint.Transform->SetPosition({0.0f, 0.2f, 0.0f});
    }
    world.headless.RunFrames(3);
    const std::string png = (world.headless.DataFolder() / "squashed_piece.png").string();
    auto shot = draw(png);
    ASSERT_TRUE(shot);
    auto at = [&](engine::Vector2 p) { return green(*shot, p); };
    // The top rim came down with its body; the sides and the middle stayed.
    EXPECT_LT(at({0.0f, 0.7f}), 30) << "above the squashed top rim";
    EXPECT_GT(at({0.0f, 0.3f}), 90) << "under the squashed rim";
    EXPECT_GT(at({0.7f, 0.0f}), 90) << "right rim";
    EXPECT_GT(at({-0.5f, -0.5f}), 90) << "lower left";
    EXPECT_TRUE(std::filesystem::exists(png));

    // Off again (rigid mode): the flat picture is back.
    soft.SetEnabled(false);
    EXPECT_TRUE(picture.IsActiveAndEnabled());
    EXPECT_FALSE(sprite->Mesh()->IsActiveAndEnabled());
}

}  // namespace
}  // namespace vorel
