/*
 * Supplies the debug console's entries and carries out their actions. Options builds the fixed
 * entries, whose callbacks lead back into this object. One of them creates a second container with
 * an entry per remote value; edits there pass as text through Write into the settings. The
 * settings are fetched anew through settings_ for each action, so they may appear or vanish in
 * between, and a null makes the edit a no-op.
 */
#include "framework/debugoptions/GameDebugOptions.hpp"

#include <algorithm>
#include <charconv>

#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "framework/settings/VorelConfigValue.hpp"

namespace vorel {

using engine::debug::OptionEntry;
using Ext = VorelFrameworkSettingsRemoteConfigExtension;

namespace {

template <class T>
std::string ShortestText(T value) {
    // Forty characters hold the longest result (a double needs at most 24), so the error code is
    // not checked. to_chars ignores the locale.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string InvariantText(bool value) {
    return value ? "True" : "False";
}
std::string InvariantText(double value) {
    return ShortestText(value);
}
// Kept apart from the double version: 0.1f gives "0.1" here, but widened to double it would give
// "0.10000000149011612".
std::string InvariantText(float value) {
    return ShortestText(value);
}
std::string InvariantText(int value) {
    return ShortestText(value);
}
std::string InvariantText(char value) {
    // A null character becomes empty text instead of a string of length one holding it.
    return value == '\0' ? std::string() : std::string(1, value);
}

GameDebugOptions::GameDebugOptions(engine::debug::DebugConsole& console, engine::Time& time, engine::PlayerPrefs& prefs,
                                   SettingsSource settings)
    : console_(console), time_(time), prefs_(prefs), settings_(std::move(settings)) {}

// Each call builds a new container. Its callbacks capture this, so the object must outlive every
// container it hands out.
std::shared_ptr<engine::debug::OptionContainer> GameDebugOptions::Options() {
    auto options = std::make_shared<engine::debug::OptionContainer>();
    options->Add(OptionEntry::Number(
        "Game", "TimeScale", [this] { return TimeScale(); }, [this](double v) { SetTimeScale(v); }));
    options->Add(OptionEntry::Button("Save", "ClearStoredPreferences", [this] { ClearStoredPreferences(); }));
    options->Add(OptionEntry::Button("RemoteConfig", "AddRemoteConfigSettings", [this] { AddRemoteConfigSettings(); }));
    options->Add(
        OptionEntry::Button("RemoteConfig", "RemoveRemoteConfigSettings", [this] { RemoveRemoteConfigSettings(); }));
    options->Add(OptionEntry::Button("z-----z", "TEMP", [this] { TEMP(); }));
    return options;
}

double GameDebugOptions::TimeScale() const {
    return time_.TimeScale();
}

void GameDebugOptions::SetTimeScale(double scale) {
    time_.SetTimeScale(scale);
}

void GameDebugOptions::ClearStoredPreferences() {
    prefs_.DeleteAll();
    prefs_.Save();
    engine::Log::Info("Stored preferences cleared.");
}

void GameDebugOptions::AddRemoteConfigSettings() {
    // Tests for emptiness as well as null, because the member starts out as an empty container and
    // is null after a removal.
    if (remoteConfigContainer_ && !remoteConfigContainer_->Empty()) {
        engine::Log::Info("Remote config options already enabled!");
        return;
    }
    VorelFrameworkSettings* settings = settings_();
    if (!settings) return;
    if (remoteConfigContainer_) console_.RemoveOptions(*remoteConfigContainer_);
    remoteConfigContainer_ = std::make_shared<engine::debug::OptionContainer>();
    console_.AddOptions(remoteConfigContainer_);

    for (const auto& [key, value] : Ext::GetConfigValues(*settings)) {
        std::optional<OptionEntry> option = std::visit(
            [&](const auto& held) -> std::optional<OptionEntry> {
                using Held = std::decay_t<decltype(held)>;
                // Enum values have no matching control. They yield no option, are logged below and
                // skipped, and the remaining keys still get theirs.
                if constexpr (std::is_same_v<Held, AuthorizationTypeEnum>) {
                    return std::nullopt;
                } else {
                    return CreateOptionForType<Held>(key);
                }
            },
            value);
        if (!option) {
            engine::Log::Info("Creating option for " + key + " has failed!");
            continue;
        }
        remoteConfigContainer_->Add(std::move(*option));
    }
    engine::Log::Info("Remote config options enabled!");
}

void GameDebugOptions::RemoveRemoteConfigSettings() {
    if (!remoteConfigContainer_) return;
    // Missing settings skip only the clearing; the options leave the console regardless.
    if (VorelFrameworkSettings* settings = settings_()) settings->DebugOverrideValues.clear();
    // Must come before the reset, since the console needs the container to know what to remove.
    console_.RemoveOptions(*remoteConfigContainer_);
    remoteConfigContainer_.reset();
    engine::Log::Info("Remote config options disabled!");
}

void GameDebugOptions::AddOverrideToVorelFrameworkSettings(const std::string& overrideKey,
                                                           const std::string& overrideValue) {
    VorelFrameworkSettings* settings = settings_();
    if (!settings) return;
    auto& overrides = settings->DebugOverrideValues;
    // Replaces an existing entry in place, so adding the same key twice leaves one entry with the
    // later text.
    const auto found =
        std::find_if(overrides.begin(), overrides.end(), [&](const ConfigDetails& d) { return d.Key == overrideKey; });
    if (found != overrides.end()) {
        *found = {overrideKey, overrideValue};
    } else {
        overrides.push_back({overrideKey, overrideValue});
    }
}

void GameDebugOptions::RemoveOverrideFromVorelFrameworkSettings(const std::string& overrideKey) {
    VorelFrameworkSettings* settings = settings_();
    if (!settings) return;
    std::erase_if(settings->DebugOverrideValues, [&](const ConfigDetails& d) { return d.Key == overrideKey; });
}

// The setters of the remote options end here. The same text goes to the override and to the live
// value, so the two agree.
void GameDebugOptions::Write(const std::string& key, const std::string& text) {
    VorelFrameworkSettings* settings = settings_();
    if (!settings) return;
    Ext::AddOverrideConfig(*settings, key, text);
    Ext::SetConfigValueVorel(*settings, key, VorelConfigValue(text));
}

}  // namespace vorel
