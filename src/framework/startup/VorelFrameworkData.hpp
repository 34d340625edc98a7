#pragma once
// VorelFrameworkData: the framework's two stored values, written straight into the player's
// preferences (not through the save service): whether the player is new, and how many
// start-ups passed the version gate. OnTrackEvent carries event names the analytics facade
// forwards as analytics events.

#include <string_view>

#include "core/save/SaveKeys.hpp"
#include "engine/app/Event.hpp"

namespace engine {
class PlayerPrefs;
}

namespace vorel {

class VorelFrameworkData {
public:
    static constexpr const char* TAG = "VorelFramework.Data";
    static constexpr std::string_view NewUserKey = SaveKeys::kFrameworkIsNewUser;
    static constexpr std::string_view SessionCountKey = SaveKeys::kSessionCount;

    VorelFrameworkData() = delete;

    // True while the stored int is 0 (its default).
    static bool IsNewUser(const engine::PlayerPrefs& prefs);
    static int SessionCount(const engine::PlayerPrefs& prefs);
    static void SetSessionCount(engine::PlayerPrefs& prefs, int count);
    // Marks the user as known.
    static void Save(engine::PlayerPrefs& prefs);

    static engine::Event<std::string_view>& OnTrackEvent();
};

}  // namespace vorel
