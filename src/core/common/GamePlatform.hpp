#pragma once
// GamePlatform: the mobile platform this build of the game is, the one place every
// platform-dependent value of the game reads (the settings' per-platform values,
// ApplicationService's Android() and iOS(), and later the backend's distribution channel
// and the notification platform). The engine reports the machine it runs on; the game has
// an Android and an iOS build only, and the desktop build stands in for the Android one.

#include "engine/os/RuntimePlatform.hpp"

namespace vorel {

constexpr engine::RuntimePlatform GamePlatform() {
    return engine::CurrentPlatform() == engine::RuntimePlatform::IPhonePlayer ? engine::RuntimePlatform::IPhonePlayer
                                                                              : engine::RuntimePlatform::Android;
}

}  // namespace vorel
