/*
 * Dresses the scene around the box with drawn art: a backdrop, a ring, and a preview picture that
 * changes with the next type. Build creates the objects and leaves the preview widget a SetPicture
 * callback; calling that later reaches SetPreviewPicture, which swaps sprites on the renderers
 * Build added instead of making new objects. AddFailWarning stands apart and gives an existing
 * object a bar that starts invisible.
 */
#include "gameplay/hud/GameHud.hpp"

#include <cmath>
#include <cstdint>
#include <string>

#include "core/art/FruitPieceTheme.hpp"
#include "core/art/Palette.hpp"
#include "core/art/ProceduralArt.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/hud/Backdrop.hpp"
#include "gameplay/hud/NextPieceFrame.hpp"
#include "gameplay/input/NextGamePieceUI.hpp"

namespace vorel {

namespace {

// Lower orders draw first: the backdrop goes behind everything else here, and the preview sits one
// step above its frame so the ring's cream disc does not cover it.
constexpr int kBackdropOrder = -100;
constexpr int kFrameOrder = 50;
constexpr int kPreviewOrder = 51;
constexpr float kArtPixelsPerUnit = 96.0f;

engine::Sprite PieceSprite(engine::Texture texture, float side) {
    engine::Sprite s;
    s.texture = std::move(texture);
    s.size = {side, side};
    return s;
}

// The picture of a next type: its fruit with the idle face, or the obstacle's icon.
void SetPreviewPicture(engine::Renderer2D& renderer, NextGamePieceUI& preview, int typeIndex) {
    auto* body = preview.GetComponent<engine::SpriteRenderer>();
    if (!body) return;
    ProceduralArt art(renderer);
    // The body fills only a fraction of the piece art, so the sprite is enlarged until the body
    // itself measures kPreviewBodyDiameter. Icons skip this and use the diameter as their full
    // side.
    const float side = GameHud::kPreviewBodyDiameter / ProceduralArt::kPieceBodyFraction;
    const int px = static_cast<int>(side * kArtPixelsPerUnit);
    const PieceTheme& theme = FruitPieceTheme::Instance();
    const bool fruit = typeIndex >= 0 && typeIndex < theme.PieceCount();
    // The face is taken to be the first child, the one Build creates; without it the body is still
    // drawn.
    engine::SpriteRenderer* face = nullptr;
    if (preview.GetTransform().ChildCount() > 0)
        face = preview.GetTransform().GetChild(0).GetComponent<engine::SpriteRenderer>();
    if (fruit) {
        body->SetSprite(PieceSprite(art.Piece(theme, typeIndex, px), side));
        if (face) {
            face->SetSprite(PieceSprite(art.Face(FaceExpression::Idle, px), side));
            face->SetEnabled(true);
        }
        return;
    }
    // Any index that is neither a fruit nor one of these three, negative ones included, falls
    // through to the crate.
    const IconKind icon = typeIndex == TypeIndexConstants::Lock      ? IconKind::Lock
                          : typeIndex == TypeIndexConstants::Clock   ? IconKind::Clock
                          : typeIndex == TypeIndexConstants::Rainbow ? IconKind::Star
                                                                     : IconKind::Crate;
    body->SetSprite(PieceSprite(art.Icon(icon, px), GameHud::kPreviewBodyDiameter));
    if (face) face->SetEnabled(false);
}

}  // namespace

void GameHud::AddFailWarning(engine::GameObject& failLine, float width, engine::Renderer2D& renderer) {
    // A bright core with a soft glow above and below, white so the sprite's colour tints it.
    constexpr int kW = 8, kH = 32;
    std::uint32_t pixels[kW * kH];
    for (int y = 0; y < kH; ++y) {
        // Row 15 gives d = 0.03 and is solid; rows 13 to 18 form the core. Row 12 gives d = 0.22,
        // so a = 0.78 squared times 0.7, about 0.43, an alpha of 109. Row 0 rounds to 0, so the
        // bar has no hard edge.
        const float d = std::abs((static_cast<float>(y) + 0.5f) / kH - 0.5f) * 2.0f;  // 0 centre, 1 edge
        const float a = d < 0.18f ? 1.0f : std::pow(1.0f - d, 2.0f) * 0.7f;
        const auto alpha = static_cast<std::uint32_t>(a * 255.0f + 0.5f);
        for (int x = 0; x < kW; ++x) pixels[y * kW + x] = (alpha << 24) | 0x00FFFFFFu;
    }
    engine::Sprite sprite;
    sprite.texture = renderer.CreateTexture(kW, kH, pixels, kW * 4);
    sprite.size = {width, 0.45f};
    auto& warning = failLine.AddComponent<engine::SpriteRenderer>(std::move(sprite));
    warning.SetSortingOrder(kFrameOrder - 5);
    warning.SetColor(palette::kRed.WithAlpha(0.0f));
}

void GameHud::Build(engine::Scene& scene, NextGamePieceUI& preview, engine::Renderer2D& renderer,
                    engine::TextRenderer& text) {
    engine::GameObject& backdrop = scene.CreateGameObject("Backdrop");
    backdrop.AddComponent<Backdrop>().SetSortingOrder(kBackdropOrder);

    engine::GameObject& frame = scene.CreateGameObject("NextPieceFrame");
    frame.GetTransform().SetPosition(kPreviewCentre);
    auto& ring = frame.AddComponent<NextPieceFrame>(text);
    ring.Radius = kPreviewFrameRadius;
    ring.SetSortingOrder(kFrameOrder);

    preview.GetTransform().SetPosition(kPreviewCentre);
    preview.GetGameObject().AddComponent<engine::SpriteRenderer>().SetSortingOrder(kPreviewOrder);
    engine::GameObject& face = scene.CreateGameObject("Face", &preview.GetTransform());
    face.AddComponent<engine::SpriteRenderer>().SetSortingOrder(kPreviewOrder);
    engine::Renderer2D* art = &renderer;
    // Captures the renderer's address, so the callback must not be called after the renderer is
    // gone.
    preview.SetPicture = [art](NextGamePieceUI& widget, int typeIndex) { SetPreviewPicture(*art, widget, typeIndex); };
}

}  // namespace vorel
