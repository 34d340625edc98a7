/*
 * Turns level, progression, crash and user-property calls into recorder events, log lines and
 * in-memory maps. Events converge on Send, which writes to the recorder and then logs; properties
 * converge on SetProperty, which logs, copies to the crash keys and then stores. OnGameStarted and
 * OnGamePlayed share a level timer that OnApplicationPaused holds still during a pause, so a start
 * has to come before its end for a measured duration. The two Init overloads are separate steps:
 * crash keys are kept only from the one without arguments onwards.
 */
#include "engagement/analytics/RecorderAnalytics.hpp"

#include <cctype>

#include "core/appservices/ApplicationService.hpp"
#include "core/common/VorelLog.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/sdk/AnalyticsRecorder.hpp"
#include "framework/startup/VorelFrameworkData.hpp"

namespace vorel {

namespace {

std::string Trimmed(std::string_view text) {
    // The cast matters: std::isspace is undefined for negative values, which a plain char can hold
    // for non-ASCII bytes.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // The loops only narrow the view, so this is the one copy. Text that is all blanks ends up
    // empty.
    return std::string(text);
}

const char* StartTypeName(StartType type) {
    switch (type) {
        case StartType::First:
            return "First";
        case StartType::Retry:
            return "Retry";
        case StartType::Continue:
            return "Continue";
    }
    // Reached only by a value outside the enum, which is then reported as a first start.
    return "First";
}

const char* EndTypeName(EndType type) {
    switch (type) {
        case EndType::Success:
            return "Success";
        case EndType::Fail:
            return "Fail";
        case EndType::Quit:
            return "Quit";
        case EndType::Skip:
            return "Skip";
    }
    return "Success";
}

// Fills the level both as fields and as progression text: index 12 with id "forest" gives
// Progression01 "12" and Progression02 "forest". TrackProgression sends the progression pair, not
// LevelIndex or LevelId.
GameEvent LevelEvent(int levelIndex, std::string_view levelId, const AnalyticsParameters& extraParams) {
    GameEvent event;
    event.LevelIndex = levelIndex;
    event.LevelId = std::string(levelId);
    event.Progression01 = std::to_string(levelIndex);
    event.Progression02 = std::string(levelId);
    event.EventParams = extraParams;
    return event;
}

}  // namespace

RecorderAnalytics::RecorderAnalytics(engine::AnalyticsRecorder& recorder, engine::PlayerPrefs& prefs,
                                     const engine::WallClock& clock)
    : recorder_(recorder), prefs_(prefs), clock_(clock) {}

void RecorderAnalytics::Init(bool consent, bool isAdvertiserTrackingEnabled) {
    const bool isNewUser = VorelFrameworkData::IsNewUser(prefs_);
    if (isNewUser) prefs_.SetString(SaveKeys::kFirstOpenTime, std::to_string(clock_.UnixSeconds()));
    initialized_ = true;
    // The lambda captures this, so it must not be called once this object is gone; the handle is
    // kept as a member for that reason.
    trackEvents_ = VorelFrameworkData::OnTrackEvent().AddListener([this](std::string_view name) { TrackEvent(name); });
    SetProperty("is_new_user", isNewUser ? "1" : "0");
    SetProperty("dev_mode", "0");
    // Read after the write above, so a new user reports the time just stored and a returning one
    // the earlier time, or "0" if there is none.
    SetProperty("custom_first_open_time", prefs_.GetString(SaveKeys::kFirstOpenTime, "0"));
    // No advertising identifiers on this platform.
    SetProperty("idfa", "");
    SetProperty("idfv", "");
    SetProperty("has_internet", ApplicationService::HasInternetReachability() ? "1" : "0");
    VorelLog::Log(TAG, std::string("Initialized. Consent: ") + (consent ? "True" : "False") +
                           " Advertiser tracking: " + (isAdvertiserTrackingEnabled ? "True" : "False"));
}

void RecorderAnalytics::TrackEvent(std::string_view name) {
    TrackEvent(name, {});
}

void RecorderAnalytics::TrackEvent(std::string_view name, const AnalyticsParameters& parameters) {
    // The checks only warn: an event with an empty name or parameter is still sent.
    if (name.empty()) VorelLog::LogW(TAG, "Event name can not be null or empty!");
    for (const auto& parameter : parameters) {
        if (parameter.Name.empty() || AnalyticsValueText(parameter.Value).empty())
            VorelLog::LogW(TAG, "Event parameters can not be null or empty!");
    }
    // Refreshed for each event that comes this way, as the connection may have changed since Init.
    // TrackLogProgress, TrackProgression and SetCurrentScene call Send directly and leave the
    // property as it was.
    SetProperty("has_internet", ApplicationService::HasInternetReachability() ? "1" : "0");
    Send(name, parameters);
}

void RecorderAnalytics::Send(std::string_view name, const AnalyticsParameters& parameters) {
    recorder_.TrackEvent(name, parameters);
    std::string line = "Tracking Regular Event : " + std::string(name);
    for (const auto& parameter : parameters)
        line += "  ***** " + parameter.Name + " : " + AnalyticsValueText(parameter.Value);
    VorelLog::Log(TAG, line);
}

void RecorderAnalytics::TrackLogProgress(std::string_view progress, int status) {
    Send(kLogProgressEvent, {{std::string(kProgressNameParam), std::string(progress)},
                             {std::string(kProgressStatusParam), std::int64_t{status}}});
}

void RecorderAnalytics::TrackProgression(std::string_view name, const ProgressionEvent& progressionEvent) {
    AnalyticsParameters parameters{
        {"progression01", progressionEvent.Progression01},
        {"progression02", progressionEvent.Progression02},
        {"progression_type", std::int64_t{static_cast<int>(progressionEvent.ProgressionType)}}};
    // Duration and attempt are optional: when unset, the parameter is left out rather than sent as
    // zero. The cast drops any fraction, so 42.9 seconds is sent as 42.
    if (progressionEvent.Duration)
        parameters.push_back({"duration", static_cast<std::int64_t>(*progressionEvent.Duration)});
    if (progressionEvent.Attempt) parameters.push_back({"attempt", std::int64_t{*progressionEvent.Attempt}});
    // The caller's parameters come last and are not checked against the names above, so a repeated
    // name appears twice.
    parameters.insert(parameters.end(), progressionEvent.EventParams.begin(), progressionEvent.EventParams.end());
    Send(name, parameters);
}

void RecorderAnalytics::SetLevelId(int levelIndex, std::string_view levelId) {
    SetCustomKey("level_index", std::to_string(levelIndex));
    SetCustomKey("level_id", levelId);
}

void RecorderAnalytics::LogPostInstallEvent(std::string_view name) {
    // The backend's analytics take post-install events; there is no backend yet.
    VorelLog::Log(TAG, "Post-install event : " + std::string(name));
}

void RecorderAnalytics::OnGameStarted(int levelIndex, std::string_view levelId, StartType startType,
                                      const AnalyticsParameters& extraParams) {
    GameEvent event = LevelEvent(levelIndex, levelId, extraParams);
    event.EventParams.push_back({"start_type", std::string(StartTypeName(startType))});
    OnGameStarted(event);
}

void RecorderAnalytics::OnGameStarted(const GameEvent& gameEvent) {
    levelStart_ = clock_.UnixSeconds();
    // A level started during a pause runs at once. The resume that follows then counts as a repeat
    // and cannot shift the new start by a pause that began before it.
    paused_ = false;
    GameEvent event = gameEvent;
    event.ProgressionType = ProgressionType::Start;
    TrackProgression("level_start", event);
}

void RecorderAnalytics::OnGamePlayed(int levelIndex, std::string_view levelId, EndType endType,
                                     const AnalyticsParameters& extraParams) {
    GameEvent event = LevelEvent(levelIndex, levelId, extraParams);
    // Only Fail maps to a failed progression. Quit and Skip go out as Complete, and end_type keeps
    // them apart.
    event.ProgressionType = endType == EndType::Fail ? ProgressionType::Fail : ProgressionType::Complete;
    event.EventParams.push_back({"end_type", std::string(EndTypeName(endType))});
    OnGamePlayed(event);
}

void RecorderAnalytics::OnGamePlayed(const GameEvent& gameEvent) {
    GameEvent event = gameEvent;
    if (event.ProgressionType == ProgressionType::Undefined) event.ProgressionType = ProgressionType::Complete;
    // A duration set by the caller wins over the timer. The timer must be read before the reset
    // below, since without a start LevelSeconds gives 0; a second end with no new start therefore
    // reports 0.
    if (!event.Duration) event.Duration = LevelSeconds();
    levelStart_.reset();
    TrackProgression("custom_level_end", event);
}

double RecorderAnalytics::LevelSeconds() const {
    if (!levelStart_) return 0;
    // During a pause the clock is taken to stand at the moment the pause began.
    const std::int64_t end = paused_ ? levelPausedAt_ : clock_.UnixSeconds();
    return static_cast<double>(end - *levelStart_);
}

void RecorderAnalytics::OnApplicationPaused(bool paused) {
    // A repeated pause would overwrite levelPausedAt_ and lose the time already paused; a repeated
    // resume would move the start twice.
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        levelPausedAt_ = clock_.UnixSeconds();
    } else if (levelStart_) {
        // The pause does not count: the timer moves on by the time it stood.
        *levelStart_ += clock_.UnixSeconds() - levelPausedAt_;
    }
}

