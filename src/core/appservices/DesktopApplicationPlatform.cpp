#include "core/appservices/DesktopApplicationPlatform.hpp"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <thread>

#include "engine/render/components/Camera.hpp"
#include "engine/runtime/Engine.hpp"

namespace vorel {

void DesktopApplicationPlatform::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = framesPerSecond;
    engine_.SetTargetFrameRate(framesPerSecond);
}

int DesktopApplicationPlatform::ProcessorCount() const {
    // 0 means the count is unknown; count one then, the smallest device.
    return std::max(1u, std::thread::hardware_concurrency());
}

int DesktopApplicationPlatform::ScreenWidth() const {
    return static_cast<int>(engine::Camera::ScreenSize().x);
}

void DesktopApplicationPlatform::KeepScreenOn() {
    // Harmless before the video subsystem is up (headless): SDL then does nothing.
    SDL_DisableScreenSaver();
}

engine::Task<> DesktopApplicationPlatform::UnloadUnusedAssets() {
    engine_.UnloadUnusedAssets();
    co_return;
}

}  // namespace vorel
