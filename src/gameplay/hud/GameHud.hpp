#pragma once
// GameHud: what a Classic run shows around the box: the backdrop and the round
// frame of the next-piece preview (the scores are the game-play menu's).

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Renderer2D;
class Scene;
class TextRenderer;
}  // namespace engine

namespace vorel {

class NextGamePieceUI;

struct GameHud {
    // The preview's frame, in world units: right of the top of the box, under the score panel.
    static constexpr engine::Vector3 kPreviewCentre{3.7f, 7.0f, 0.0f};
    static constexpr float kPreviewFrameRadius = 1.05f;
    // Every next piece is shown at this body diameter, whatever its size on the board.
    static constexpr float kPreviewBodyDiameter = 1.35f;

    // How far under the fail line the warning starts to look for a pile.
    static constexpr float kWarningBelowFailLine = 1.2f;

    // The fail line's warning: a red glowing bar across the box (its FailLine fades it in and out).
    static void AddFailWarning(engine::GameObject& failLine, float width, engine::Renderer2D& renderer);
    // Builds the backdrop and the preview frame in scene, and
    // gives preview its picture setter (the fruit's art with its face). The art is
    // drawn with renderer and the labels with text, the engine's, which outlive the scene.
    static void Build(engine::Scene& scene, NextGamePieceUI& preview, engine::Renderer2D& renderer,
                      engine::TextRenderer& text);
};

}  // namespace vorel
