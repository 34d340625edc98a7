/*
 * Turns remote key and value pairs into writes on the settings' fields, and reads bound fields
 * back. The JSON and typed setters first reduce their value to text; Apply then looks up the key,
 * converts that text once for each bound field by the field's own type, and writes where the
 * conversion succeeded. Reading and writing share one static key table, built from the scalar
 * field list on first use. A failed conversion leaves its field untouched, so the value held
 * before stays in force.
 */
#include "framework/settings/VorelFrameworkSettingsRemoteConfigExtension.hpp"

#include <nlohmann/json.hpp>

#include "core/common/VorelLog.hpp"
#include "engine/json/JsonParse.hpp"
#include "framework/settings/ConfigText.hpp"

namespace vorel {

namespace {

using Ext = VorelFrameworkSettingsRemoteConfigExtension;

// These names appear in the log lines of GetSafeConfigValue. The return after the switch covers a
// value outside the enumeration.
const char* TypeName(ConfigType type) {
    switch (type) {
        case ConfigType::Bool:
            return "Boolean";
        case ConfigType::Int:
            return "Int32";
        case ConfigType::Float:
            return "Single";
        case ConfigType::Text:
            return "String";
        case ConfigType::JsonText:
            return "String (JSON object)";
        case ConfigType::AuthorizationType:
            return "AuthorizationTypeEnum";
    }
    return "unknown";
}

// The conversion itself: the value, or the reason it failed.
std::variant<ConfigValue, std::string> Convert(std::string_view key, std::string_view source, ConfigType type) {
    // Each success is wrapped in ConfigValue explicitly, because a bare string returned from here
    // is the failure reason: an unwrapped Text result would be taken for an error.
    switch (type) {
        case ConfigType::Text:
            return ConfigValue{std::string(source)};
        case ConfigType::JsonText: {
            const auto parsed = engine::json::Parse<nlohmann::json>(source);
            // Valid JSON is not enough: "[1]" or "3" parses but is refused. The source text itself
            // is stored, not a rewritten form, so its spacing and key order survive.
            if (parsed.is_discarded() || !parsed.is_object()) return std::string("Config source is not a JSON object");
            return ConfigValue{std::string(source)};
        }
        case ConfigType::Int: {
            const auto value = config_text::ParseInt32(config_text::CommaAsPoint(config_text::TrimWhiteSpace(source)));
            if (!value) return std::string("Config source is not a whole 32-bit number");
            return ConfigValue{static_cast<int>(*value)};
        }
        case ConfigType::Float: {
            // A comma is a decimal sign, never a thousands separator: "1,000" becomes "1.000" and
            // is read as 1.
            const auto value = config_text::ParseFloat(config_text::CommaAsPoint(config_text::TrimWhiteSpace(source)));
            if (!value) return std::string("Config source is not a finite number");
            return ConfigValue{*value};
        }
        case ConfigType::Bool: {
            // Passed on untrimmed, unlike the numbers above.
            const auto value = config_text::ParseBool(source);
            if (!value) return "Config source is not a boolean value for [" + std::string(key) + "]!";
            return ConfigValue{*value};
        }
        case ConfigType::AuthorizationType: {
            if (source == "Manual") return ConfigValue{AuthorizationTypeEnum::Manual};
            if (source == "AutoWithSession") return ConfigValue{AuthorizationTypeEnum::AutoWithSession};
            // A number must name a member: an unknown one would leave the permission flow undefined.
            const auto number = config_text::ParseInt32(source);
            if (number && *number == 0) return ConfigValue{AuthorizationTypeEnum::Manual};
            if (number && *number == 1) return ConfigValue{AuthorizationTypeEnum::AutoWithSession};
            return std::string("Config source is not a member of AuthorizationTypeEnum");
        }
    }
    return std::string("unknown config type");
}

// The alternative held by field.Field is a pointer to member, and its type picks the alternative
// of the result. The value is copied, so later writes to the settings don't show in it.
ConfigValue Read(const VorelFrameworkSettings& settings, const SettingsField& field) {
    return std::visit([&](auto member) { return ConfigValue{settings.*member}; }, field.Field);
}

void Write(VorelFrameworkSettings& settings, const SettingsField& field, const ConfigValue& value) {
    std::visit(
        [&](auto member) {
            using T = std::remove_reference_t<decltype(settings.*member)>;
            // Throws std::bad_variant_access when the value holds another type than the member.
            // Apply avoids this by converting with the same field's Type(), so a field entry's
            // Type() and its member pointer must agree; Text and JsonText both need a std::string
            // member.
            settings.*member = std::get<T>(value);
        },
        field.Field);
}

// A template because json and ordered_json are distinct types with the same interface.
template <class Json>
std::optional<std::string> RemoteText(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.template get<std::string>();
    if (value.is_boolean()) return std::string(value.template get<bool>() ? "True" : "False");
    // Must come before the integer test, which is also true for unsigned numbers: a value above
    // the signed 64-bit maximum would otherwise be read as a negative one.
    if (value.is_number_unsigned()) return std::to_string(value.template get<std::uint64_t>());
    if (value.is_number_integer()) return std::to_string(value.template get<std::int64_t>());
    if (value.is_number_float()) return config_text::FormatDouble(value.template get<double>());
    return value.dump();
}

}  // namespace

// Looks up without building a std::string, thanks to std::less<>. The pointer is good until the
// table is rebuilt with `force`.
const std::vector<ConfigInfoCacheWrapper>* Ext::ConfigDictionary::Find(std::string_view key) const {
    const auto it = Bindings.find(key);
    return it == Bindings.end() ? nullptr : &it->second;
}

const Ext::ConfigDictionary& Ext::GetConfigDictionary(bool force) {
    static ConfigDictionary cache;
    if (!cache.Keys.empty() && !force) return cache;
    // Rebuilt in place: references to the table stay valid and see the new content, but pointers
    // got from Find before are dangling.
    cache = ConfigDictionary{};
    for (const auto& field : ScalarSettingsFields()) {
        if (field.RemoteKey.empty()) continue;
        const std::string key(field.RemoteKey);
        // Several fields may share a remote key. The key is listed once, and each field is added
        // to its list, so a listed key has at least one binding.
        auto [it, isNew] = cache.Bindings.try_emplace(key);
        if (isNew) cache.Keys.push_back(key);
        // Keeps the address of the field entry, so the list behind ScalarSettingsFields must
        // outlive this cache.
        it->second.push_back(ConfigInfoCacheWrapper{&field, VorelConfigAttribute{key, false}});
    }
    return cache;
}

std::vector<std::pair<std::string, ConfigValue>> Ext::GetConfigValues(const VorelFrameworkSettings& settings) {
    const auto& dictionary = GetConfigDictionary();
    std::vector<std::pair<std::string, ConfigValue>> values;
    values.reserve(dictionary.Keys.size());
    for (const auto& key : dictionary.Keys) {
        // Find and front need no check, since a key enters Keys together with its first binding.
        // Where fields share a key, the first one stands for all of them.
        values.emplace_back(key, Read(settings, *dictionary.Find(key)->front().Field));
    }
    return values;
}

std::optional<ConfigValue> Ext::GetConfigValue(const VorelFrameworkSettings& settings, std::string_view key) {
    const auto* bound = GetConfigDictionary().Find(key);
    if (bound == nullptr) return std::nullopt;
    return Read(settings, *bound->front().Field);
}

void Ext::SetConfigValueObject(VorelFrameworkSettings& settings, std::string_view key, const nlohmann::json& value) {
    if (const auto text = RemoteText(value)) Apply(settings, key, *text);
}

void Ext::SetConfigValueObject(VorelFrameworkSettings& settings, std::string_view key,
                               const nlohmann::ordered_json& value) {
    if (const auto text = RemoteText(value)) Apply(settings, key, *text);
}

void Ext::SetConfigValueVorel(VorelFrameworkSettings& settings, std::string_view key, const VorelConfigValue& value) {
    Apply(settings, key, value.StringValue());
}

void Ext::Apply(VorelFrameworkSettings& settings, std::string_view key, std::string_view text) {
    const auto* bound = GetConfigDictionary().Find(key);
    if (bound == nullptr) return;
    // Fields under one key may differ in type, so each converts the text itself and logs its own
    // result; a failure for one does not stop the others.
    for (const auto& wrapper : *bound) {
        if (const auto value = GetSafeConfigValue(key, text, wrapper.Field->Type())) {
            Write(settings, *wrapper.Field, *value);
        }
    }
}

std::optional<ConfigValue> Ext::GetSafeConfigValue(std::string_view key, std::string_view source, ConfigType type) {
    const std::string k(key);
    const std::string s(source);
    const std::string t = TypeName(type);
    auto converted = Convert(key, source, type);
    if (auto* value = std::get_if<ConfigValue>(&converted)) {
        // Logged before the move below, which would leave a text value empty.
        VorelLog::Log(TAG, "[" + k + "]:[" + s + " - " + ToText(*value) + "] - " + t);
        return std::move(*value);
    }
    const auto& reason = std::get<std::string>(converted);
    VorelLog::LogE(TAG, "[" + k + "]:[" + s + " - ] - " + t + " - Ex:" + reason);
    VorelLog::LogW(TAG,
                   "InApp default config value will be used for [" + k + "] => Source:" + s + " - Target: - Type:" + t);
    return std::nullopt;
}

std::string Ext::ToText(const ConfigValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "True" : "False";
            } else if constexpr (std::is_same_v<T, int>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, float>) {
                return config_text::FormatFloat(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else {
                // Everything but Manual is printed as AutoWithSession, so a new member needs its
                // own branch here as well as in Convert.
                return v == AuthorizationTypeEnum::Manual ? "Manual" : "AutoWithSession";
            }
        },
        value);
}

}  // namespace vorel
