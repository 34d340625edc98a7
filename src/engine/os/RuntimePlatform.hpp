#pragma once
// The platform the game was built for, for values that differ by platform.

namespace engine {

enum class RuntimePlatform { Desktop = 0, IPhonePlayer = 1, Android = 2 };

// Fixed at build time: a build runs on one platform only.
constexpr RuntimePlatform CurrentPlatform() {
#if defined(__ANDROID__)
    return RuntimePlatform::Android;
#elif defined(__APPLE__) && defined(TARGET_OS_IPHONE) && TARGET_OS_IPHONE
    return RuntimePlatform::IPhonePlayer;
#else
    return RuntimePlatform::Desktop;
#endif
}

}  // namespace engine
