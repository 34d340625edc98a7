/*
 * Turns the settings JSON into a VorelFrameworkSettings, and also reads and writes the sound
 * record and converts reach-level events. LoadBuiltIn goes through LoadFile to FromJsonText, which
 * looks up each key of the text in the field listing and hands the value and the member to
 * ReadSetting. That function picks the conversion by the member's C++ type and calls itself for
 * list entries and record members. A value that does not fit is reported by a false result, so one
 * bad field costs a warning and not the whole load.
 */
#include "framework/settings/VorelFrameworkSettings.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"
#include "engine/json/JsonParse.hpp"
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

// Takes the enumerator's exact name or its number, 0 or 1. Anything else, "manual" in small
// letters included, gives nothing, and the caller keeps the field as it was.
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
    // One table serves both forms: a string is compared with the name, case included, and a whole
    // number with the enumerator's value.
    for (const auto& [name, level] : kNames) {
        if (v.is_string() && v.get_ref<const std::string&>() == name) return level;
        if (v.is_number_integer() && v.get<std::int64_t>() == static_cast<std::int64_t>(level)) return level;
    }
    return std::nullopt;
}

bool ReadPair(const json& v, VorelPlatformSpecificString& out) {
    if (!v.is_object()) return false;
    // Starts from the texts already held, so an object that gives only "android" keeps the present
    // iOS text.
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
    // Assigned only after both sides have passed, so a refused pair leaves out as it was. Both
    // arguments are strings, so the compiler would not notice a swap; iOS comes first.
    out = VorelPlatformSpecificString(std::move(iOS), std::move(android));
    return true;
}

template <class T>
struct IsList : std::false_type {};
template <class T>
struct IsList<std::vector<T>> : std::true_type {};

// One value of the file into a field of its listed kind; false (the field untouched
// where it matters: lists and records are read whole or not at all) when it does not fit.
template <class T, class... Options>
bool ReadSetting(const json& v, T& out, const Options&...) {
    // The branches are chosen at compile time from T. A type that matches none of the named ones
    // and is no vector falls to the last branch and needs its own ENGINE_JSON_RECORD listing.
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean()) return false;
        out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!v.is_number_integer()) return false;
        const auto n = v.get<std::int64_t>();
        // Read as 64 bits first so that the range can be tested before narrowing: 3000000000 is
        // refused here instead of wrapping to a negative int.
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(n);
    } else if constexpr (std::is_same_v<T, float>) {
        // Whole numbers count too, so 10 is as good as 10.0 for a float field.
        if (!v.is_number()) return false;
        out = v.get<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) {
            out = v.get<std::string>();
        } else if (engine::json::kHasOption<JsonObjectText, Options...> && (v.is_object() || v.is_array())) {
            // The embedded JSON is turned back into text, because the field stores text either
            // way. A value given as a string is taken as it stands, without a check that it holds
            // JSON.
            out = v.dump();
        } else {
            return false;
        }
    } else if constexpr (std::is_same_v<T, AuthorizationTypeEnum>) {
        const auto value = ReadAuthorization(v);
        if (!value) return false;
        out = *value;
    } else if constexpr (std::is_same_v<T, VorelLogLevel>) {
        const auto level = ReadLogLevel(v);
        if (!level) return false;
        out = *level;
    } else if constexpr (std::is_same_v<T, VorelPlatformSpecificString>) {
        return ReadPair(v, out);
    } else if constexpr (IsList<T>::value) {
        if (!v.is_array()) return false;
        T items;
        for (const auto& entry : v) {
            typename T::value_type item{};
            // One entry that does not fit refuses the whole list, and the field keeps what it had;
            // entries read before it are dropped with the local vector.
            if (!ReadSetting(entry, item)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else {
        // A nested record: members over what it holds, each optional unless Required.
        if (!v.is_object()) return false;
        // Members are read into a copy, so a failure halfway cannot leave the record part old and
        // part new.
        T read = out;
        bool ok = true;
        engine::json::VisitFields<T>([&](const char* name, auto member, const auto&... options) {
            // The visit cannot be stopped early, so after the first failure the remaining members
            // are passed over.
            if (!ok) return;
            const auto it = v.find(name);
            if (it == v.end()) {
                // A missing member keeps the copy's value unless it is Required: a ConfigDetails
                // without its Value fails, and with it the list that holds it.
                ok = !engine::json::kHasOption<Required, decltype(options)...>;
            } else {
                // A null is not skipped here as it is at the top level; it fits no kind and makes
                // the record fail.
                ok = ReadSetting(*it, read.*member, options...);
            }
        });
        if (!ok) return false;
        out = std::move(read);
    }
    return true;
}

}  // namespace

std::filesystem::path VorelFrameworkSettings::BuiltInPath() {
#ifdef VOREL_ASSETS_DIR
    // With the macro the folder is fixed at build time; without it the path is relative and
    // depends on the working directory.
    return std::filesystem::path(VOREL_ASSETS_DIR) / "VorelFrameworkSettings.json";
#else
    return std::filesystem::path("assets") / "VorelFrameworkSettings.json";
#endif
}

std::optional<VorelFrameworkSettings> VorelFrameworkSettings::FromJsonText(std::string_view text) {
    std::string problem;
    const auto root = engine::json::Parse<json>(text, &problem);
    if (root.is_discarded() || !root.is_object()) {
        // The parser leaves problem empty when the text is valid JSON of another kind, such as an
        // array, so the reason is supplied here.
        if (problem.empty()) problem = "it is not an object";
        engine::Log::Error(std::string(kTag) + ": settings text is not a JSON object (" + problem + ")");
        return std::nullopt;
    }
    VorelFrameworkSettings s;
    for (const auto& [key, value] : root.items()) {
        // A null means not set: the field keeps its default and no warning is logged.
        if (value.is_null()) continue;
        bool known = false;
        bool ok = true;
        engine::json::VisitFields<VorelFrameworkSettings>([&](const char* name, auto member, const auto&... options) {
            // The listing is scanned for each key, and once a name has matched, the rest of the
            // visit does nothing.
            if (known || key != name) return;
            known = true;
            ok = ReadSetting(value, s.*member, options...);
        });
        if (!known) {
            // An unknown key is no failure, so a file with fields this build does not list still
            // loads.
            engine::Log::Warning(std::string(kTag) + ": unknown field " + key + " ignored");
        } else if (!ok) {
            WarnKind(key);
        }
    }
    return s;
}

// Returns nothing both when the file cannot be read and when its text is not a JSON object; either
// way the reason has been logged by then.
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
    // The caller gets a usable object even when loading failed: one with its default values.
    return loaded ? std::move(*loaded) : VorelFrameworkSettings{};
}

