#include "framework/settings/VorelFrameworkSettings.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "framework/settings/ConfigText.hpp"
#include "framework/settings/SettingsFields.hpp"

namespace vorel {

namespace {

using nlohmann::json;

constexpr std::string_view kTag = "VorelFrameworkSettings";

// Names only, never values: several fields are credentials.
void WarnKind(std::string_view key) {
    engine::Log::Warning(std::string(kTag) + ": field " + std::string(key) +
                         " has the wrong kind of value; its default is kept");
}

std::optional<AuthorizationTypeEnum> ReadAuthorization(const json& v) {
    if (v.is_string()) {
        const auto& name = v.get_ref<const std::string&>();
        if (name == "Manual") return AuthorizationTypeEnum::Manual;
        if (name == "AutoWithSession") return AuthorizationTypeEnum::AutoWithSession;
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        const auto n = v.get<std::int64_t>();
        if (n == 0) return AuthorizationTypeEnum::Manual;
        if (n == 1) return AuthorizationTypeEnum::AutoWithSession;
    }
    return std::nullopt;
}

std::optional<VorelLogLevel> ReadLogLevel(const json& v) {
    static constexpr std::pair<std::string_view, VorelLogLevel> kNames[] = {{"ERROR", VorelLogLevel::ERROR},
                                                                            {"WARNING", VorelLogLevel::WARNING},
                                                                            {"DEBUG", VorelLogLevel::DEBUG},
                                                                            {"NONE", VorelLogLevel::NONE}};
    for (const auto& [name, level] : kNames) {
        if (v.is_string() && v.get_ref<const std::string&>() == name) return level;
        if (v.is_number_integer() && v.get<std::int64_t>() == static_cast<std::int64_t>(level)) return level;
    }
    return std::nullopt;
}

bool ReadScalar(const SettingsField& field, const json& v, VorelFrameworkSettings& s) {
    return std::visit(
        [&](auto member) -> bool {
            using T = std::remove_reference_t<decltype(s.*member)>;
            if constexpr (std::is_same_v<T, bool>) {
                if (!v.is_boolean()) return false;
                s.*member = v.get<bool>();
            } else if constexpr (std::is_same_v<T, int>) {
                if (!v.is_number_integer()) return false;
                const auto n = v.get<std::int64_t>();
                if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
                s.*member = static_cast<int>(n);
            } else if constexpr (std::is_same_v<T, float>) {
                if (!v.is_number()) return false;
                s.*member = v.get<float>();
            } else if constexpr (std::is_same_v<T, std::string>) {
                if (v.is_string()) {
                    s.*member = v.get<std::string>();
                } else if (field.IsJsonText && (v.is_object() || v.is_array())) {
                    s.*member = v.dump();
                } else {
                    return false;
                }
            } else {
                const auto value = ReadAuthorization(v);
                if (!value) return false;
                s.*member = *value;
            }
            return true;
        },
        field.Field);
}

bool ReadPair(const json& v, VorelPlatformSpecificString& out) {
    if (!v.is_object()) return false;
    std::string iOS = out.ValueFor(engine::RuntimePlatform::IPhonePlayer);
    std::string android = out.ValueFor(engine::RuntimePlatform::Android);
    if (const auto it = v.find("iOS"); it != v.end()) {
        if (!it->is_string()) return false;
        iOS = it->get<std::string>();
    }
    if (const auto it = v.find("android"); it != v.end()) {
        if (!it->is_string()) return false;
        android = it->get<std::string>();
    }
    out = VorelPlatformSpecificString(std::move(iOS), std::move(android));
    return true;
}

template <class T, class ReadOne>
bool ReadList(const json& v, std::vector<T>& out, ReadOne readOne) {
    if (!v.is_array()) return false;
    std::vector<T> items;
    for (const auto& entry : v) {
        T item{};
        if (!readOne(entry, item)) return false;
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

bool ReadText(const json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <class Event>
bool ReadEvent(const json& v, const char* indexKey, int Event::*index, Event& out) {
    if (!v.is_object()) return false;
    const auto at = v.find(indexKey);
    if (at != v.end()) {
        if (!at->is_number_integer()) return false;
        out.*index = at->get<int>();
    }
    const auto id = v.find("eventId");
    return id == v.end() || ReadPair(*id, out.eventId);
}

// The fields that are not plain scalars; false when the value has the wrong shape.
bool ReadComposite(std::string_view key, const json& v, VorelFrameworkSettings& s) {
    if (key == "mediationAdUnits") {
        if (!v.is_object()) return false;
        AdUnitDetails units = s.mediationAdUnits;
        for (auto [name, pair] : {std::pair{"BannerAdUnit", &units.BannerAdUnit},
                                  std::pair{"InterstitialAdUnit", &units.InterstitialAdUnit},
                                  std::pair{"RewardedVideoAdUnit", &units.RewardedVideoAdUnit}}) {
            const auto it = v.find(name);
            if (it != v.end() && !ReadPair(*it, *pair)) return false;
        }
        s.mediationAdUnits = std::move(units);
        return true;
    }
    if (key == "ProgressionAnalyticsKeys") {
        if (!v.is_object()) return false;
        auto keys = s.ProgressionAnalyticsKeys;
        if (const auto it = v.find("GameKey"); it != v.end() && !ReadPair(*it, keys.GameKey)) return false;
        if (const auto it = v.find("SecretKey"); it != v.end() && !ReadPair(*it, keys.SecretKey)) return false;
        s.ProgressionAnalyticsKeys = std::move(keys);
        return true;
    }
    if (key == "DefaultUserProperties") {
        return ReadList(v, s.DefaultUserProperties, [](const json& e, UserPropertyData& out) {
            const auto it = e.is_object() ? e.find("UserPropertyKey") : e.end();
            return e.is_object() && it != e.end() && ReadText(*it, out.UserPropertyKey);
        });
    }
    if (key == "alternateIconPaths") return ReadList(v, s.alternateIconPaths, ReadText);
    if (key == "alternateIconNames") return ReadList(v, s.alternateIconNames, ReadText);
    if (key == "portfolioAdUnits") return ReadList(v, s.portfolioAdUnits, ReadPair);
    if (key == "AdNetworkApplicationIdentifier") return ReadPair(v, s.AdNetworkApplicationIdentifier);
    if (key == "LogLevel") {
        const auto level = ReadLogLevel(v);
        if (level) s.LogLevel = *level;
        return level.has_value();
    }
    if (key == "ReachLevelEvents") {
        return ReadList(v, s.ReachLevelEvents, [](const json& e, ReachLevelEvent& out) {
            return ReadEvent(e, "levelIndex", &ReachLevelEvent::levelIndex, out);
        });
    }
    if (key == "ReachDayEvents") {
        return ReadList(v, s.ReachDayEvents, [](const json& e, ReachDayEvent& out) {
            return ReadEvent(e, "dayIndex", &ReachDayEvent::dayIndex, out);
        });
    }
    if (key == "DebugOverrideValues") {
        return ReadList(v, s.DebugOverrideValues, [](const json& e, ConfigDetails& out) {
            if (!e.is_object()) return false;
            const auto k = e.find("Key");
            const auto val = e.find("Value");
            return k != e.end() && val != e.end() && ReadText(*k, out.Key) && ReadText(*val, out.Value);
        });
    }
    return false;
}

bool IsCompositeKey(std::string_view key) {
    static const std::set<std::string_view> kKeys = {"mediationAdUnits",
                                                     "ProgressionAnalyticsKeys",
                                                     "DefaultUserProperties",
                                                     "alternateIconPaths",
                                                     "alternateIconNames",
                                                     "portfolioAdUnits",
                                                     "AdNetworkApplicationIdentifier",
                                                     "LogLevel",
                                                     "ReachLevelEvents",
                                                     "ReachDayEvents",
                                                     "DebugOverrideValues"};
    return kKeys.contains(key);
}

void ReadFloatMember(const json& root, const char* key, float& out, bool& ok) {
    const auto it = root.find(key);
    if (it == root.end()) return;
    if (it->is_number()) {
        out = it->get<float>();
    } else {
        ok = false;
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
    const auto root = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Log::Error(std::string(kTag) + ": settings text is not a JSON object");
        return std::nullopt;
    }
    VorelFrameworkSettings s;
    const auto& fields = ScalarSettingsFields();
    for (const auto& [key, value] : root.items()) {
        if (value.is_null()) continue;
        bool known = false;
        bool ok = true;
        for (const auto& field : fields) {
            if (field.Name == key) {
                known = true;
                ok = ReadScalar(field, value, s);
                break;
            }
        }
        if (!known && IsCompositeKey(key)) {
            known = true;
            ok = ReadComposite(key, value, s);
        }
        if (!known) {
            engine::Log::Warning(std::string(kTag) + ": unknown field " + key + " ignored");
        } else if (!ok) {
            WarnKind(key);
        }
    }
    return s;
}

std::optional<VorelFrameworkSettings> VorelFrameworkSettings::LoadFile(const std::filesystem::path& path) {
    engine::TextFileRead read = engine::ReadTextFile(path.string());
    if (!read.Ok()) {
        engine::Log::Error(std::string(kTag) + ": " + read.message);
        return std::nullopt;
    }
    return FromJsonText(read.text);
}

VorelFrameworkSettings VorelFrameworkSettings::LoadBuiltIn() {
    auto loaded = LoadFile(BuiltInPath());
    return loaded ? std::move(*loaded) : VorelFrameworkSettings{};
}

SoundSettingsData VorelFrameworkSettings::SoundSettings() const {
    SoundSettingsData data;
    if (config_text::TrimWhiteSpace(soundSettings).empty()) return data;
    const auto root = json::parse(soundSettings, nullptr, /*allow_exceptions=*/false);
    bool ok = !root.is_discarded() && root.is_object();
    if (ok) {
        ReadFloatMember(root, "releaseItemSoundLevel", data.releaseItemSoundLevel, ok);
        ReadFloatMember(root, "firstTouchSoundLevel", data.firstTouchSoundLevel, ok);
        ReadFloatMember(root, "mergeItemSoundLevel", data.mergeItemSoundLevel, ok);
        ReadFloatMember(root, "lastItemMergeSoundLevel", data.lastItemMergeSoundLevel, ok);
        ReadFloatMember(root, "mergePitchDiff", data.mergePitchDiff, ok);
        ReadFloatMember(root, "mergePitchThreshold", data.mergePitchThreshold, ok);
    }
    // A bad text must not stop the sounds: the fields that read keep their value, the rest their default.
    if (!ok) engine::Log::Warning(std::string(kTag) + ": soundSettings is not a valid sound record; defaults used");
    return data;
}

std::string VorelFrameworkSettings::GradleVersion() const {
    return std::string(config_text::TrimWhiteSpace(gradleVersion));
}

void VorelFrameworkSettings::SetSoundSettings(const SoundSettingsData& data) {
    engine::Log::Info("Data injected to Framework Settings.");
    // Written by hand in the shortest form that reads back the same, so the text stays stable.
    auto member = [](const char* name, float value) {
        return "\"" + std::string(name) + "\":" + config_text::FormatFloat(value);
    };
    soundSettings = "{" + member("releaseItemSoundLevel", data.releaseItemSoundLevel) + "," +
                    member("firstTouchSoundLevel", data.firstTouchSoundLevel) + "," +
                    member("mergeItemSoundLevel", data.mergeItemSoundLevel) + "," +
                    member("lastItemMergeSoundLevel", data.lastItemMergeSoundLevel) + "," +
                    member("mergePitchDiff", data.mergePitchDiff) + "," +
                    member("mergePitchThreshold", data.mergePitchThreshold) + "}";
}

std::vector<ReachLevelEvent> VorelFrameworkSettings::ToReachLevelEvents(const ReachLevelEventsData& data) {
    std::vector<ReachLevelEvent> events;
    if (!data.reachLevelEventData) return events;
    for (const auto& entry : *data.reachLevelEventData) {
        events.push_back(ReachLevelEvent{entry.levelIndex, VorelPlatformSpecificString(entry.ios, entry.android)});
    }
    return events;
}

void VorelFrameworkSettings::SetReachLevelEvents(const std::optional<ReachLevelEventsData>& data) {
    if (!data || !data->reachLevelEventData) return;
    ReachLevelEvents = ToReachLevelEvents(*data);
}

}  // namespace vorel
