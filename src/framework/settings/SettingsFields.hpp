#pragma once
// SettingsFields: the scalar fields of VorelFrameworkSettings as a table, with
// the remote key each one is bound to. The file loader and the remote binder
// both read it, so a field has one name and one key in one place.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

// What a bound field holds, and so how a remote text converts into it.
enum class ConfigType { Bool, Int, Float, Text, JsonText, AuthorizationType };

// One scalar field: its name (the file's key), where it is, and its remote key
// (empty when the field is not remote).
struct SettingsField {
    using Ref =
        std::variant<bool VorelFrameworkSettings::*, int VorelFrameworkSettings::*, float VorelFrameworkSettings::*,
                     std::string VorelFrameworkSettings::*, AuthorizationTypeEnum VorelFrameworkSettings::*>;
    std::string_view Name;
    Ref Field;
    std::string_view RemoteKey;
    // A text that must hold a JSON object (the game tuning, the sound record, the daily goal).
    bool IsJsonText = false;

    ConfigType Type() const;
};

// In declaration order.
const std::vector<SettingsField>& ScalarSettingsFields();

}  // namespace vorel
