#pragma once
// The engine's drawing layer: an SDL window (or an off-screen surface when
// headless) with a letterboxed portrait area, textured quads batched by
// texture, nine-slices, primitives, clip rects and PNG screenshots.
//
// All positions are screen pixels of the render output, origin lower-left,
// y up; rotations are degrees, counter-clockwise. Texture source rects are
// texture pixels, origin upper-left (as in the image).

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/Texture.hpp"
#include "engine/render/TextureCache.hpp"

namespace engine {

// A colour as SDL's bytes, each channel clamped to [0, 1] and rounded.
SDL_Color ToSdlColor(Color c);

enum class RenderBackend { Accelerated = 0, Software = 1, Headless = 2 };

// How the renderer starts.
struct RendererOptions {
    bool headless = false;  // no window: an off-screen surface of width x height
    int width = 540;        // window (or surface) size in pixels
    int height = 960;
    float aspect = 540.0f / 960.0f;  // the letterboxed logical area's width / height
    std::string title;               // the window's; the game gives it
    bool allowAccelerated = true;    // false: the software renderer even with a GPU
    bool vsync = true;
    bool drawHeadless = false;  // headless: draw every frame, not only for screenshots
};

// Insets in pixels, per side.
struct Borders {
    float left = 0, right = 0, top = 0, bottom = 0;
};

// A nine-slice image: corners keep their size, edges and centre stretch.
// outset is the part of the texture outside the body (a drop shadow), drawn
// around the destination rect rather than inside it.
struct NineSlice {
    Texture texture;
    Borders border;  // texture pixels, measured from the texture's edges
    Borders outset;  // texture pixels
};

// One textured quad.
struct Quad {
    Vector2 center;
    Vector2 size;                 // pixels; negative or zero draws nothing
    float rotation = 0;           // degrees, counter-clockwise
    Color tint = Color::White();  // multiplies the texture; tint.a is the alpha
    bool flipX = false, flipY = false;
    SDL_Rect source{0, 0, 0, 0};  // texture pixels; zero size: the whole texture
};

class Renderer2D {
public:
    // A renderer, or null (logged) when no window/renderer can be made.
    static std::unique_ptr<Renderer2D> Create(const RendererOptions& options);
    ~Renderer2D();
    Renderer2D(const Renderer2D&) = delete;
    Renderer2D& operator=(const Renderer2D&) = delete;

    RenderBackend Backend() const { return backend_; }
    bool IsHeadless() const { return backend_ == RenderBackend::Headless; }
    SDL_Window* Window() const { return window_; }  // null when headless
    SDL_Renderer* SdlRenderer() const { return renderer_; }
    int OutputWidth() const { return outputW_; }
    int OutputHeight() const { return outputH_; }
    // The logical portrait area in screen pixels, as of the last BeginFrame.
    Rect Letterbox() const { return letterbox_; }
    // Draw calls since BeginFrame sent to SDL (a batch counts once).
    int DrawCallCount() const { return drawCalls_; }

    // Starts a frame: clears the output to the bar colour and the letterbox to
    // clear. Returns false when this frame draws nothing (headless with no
    // screenshot asked); draw calls are then ignored.
    bool BeginFrame(Color clear, Color bars = Color::Black());
    // Ends the frame: writes an asked screenshot, then presents.
    void EndFrame();
    bool IsDrawing() const { return drawing_; }

    // The next EndFrame writes the frame to path as PNG (headless too).
    void RequestScreenshot(std::string path) { pendingShot_ = std::move(path); }
    bool HasPendingScreenshot() const { return !pendingShot_.empty(); }
    // Writes what has been drawn so far this frame as a PNG; false (logged) on failure.
    bool SaveScreenshot(const std::string& path);
    // What has been drawn so far this frame, as an ARGB8888 surface (null on failure).
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> ReadPixels();

    // Textures. Pixels are straight (not premultiplied) ARGB8888, rows of pitch bytes.
    Texture CreateTexture(int width, int height, const void* argbPixels, int pitch);
    Texture CreateTexture(SDL_Surface* surface);
    // A deferred texture of width x height (Texture::Deferred): made from what pixels gives (straight ARGB8888,
    // width x height of them) on its first draw. Not made once this renderer is gone.
    Texture CreateTextureLater(int width, int height, std::function<std::vector<uint32_t>()> pixels);
    TextureCache& Textures() { return cache_; }

    // Drawing.
    void DrawQuad(const Texture& texture, const Quad& quad);
    void DrawSprite(const Texture& texture, Vector2 center, Vector2 size, float rotation = 0,
                    Color tint = Color::White(), bool flipX = false, bool flipY = false);
    // The slice's body fills dest; borders are scaled by borderScale (and
    // shrunk if dest is too small for them).
    void DrawNineSlice(const NineSlice& slice, Rect dest, Color tint = Color::White(), float borderScale = 1);
    void FillRect(Rect rect, Color color);
    void DrawLine(Vector2 from, Vector2 to, float width, Color color);
    void FillCircle(Vector2 center, float radius, Color color);
    void DrawCircle(Vector2 center, float radius, float lineWidth, Color color);
    void FillRoundedRect(Rect rect, float radius, Color color);
    void DrawRoundedRect(Rect rect, float radius, float lineWidth, Color color);
    // Raw triangles in screen pixels (SDL_Vertex positions are converted from
    // y-up here); texture may be invalid for plain colour.
    void DrawGeometry(const Texture& texture, const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices);

    // Clip rects nest: each push intersects with the current one.
    void PushClip(Rect rect);
    void PopClip();

    // Sends queued quads to SDL; done by itself when needed.
    void Flush();

private:
    explicit Renderer2D(RendererOptions options);
    bool Init();
    void UpdateOutputSize();
    void ApplyClip();
    SDL_FPoint ToSdl(Vector2 p) const { return {p.x, static_cast<float>(outputH_) - p.y}; }
    void QueueTriangles(SDL_Texture* texture, const SDL_Vertex* vertices, int count, const int* indices,
                        int indexCount);
    void CopyQuad(const Texture& texture, const Quad& quad);

    RendererOptions options_;
    RenderBackend backend_ = RenderBackend::Software;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* target_ = nullptr;  // headless only
    bool videoInit_ = false;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // textures check it before freeing
    int outputW_ = 0, outputH_ = 0;
    Rect letterbox_{};
    bool drawing_ = false;
    int drawCalls_ = 0;
    std::string pendingShot_;
    std::vector<Rect> clips_;
    TextureCache cache_;
    // The batch: triangles sharing one texture.
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
};

}  // namespace engine