void RecorderAnalytics::SetCurrentScene(std::string_view scene) {
    Send("screen_view", {{"screen_name", std::string(scene)}});
}

void RecorderAnalytics::TrackCrash(const std::exception& error) {
    crashes_.emplace_back(error.what());
    VorelLog::LogE(TAG, std::string("Crash reported: ") + error.what());
}

void RecorderAnalytics::SetUserProperty(std::string_view key, const std::optional<AnalyticsValue>& value,
                                        bool /*refreshCatalog*/) {
    // An empty value is stored as the text "null" here, while SetUserProperties skips such entries
    // and keeps what was stored before.
    SetProperty(key, value ? AnalyticsValueText(*value) : "null");
}

void RecorderAnalytics::SetUserProperties(const std::map<std::string, std::optional<AnalyticsValue>>& properties,
                                          bool /*refreshCatalog*/) {
    for (const auto& [key, value] : properties) {
        if (key.empty() || !value) continue;
        SetProperty(key, AnalyticsValueText(*value));
    }
}

void RecorderAnalytics::SetProperty(std::string_view key, std::string value) {
    VorelLog::Log(TAG, "User property : " + std::string(key) + " : " + value);
    SetCustomKey(key, value);
    // Moved last, because the log line and the crash key above still read the value.
    userProperties_[std::string(key)] = std::move(value);
}

engine::Task<bool> RecorderAnalytics::Init() {
    // Opens the gate in SetCustomKey. Keys set before this are dropped there and not replayed.
    appInitialized_ = true;
    co_return true;
}

void RecorderAnalytics::InitKeys(bool consent) {
    crashKeysReady_ = appInitialized_ && consent;
}

void RecorderAnalytics::SetCustomKey(std::string_view key, std::string_view value) {
    if (appInitialized_) crashKeys_[std::string(key)] = std::string(value);
}

void RecorderAnalytics::PrepareProgressionAnalytics(std::string_view gameKey, std::string_view secretKey,
                                                    std::string_view buildNumber) {
    // HasProgressionKeys tests the trimmed game key, so one made of blanks counts as missing. The
    // build number is kept exactly as given.
    gameKey_ = Trimmed(gameKey);
    secretKey_ = Trimmed(secretKey);
    buildNumber_ = std::string(buildNumber);
}

}  // namespace vorel
