#pragma once
// VorelFrameworkSettingsRemoteConfigExtension: writes remote configuration
// values into the settings' working copy, key by key, and reads the current
// value of every bound key (for the debug options).

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "framework/settings/SettingsFields.hpp"
#include "framework/settings/VorelConfigValue.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

// Binds one settings field to a remote key. No field is bound as JSON.
struct VorelConfigAttribute {
    std::string Id;
    bool IsJson = false;
};

// A bound field and its binding.
struct ConfigInfoCacheWrapper {
    const SettingsField* Field = nullptr;
    VorelConfigAttribute Attribute;
};

// The current value of a bound field.
using ConfigValue = std::variant<bool, int, float, std::string, AuthorizationTypeEnum>;

class VorelFrameworkSettingsRemoteConfigExtension {
public:
    static constexpr std::string_view TAG = "RemoteConfigEx";
    // The boolean texts, matched whole and in any letter case (no trimming).
    static constexpr std::string_view BooleanTruePattern = "^(1|true|t|yes|y|on)$";
    static constexpr std::string_view BooleanFalsePattern = "^(0|false|f|no|n|off|)$";

    // Remote key -> the fields bound to it; keys in declaration order.
    struct ConfigDictionary {
        std::vector<std::string> Keys;
        std::map<std::string, std::vector<ConfigInfoCacheWrapper>, std::less<>> Bindings;
        const std::vector<ConfigInfoCacheWrapper>* Find(std::string_view key) const;
    };

    // Built on first use and kept; `force` builds it again.
    static const ConfigDictionary& GetConfigDictionary(bool force = false);

    static std::vector<std::pair<std::string, ConfigValue>> GetConfigValues(const VorelFrameworkSettings& settings);
    static std::optional<ConfigValue> GetConfigValue(const VorelFrameworkSettings& settings, std::string_view key);

    // One entry of the backend's configuration object, as its JSON reader gives it:
    // a text as the text, a number as its shortest decimal text, a boolean as
    // True/False, an object or array as its JSON text. A null value or an unbound
    // key is ignored silently; a value that does not convert keeps the field as it
    // was (one error and one warning line).
    static void SetConfigValueObject(VorelFrameworkSettings& settings, std::string_view key,
                                     const nlohmann::json& value);
    static void SetConfigValueObject(VorelFrameworkSettings& settings, std::string_view key,
                                     const nlohmann::ordered_json& value);
    // The same from a typed value (debug options).
    static void SetConfigValueVorel(VorelFrameworkSettings& settings, std::string_view key,
                                    const VorelConfigValue& value);

    // Converts a remote text to a field's type in the invariant culture:
    // - Int, Float: trimmed, every ',' read as '.', so "1,5" is 1.5 and " 7 " is 7
    //   while "7.0" is no int; non-finite numbers are refused.
    // - Bool: the two patterns above.
    // - Text: unchanged, blanks included. JsonText: unchanged, but it must hold a
    //   JSON object, so a broken remote text cannot wipe the game's tuning.
    // - AuthorizationType: a member name (case-sensitive) or the number of a member.
    // Logs every conversion (tag RemoteConfigEx); nothing on failure.
    static std::optional<ConfigValue> GetSafeConfigValue(std::string_view key, std::string_view source,
                                                         ConfigType type);

    // Debug overrides are not kept by the running app: these do nothing.
    static void AddOverrideConfig(VorelFrameworkSettings&, std::string_view, std::string_view) {}
    static void RemoveOverrideFromVorelFrameworkSettings(VorelFrameworkSettings&, std::string_view) {}

    // The value as text (a float in its shortest form, an enumeration by name).
    static std::string ToText(const ConfigValue& value);

private:
    static void Apply(VorelFrameworkSettings& settings, std::string_view key, std::string_view text);
};

}  // namespace vorel
