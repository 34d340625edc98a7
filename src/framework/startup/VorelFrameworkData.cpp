/*
 * Reads and writes the new-user flag and the session count as plain ints, where an absent value
 * reads as 0.
 */
#include "framework/startup/VorelFrameworkData.hpp"

#include "engine/prefs/PlayerPrefs.hpp"

namespace vorel {

bool VorelFrameworkData::IsNewUser(const engine::PlayerPrefs& prefs) {
    return prefs.GetInt(NewUserKey, 0) == 0;
}

int VorelFrameworkData::SessionCount(const engine::PlayerPrefs& prefs) {
    return prefs.GetInt(SessionCountKey, 0);
}

void VorelFrameworkData::SetSessionCount(engine::PlayerPrefs& prefs, int count) {
    prefs.SetInt(SessionCountKey, count);
}

void VorelFrameworkData::Save(engine::PlayerPrefs& prefs) {
    prefs.SetInt(NewUserKey, 1);
}

engine::Event<std::string_view>& VorelFrameworkData::OnTrackEvent() {
    // Created at the first call, so it is ready whichever static initialiser asks for it first.
    static engine::Event<std::string_view> event;
    return event;
}

}  // namespace vorel
