/*
 * Keeps a process-wide list of constructed cameras and turns a camera's transform position, size
 * and viewport into an OrthoCamera, which does most of the conversion arithmetic. Each conversion
 * builds that view afresh over a screen rect at (0,0) sized by the shared screenSize, so results
 * follow the last SetScreenSize call. The list stays in construction order and is filtered and
 * sorted on demand.
 */
#include "engine/render/components/Camera.hpp"

#include <algorithm>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

namespace {

// A function-local static is built on first use, so the list exists before the first camera adds
// itself.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> all;
    return all;
}

std::uint64_t nextSerial = 1;
Vector2 screenSize{540, 960};

}  // namespace

Camera::Camera() : serial_(nextSerial++) {
    Registry().push_back(this);
}

Camera::~Camera() {
    std::erase(Registry(), this);
}

void Camera::SetOrthographicSize(float size) {
    // A size of zero or less would divide by zero in every conversion.
    orthographicSize_ = std::max(size, 1e-4f);
}

OrthoCamera Camera::View(Rect screenArea) const {
    OrthoCamera view;
    view.position = GetTransform().Position();
    view.orthographicSize = orthographicSize_;
    view.viewport = viewport_;
    view.screenArea = screenArea;
    return view;
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    return View({0, 0, screenSize.x, screenSize.y}).WorldToScreen(world);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    return View({0, 0, screenSize.x, screenSize.y}).ScreenToWorld(screen);
}

Vector2 Camera::WorldToViewportPoint(Vector2 world) const {
    return View({0, 0, screenSize.x, screenSize.y}).WorldToViewport(world);
}

Vector2 Camera::ViewportToWorldPoint(Vector2 viewportPoint) const {
    return View({0, 0, screenSize.x, screenSize.y}).ViewportToWorld(viewportPoint);
}

Vector2 Camera::ScreenToViewportPoint(Vector2 screen) const {
    Rect r = PixelRect();
    // An empty rect has no inside to measure, so this returns the origin rather than dividing by
    // zero.
    if (r.width <= 0 || r.height <= 0) return {0, 0};
    // With r.x = 270 and r.width = 270, screen.x = 405 gives (405 - 270) / 270 = 0.5.
    return {(screen.x - r.x) / r.width, (screen.y - r.y) / r.height};
}

Vector2 Camera::ViewportToScreenPoint(Vector2 viewportPoint) const {
    Rect r = PixelRect();
    return {r.x + viewportPoint.x * r.width, r.y + viewportPoint.y * r.height};
}

Rect Camera::PixelRect() const {
    return View({0, 0, screenSize.x, screenSize.y}).PixelRect();
}

float Camera::Aspect() const {
    return View({0, 0, screenSize.x, screenSize.y}).Aspect();
}

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> cameras;
    for (Camera* c : Registry()) {
        if (c->IsActiveAndEnabled()) cameras.push_back(c);
    }
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        // Comparing serials on equal depth leaves no two cameras tied, so the unstable std::sort
        // still gives one fixed order.
        if (a->depth_ != b->depth_) return a->depth_ < b->depth_;
        return a->serial_ < b->serial_;
    });
    return cameras;
}

Camera* Camera::Main() {
    // The list comes sorted, so the first tagged camera wins; each call rebuilds and sorts it.
    for (Camera* c : AllCameras()) {
        if (c->CompareTag(kMainCameraTag)) return c;
    }
    return nullptr;
}

Vector2 Camera::ScreenSize() {
    return screenSize;
}

void Camera::SetScreenSize(Vector2 size) {
    screenSize = size;
}

}  // namespace engine
