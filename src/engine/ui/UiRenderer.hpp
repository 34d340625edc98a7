#pragma once
// UiRenderer: draws every root canvas of the open scenes, in sort order,
// after the world; the runtime calls Draw in its Render phase. It also
// gives UI text its fonts outside drawing (preferred sizes for layout).

#include "engine/core/Math.hpp"

namespace engine {
class Renderer2D;
class TextRenderer;
class SceneManager;
}  // namespace engine

namespace engine::ui {

// Draws the UI of one scene world.
class UiRenderer {
public:
    // Both must outlive this object. The first UiRenderer made becomes Current.
    UiRenderer(SceneManager& scenes, TextRenderer& text);
    ~UiRenderer();
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    static UiRenderer* TryCurrent();

    // Fits every root canvas to the renderer's letterbox, then draws them.
    void Draw(Renderer2D& renderer);
    // Fits every root canvas to screen (also done by Draw); for hit tests before the first frame.
    void ApplyScreen(Rect screen);
    TextRenderer& Fonts() { return text_; }

private:
    SceneManager& scenes_;
    TextRenderer& text_;
};

}  // namespace engine::ui
