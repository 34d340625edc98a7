/*
 * Builds the table of scalar settings from the field listing, once, and tells which kind of value
 * each entry holds. The kind comes from the member pointer's type, so a field listed with one of
 * the supported types needs no further entry here.
 */
#include "framework/settings/SettingsFields.hpp"

namespace vorel {

ConfigType SettingsField::Type() const {
    switch (Field.index()) {
        // The case numbers are positions in SettingsField::Ref; reordering that variant without
        // this switch would give fields the wrong kind.
        case 0:
            return ConfigType::Bool;
        case 1:
            return ConfigType::Int;
        case 2:
            return ConfigType::Float;
        case 3:
            return IsJsonText ? ConfigType::JsonText : ConfigType::Text;
        default:
            return ConfigType::AuthorizationType;
    }
}

namespace {

template <class... Options>
std::string_view RemoteKeyOf(std::string_view name, const Options&... options) {
    // LocalOnly wins over any RemoteAs: clientId gets an empty key, tapSpeedFactor gets "tapSpeed"
    // and isOffsetMovement keeps its own name.
    if constexpr (engine::json::kHasOption<LocalOnly, Options...>) {
        return {};
    } else {
        std::string_view key = name;
        [[maybe_unused]] const auto take = [&key](const auto& option) {
            if constexpr (std::is_same_v<std::remove_cvref_t<decltype(option)>, RemoteAs>) key = option.Key;
        };
        (take(options), ...);
        return key;
    }
}

}  // namespace

const std::vector<SettingsField>& ScalarSettingsFields() {
    static const std::vector<SettingsField> kFields = [] {
        std::vector<SettingsField> fields;
        engine::json::VisitFields<VorelFrameworkSettings>([&](const char* name, auto member, const auto&... options) {
            // Lists and nested records have a member type the variant cannot hold, so they are
            // left out of the table at compile time.
            if constexpr (std::is_constructible_v<SettingsField::Ref, decltype(member)>) {
                fields.push_back({name, member, RemoteKeyOf(name, options...),
                                  engine::json::kHasOption<JsonObjectText, decltype(options)...>});
            }
        });
        return fields;
    }();
    return kFields;
}

}  // namespace vorel
