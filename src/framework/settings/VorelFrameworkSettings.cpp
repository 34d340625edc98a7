#include "framework/settings/VorelFrameworkSettings.hpp"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "engine/core/Log.hpp"

namespace vorel {

namespace {

constexpr std::string_view kTag = "VorelFrameworkSettings";

void ReadText(const nlohmann::json& root, const char* key, std::string& out) {
    const auto it = root.find(key);
    if (it == root.end() || it->is_null()) return;
    if (it->is_string()) {
        out = it->get<std::string>();
    } else if (it->is_object() || it->is_array()) {
        out = it->dump();
    } else {
        engine::Log::Warning(std::string(kTag) + ": field " + key + " is neither a text nor an object; left empty");
    }
}

}  // namespace

std::filesystem::path VorelFrameworkSettings::BuiltInPath() {
#ifdef VOREL_ASSETS_DIR
    return std::filesystem::path(VOREL_ASSETS_DIR) / "VorelFrameworkSettings.json";
#else
    return std::filesystem::path("assets") / "VorelFrameworkSettings.json";
#endif
}

std::optional<VorelFrameworkSettings> VorelFrameworkSettings::FromJsonText(std::string_view text) {
    const auto root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(std::string(kTag) + ": settings text is not a JSON object");
        return std::nullopt;
    }
    VorelFrameworkSettings s;
    ReadText(root, "RigidbodySettingJson", s.RigidbodySettingJson);
    ReadText(root, "themeSettings", s.themeSettings);
    ReadText(root, "ShakeSettingsJson", s.ShakeSettingsJson);
    ReadText(root, "GameSettingsJson", s.GameSettingsJson);
    ReadText(root, "jointSettingsJson", s.jointSettingsJson);
    ReadText(root, "PvpSettingsJson", s.PvpSettingsJson);
    ReadText(root, "SpecialSettingsJson", s.SpecialSettingsJson);
    ReadText(root, "ExperienceSettingsJson", s.ExperienceSettingsJson);
    ReadText(root, "HeadStartSettingsJson", s.HeadStartSettingsJson);
    return s;
}

std::optional<VorelFrameworkSettings> VorelFrameworkSettings::LoadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error(std::string(kTag) + ": cannot open " + path.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str());
}

VorelFrameworkSettings VorelFrameworkSettings::LoadBuiltIn() {
    auto loaded = LoadFile(BuiltInPath());
    return loaded ? std::move(*loaded) : VorelFrameworkSettings{};
}

}  // namespace vorel
