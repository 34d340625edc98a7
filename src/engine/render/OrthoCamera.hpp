#pragma once
// Orthographic camera maths and the letterbox: world units to screen pixels
// and back. Screen space is pixels of the render output, origin at the
// lower-left corner, y up (the same convention as engine::Rect).

#include "engine/core/Math.hpp"

namespace engine {

// The largest rect of the given aspect (width / height) centred in an output
// of outputWidth x outputHeight pixels; the rest of the output is bars.
// Edges are whole pixels so bars and content never share a pixel column.
Rect ComputeLetterbox(int outputWidth, int outputHeight, float aspect);

// An orthographic view: what a Camera component hands to the renderer.
struct OrthoCamera {
    Vector2 position;                 // world point at the centre of the view
    float orthographicSize = 5;       // half the view height, in world units
    Rect viewport{0, 0, 1, 1};        // part of the screen area used, normalised (0..1)
    Rect screenArea{0, 0, 540, 960};  // pixels the camera may draw into (usually the letterbox)

    // The pixels this camera draws into: the viewport within the screen area.
    Rect PixelRect() const;
    // Width over height of the pixel rect.
    float Aspect() const;
    // Pixels one world unit spans (same in x and y: pixels are square).
    float PixelsPerUnit() const;
    // Half extents of the view in world units.
    Vector2 HalfExtents() const;

    Vector2 WorldToScreen(Vector2 world) const;
    Vector2 ScreenToWorld(Vector2 screen) const;
    // Viewport space: (0,0) the lower-left of the camera's pixel rect, (1,1) the upper-right.
    Vector2 ViewportToWorld(Vector2 viewportPoint) const;
    Vector2 WorldToViewport(Vector2 world) const;
    // A size in world units as pixels.
    Vector2 WorldToScreenSize(Vector2 worldSize) const { return worldSize * PixelsPerUnit(); }
};

}  // namespace engine
