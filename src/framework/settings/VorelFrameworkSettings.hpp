#pragma once
// VorelFrameworkSettings: the framework settings asset in its least form: the
// nine game-settings JSON texts, read from the built-in settings file.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vorel {

// The framework's settings; one working copy per run, made from the built-in file.
struct VorelFrameworkSettings {
    // The game's tuning as JSON texts (parsed by GameSOInstaller into GameDataSO).
    std::string RigidbodySettingJson;
    std::string themeSettings;
    std::string ShakeSettingsJson;
    std::string GameSettingsJson;
    std::string jointSettingsJson;
    std::string PvpSettingsJson;
    std::string SpecialSettingsJson;
    std::string ExperienceSettingsJson;
    std::string HeadStartSettingsJson;

    // The resource name the settings are loaded under, and its file.
    static constexpr std::string_view kResourceName = "VorelFrameworkSettings";
    static std::filesystem::path BuiltInPath();

    // Reads a settings file. Each text field may be written as a JSON string or,
    // for easier authoring, as the JSON object itself (kept as its compact text).
    // Missing fields stay empty; a file that is missing or does not parse gives
    // nothing (logged).
    static std::optional<VorelFrameworkSettings> LoadFile(const std::filesystem::path& path);
    static std::optional<VorelFrameworkSettings> FromJsonText(std::string_view text);
    // The built-in file, or empty settings (logged) when it cannot be read.
    static VorelFrameworkSettings LoadBuiltIn();
};

}  // namespace vorel
