#pragma once
// GameDebugOptions: the testers' options of the game: the time scale, wiping the stored
// preferences and live editing of every remote-configuration value of the framework settings.
// Values set here change the live settings only; nothing is stored, so a restart brings the
// fetched values back.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/debug/DebugConsole.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/settings/VorelFrameworkSettingsRemoteConfigExtension.hpp"

namespace engine {
class PlayerPrefs;
class Time;
}  // namespace engine

namespace vorel {

class GameDebugOptions {
public:
    // The live settings, or null while the framework has none (the remote options then do nothing).
    using SettingsSource = std::function<VorelFrameworkSettings*()>;

    GameDebugOptions(engine::debug::DebugConsole& console, engine::Time& time, engine::PlayerPrefs& prefs,
                     SettingsSource settings);

    // The console entries: TimeScale, ClearStoredPreferences, the remote-config buttons, TEMP.
    std::shared_ptr<engine::debug::OptionContainer> Options();

    double TimeScale() const;
    void SetTimeScale(double scale);
    void ClearStoredPreferences();
    void AddRemoteConfigSettings();
    void RemoveRemoteConfigSettings();
    void TEMP() {}

    void AddOverrideToVorelFrameworkSettings(const std::string& overrideKey, const std::string& overrideValue);
    void RemoveOverrideFromVorelFrameworkSettings(const std::string& overrideKey);

    // One live option of a remote key: it reads the settings' current value and writes a new one
    // through the settings' remote-config conversion, from its invariant text.
    template <class T>
    engine::debug::OptionEntry CreateOptionForType(const std::string& overrideKey);

    // The container of the remote options while they are shown, else null.
    const engine::debug::OptionContainer* RemoteConfigContainer() const { return remoteConfigContainer_.get(); }

private:
    template <class T>
    T Current(const std::string& key) const;
    void Write(const std::string& key, const std::string& text);

    engine::debug::DebugConsole& console_;
    engine::Time& time_;
    engine::PlayerPrefs& prefs_;
    SettingsSource settings_;
    std::shared_ptr<engine::debug::OptionContainer> remoteConfigContainer_ =
        std::make_shared<engine::debug::OptionContainer>();
};

// The invariant text of a value: booleans True/False, numbers in their shortest form with a '.'.
std::string InvariantText(bool value);
std::string InvariantText(double value);
std::string InvariantText(float value);
std::string InvariantText(int value);
std::string InvariantText(char value);
inline std::string InvariantText(const std::string& value) {
    return value;
}

template <class T>
T GameDebugOptions::Current(const std::string& key) const {
    const VorelFrameworkSettings* settings = settings_();
    if (!settings) return T{};
    const auto value = VorelFrameworkSettingsRemoteConfigExtension::GetConfigValue(*settings, key);
    if (!value) return T{};
    return std::visit(
        [](const auto& held) -> T {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return VorelFrameworkSettingsRemoteConfigExtension::ToText(held);
            } else if constexpr (std::is_arithmetic_v<Held>) {
                return static_cast<T>(held);
            } else if constexpr (std::is_same_v<T, char> && std::is_same_v<Held, std::string>) {
                return held.empty() ? '\0' : held.front();
            } else {
                return T{};
            }
        },
        *value);
}

template <class T>
engine::debug::OptionEntry GameDebugOptions::CreateOptionForType(const std::string& overrideKey) {
    using engine::debug::OptionEntry;
    constexpr const char* category = "RemoteConfigOptions";
    if constexpr (std::is_same_v<T, bool>) {
        return OptionEntry::Toggle(
            category, overrideKey, [this, overrideKey] { return Current<bool>(overrideKey); },
            [this, overrideKey](bool v) { Write(overrideKey, InvariantText(v)); });
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) {
        return OptionEntry::Number(
            category, overrideKey, [this, overrideKey] { return static_cast<double>(Current<T>(overrideKey)); },
            [this, overrideKey](double v) { Write(overrideKey, InvariantText(static_cast<T>(v))); });
    } else {
        return OptionEntry::Text(
            category, overrideKey, [this, overrideKey] { return InvariantText(Current<T>(overrideKey)); },
            [this, overrideKey](const std::string& v) {
                if constexpr (std::is_same_v<T, char>) {
                    Write(overrideKey, v.substr(0, 1));
                } else {
                    Write(overrideKey, v);
                }
            });
    }
}

}  // namespace vorel
