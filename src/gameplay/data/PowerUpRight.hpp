#pragma once
// PowerUpRight: the stored count of free uses of one power-up.

#include <string>
#include <string_view>

#include "core/save/IUserPrefs.hpp"
#include "engine/json/Json.hpp"

namespace vorel {

struct PowerUpRight {
    std::string powerUpName;
    int lastRight = 0;

    static std::string GetKeyForPowerUp(std::string_view name) { return "_PowerUpRight_Key_" + std::string(name); }
    static PowerUpRight GetDefault(std::string_view name) { return {std::string(name), 2}; }
    // The stored count; a missing key stores and returns the default {name, 2}.
    static int GetRight(IUserPrefs& prefs, std::string_view name) {
        return prefs.Get(GetKeyForPowerUp(name), GetDefault(name)).lastRight;
    }
    static void Set(IUserPrefs& prefs, const PowerUpRight& right) {
        prefs.Set(GetKeyForPowerUp(right.powerUpName), right);
    }
};
ENGINE_JSON_RECORD(PowerUpRight, powerUpName, lastRight)

}  // namespace vorel
