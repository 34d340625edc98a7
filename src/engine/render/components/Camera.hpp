#pragma once
// Camera: an orthographic view of the scene from its transform's position.
//
// Screen space here is pixels of the game area (the letterbox), origin at its
// lower-left corner, y up: the space fingers arrive in. Viewport space is
// (0,0) at the lower-left of the camera's own rect and (1,1) at the upper-right.
// Cameras draw by ascending depth; one that clears nothing (an overlay) draws
// over the cameras below it.

#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/render/OrthoCamera.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

enum class CameraClearFlags {
    SolidColor = 0,  // fills its rect with the background colour first
    None = 1,        // draws over what is there (stacked overlay cameras)
};

// Orthographic camera component; Main() is the one tagged "MainCamera".
class Camera final : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;

    Camera();
    ~Camera() override;

    float OrthographicSize() const { return orthographicSize_; }  // half the view height, world units
    void SetOrthographicSize(float size);
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    Rect Viewport() const { return viewport_; }  // normalised part of the screen
    void SetViewport(Rect viewport) { viewport_ = viewport; }
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    // Conversions in screen space (see above).
    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToViewportPoint(Vector2 world) const;
    Vector2 ViewportToWorldPoint(Vector2 viewportPoint) const;
    Vector2 ScreenToViewportPoint(Vector2 screen) const;
    Vector2 ViewportToScreenPoint(Vector2 viewportPoint) const;
    // The camera's rect in screen space, and its width over height.
    Rect PixelRect() const;
    float Aspect() const;

    // This camera's view onto screenArea (output pixels the game area covers).
    OrthoCamera View(Rect screenArea) const;

    // The active camera tagged MainCamera with the lowest depth; null when none.
    static Camera* Main();
    // Active and enabled cameras by ascending depth (ties: creation order).
    static std::vector<Camera*> AllCameras();

    // Size of the game area in pixels; the engine keeps it current each frame.
    static Vector2 ScreenSize();
    static void SetScreenSize(Vector2 size);

private:
    float orthographicSize_ = 5;
    Color background_ = Color::FromHex(0x314D79);
    Rect viewport_{0, 0, 1, 1};
    float depth_ = 0;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    std::uint32_t cullingMask_ = kEverything;
    std::uint64_t serial_ = 0;
};

}  // namespace engine