SoundSettingsData VorelFrameworkSettings::SoundSettings() const {
    SoundSettingsData data;
    // Blank text counts as not set and gives the defaults without a warning.
    if (config_text::TrimWhiteSpace(soundSettings).empty()) return data;
    const auto root = engine::json::Parse<json>(soundSettings);
    bool ok = !root.is_discarded() && root.is_object();
    if (ok) {
        engine::json::VisitFields<SoundSettingsData>([&](const char* name, auto member, const auto&...) {
            const auto it = root.find(name);
            // A member missing from the text keeps its default and does not count as an error;
            // only one that is there and is not a number does.
            if (it == root.end()) return;
            if (it->is_number()) {
                data.*member = it->get<float>();
            } else {
                ok = false;
            }
        });
    }
    // A bad text must not stop the sounds: the fields that read keep their value, the rest their default.
    if (!ok) engine::Log::Warning(std::string(kTag) + ": soundSettings is not a valid sound record; defaults used");
    return data;
}

std::string VorelFrameworkSettings::GradleVersion() const {
    return std::string(config_text::TrimWhiteSpace(gradleVersion));
}

// Replaces the whole text, in a form that SoundSettings() can parse again.
void VorelFrameworkSettings::SetSoundSettings(const SoundSettingsData& data) {
    engine::Log::Info("Data injected to Framework Settings.");
    // Written by hand in the shortest form that reads back the same, so the text stays stable.
    std::string text;
    engine::json::VisitFields<SoundSettingsData>([&](const char* name, auto member, const auto&...) {
        // The empty text marks the first member, which opens the brace; later ones start with a
        // comma. Members x and y at 1.0 and 0.5 would give {"x":1,"y":0.5}.
        text += (text.empty() ? "{\"" : ",\"") + std::string(name) + "\":" + config_text::FormatFloat(data.*member);
    });
    soundSettings = text + "}";
}

std::vector<ReachLevelEvent> VorelFrameworkSettings::ToReachLevelEvents(const ReachLevelEventsData& data) {
    std::vector<ReachLevelEvent> events;
    if (!data.reachLevelEventData) return events;
    for (const auto& entry : *data.reachLevelEventData) {
        // The iOS id goes first, in the same argument order as in ReadPair.
        events.push_back(ReachLevelEvent{entry.levelIndex, VorelPlatformSpecificString(entry.ios, entry.android)});
    }
    return events;
}

void VorelFrameworkSettings::SetReachLevelEvents(const std::optional<ReachLevelEventsData>& data) {
    // Absent data leaves the present events alone, whereas a list that is there but empty goes on
    // to clear them.
    if (!data || !data->reachLevelEventData) return;
    ReachLevelEvents = ToReachLevelEvents(*data);
}

}  // namespace vorel
