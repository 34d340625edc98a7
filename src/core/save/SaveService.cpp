#include "core/save/SaveService.hpp"

#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace vorel {

SaveService::SaveService(engine::PlayerPrefs& prefs) : prefs_(prefs) {}

std::string SaveService::GetText(std::string_view key) {
    return prefs_.GetString(key, "");
}

void SaveService::SetText(std::string_view key, std::string_view jsonText) {
    prefs_.SetString(key, jsonText);
}

bool SaveService::HasKey(std::string_view key) {
    return prefs_.HasKey(key);
}

bool SaveService::DeleteKey(std::string_view key) {
    if (!prefs_.HasKey(key)) return false;
    prefs_.DeleteKey(key);
    return true;
}

void SaveService::DeleteSave() {
    prefs_.DeleteAll();
    if (prefs_.Save()) {
        Report("Save deleted successfully.");
    } else {
        Report("Deleting error: " + prefs_.LastError());
    }
}

void SaveService::Report(std::string_view message) {
    std::string line(kTag);
    line += ':';
    line += message;
    engine::Log::Info(line);
}

}  // namespace vorel
