#pragma once
// GameKeysData: one row of the settings key sheet (provider, what the key is,
// platform, value).

#include <cstdint>
#include <string>

namespace vorel {

// The platform codes the key sheet rows carry.
enum class GameKeysPlatform : std::int32_t { IPhonePlayer = 8, Android = 11 };

struct GameKeysData {
    std::string Type;
    std::string Data;
    GameKeysPlatform Platform = GameKeysPlatform::IPhonePlayer;
    std::string Value;

    bool operator==(const GameKeysData&) const = default;
};

}  // namespace vorel
