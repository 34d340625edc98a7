#pragma once
// VorelPlatformSpecific<T>: a pair of values for the two mobile platforms; Value
// is the one of the game's platform (GamePlatform: Android on the desktop too).

#include <string>
#include <utility>

#include "core/common/GamePlatform.hpp"
#include "engine/os/RuntimePlatform.hpp"

namespace vorel {

template <class T>
class VorelPlatformSpecific {
public:
    VorelPlatformSpecific() = default;
    VorelPlatformSpecific(T iOSValue, T androidValue) : iOS(std::move(iOSValue)), android(std::move(androidValue)) {}

    const T& Value() const { return ValueFor(GamePlatform()); }
    const T& ValueFor(engine::RuntimePlatform platform) const {
        return platform == engine::RuntimePlatform::Android ? android : iOS;
    }
    // Into iOS for the iPhone player, else into android.
    void SetValue(T value, engine::RuntimePlatform platform) {
        (platform == engine::RuntimePlatform::IPhonePlayer ? iOS : android) = std::move(value);
    }

protected:
    T iOS{};
    T android{};
};

using VorelPlatformSpecificInt = VorelPlatformSpecific<int>;
using VorelPlatformSpecificString = VorelPlatformSpecific<std::string>;

}  // namespace vorel
