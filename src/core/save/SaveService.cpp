/*
 * Keeps the player's values as texts in PlayerPrefs, and can wipe them all or set one unreadable
 * value aside in a file. Single reads and changes pass straight to the store, which is held by
 * reference and must outlive the service. Wiping saves at once and logs the outcome, while single
 * changes leave the disk write to the store.
 */
#include "core/save/SaveService.hpp"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/DateTime.hpp"
#include "engine/prefs/PlayerPrefs.hpp"

namespace vorel {

namespace {

// A key as a file name: anything that could make it a path or a hidden file becomes '_'.
std::string AsFileName(std::string_view key) {
    std::string name;
    // The cast matters because isalnum is undefined for a negative char; a/b becomes a_b.
    for (const char c : key) {
        const bool plain = std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-';
        name += plain ? c : '_';
    }
    if (name.empty() || name.front() == '.') name.insert(0, "_");
    return name;
}

// The moment as 20250101T093000Z: sorts by time and needs no character a file name may not hold.
std::string UtcStamp() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::string text =
        engine::DateTime::FromUtc(std::chrono::time_point_cast<engine::DateTime::Ticks>(now)).ToIsoText();
    std::erase_if(text, [](char c) { return c == '-' || c == ':'; });
    return text;
}

// Looks at a link itself, so a dangling one counts as taken, as does a path whose status cannot be
// read.
bool NameTaken(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

SaveService::SaveService(engine::PlayerPrefs& prefs) : prefs_(prefs) {}

// A missing key and a stored empty text both read as empty; HasKey tells them apart.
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

// Only copies: the value stays under its key. Returns the copy's path, or empty text when none was
// made.
std::string SaveService::KeepUnreadableText(std::string_view key) {
    const std::filesystem::path folder = std::filesystem::path(prefs_.FilePath()).parent_path();
    const std::string stem = (folder / (AsFileName(key) + ".unreadable-" + UtcStamp())).string();
    std::string path = stem + ".json";
    // Copies kept within one second (a value unreadable at several starts) each get a name of their own.
    for (int n = 2; NameTaken(path) && n <= 100; ++n) path = stem + "-" + std::to_string(n) + ".json";
    std::string error;
    // The loop can end on -100 without testing it, hence this last check; if that name is taken,
    // nothing is written and error stays empty, so the log gives no reason.
    if (NameTaken(path) || !engine::WriteNewOwnerOnlyFile(path, GetText(key), error)) {
        engine::Log::Error(std::string(kTag) + ": no copy kept of the unreadable value of " + std::string(key) +
                           (error.empty() ? "" : " (" + error + ")"));
        return {};
    }
    engine::Log::Warning(std::string(kTag) + ": the unreadable value of " + std::string(key) + " is kept in " + path);
    return path;
}

void SaveService::Report(std::string_view message) {
    std::string line(kTag);
    line += ':';
    line += message;
    engine::Log::Info(line);
}

}  // namespace vorel
