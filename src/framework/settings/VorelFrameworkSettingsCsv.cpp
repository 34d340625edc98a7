// VorelFrameworkSettings: the key-sheet import (authoring only).

#include <algorithm>
#include <utility>

#include "engine/core/Log.hpp"
#include "framework/settings/ConfigText.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/validation/VorelCsvParser.hpp"

namespace vorel {

namespace {

using Rows = std::vector<GameKeysData>;
using Selection = std::vector<const GameKeysData*>;

// Case-sensitive substring test, so the order and extra words of a cell don't matter: a Type of
// "Corallo Max" matches both kMediationCompanyName and kMediationProductName.
bool Contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// Gives pointers into `rows` in sheet order. They are valid only while that vector lives and is
// not resized, which holds here because each selection is used up inside the parse method that
// made it.
template <class Predicate>
Selection Select(const Rows& rows, Predicate keep) {
    Selection out;
    for (const auto& row : rows) {
        if (keep(row)) out.push_back(&row);
    }
    return out;
}

// The first row in sheet order wins; a later row for the same platform is ignored, even when the
// first one has an empty cell.
const GameKeysData* FirstOf(const Selection& rows, GameKeysPlatform platform) {
    for (const auto* row : rows) {
        if (row->Platform == platform) return row;
    }
    return nullptr;
}

// The sheet's value for one platform, or nothing when the sheet has none (no
// row, or an empty cell): a missing key must not wipe the one the asset holds.
std::optional<std::string> SheetValue(const Selection& rows, GameKeysPlatform platform, bool trim) {
    const auto* row = FirstOf(rows, platform);
    if (row == nullptr) return std::nullopt;
    std::string value = trim ? std::string(config_text::TrimWhiteSpace(row->Value)) : row->Value;
    // Tested on a trimmed copy even when `trim` is false, so a cell of blanks counts as empty
    // while a real value keeps its surrounding blanks.
    if (config_text::TrimWhiteSpace(value).empty()) return std::nullopt;
    return value;
}

// The two platforms are filled independently: a sheet with just an iOS row replaces the iOS value
// and leaves the Android one as it was.
void FillPair(const Selection& rows, VorelPlatformSpecificString& pair, bool trim) {
    if (auto iOS = SheetValue(rows, GameKeysPlatform::IPhonePlayer, trim)) {
        pair.SetValue(std::move(*iOS), engine::RuntimePlatform::IPhonePlayer);
    }
    if (auto android = SheetValue(rows, GameKeysPlatform::Android, trim)) {
        pair.SetValue(std::move(*android), engine::RuntimePlatform::Android);
    }
}

// Rows of the attribution provider whose Data starts with `prefix`, one event id
// per distinct Data, in the order each Data first appears.
std::vector<VorelPlatformSpecificString> EventIds(const Rows& rows, std::string_view prefix) {
    // A vector searched linearly, not a map, because the position of each group decides which old
    // index ReplaceEvents hands to it.
    std::vector<std::pair<std::string, Selection>> groups;
    for (const auto& row : rows) {
        if (!Contains(row.Type, VorelFrameworkSettings::kAttributionName) || !row.Data.starts_with(prefix)) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row.Data; });
        if (it == groups.end()) it = groups.insert(groups.end(), {row.Data, {}});
        it->second.push_back(&row);
    }
    std::vector<VorelPlatformSpecificString> ids;
    for (const auto& [data, group] : groups) {
        const auto* iOS = FirstOf(group, GameKeysPlatform::IPhonePlayer);
        const auto* android = FirstOf(group, GameKeysPlatform::Android);
        ids.emplace_back(iOS ? iOS->Value : std::string{}, android ? android->Value : std::string{});
    }
    return ids;
}

// The new list keeps the old events' indices position by position. A sheet
// without such rows leaves the list alone rather than emptying it.
template <class Event>
void ReplaceEvents(std::vector<Event>& events, int Event::*index, const Rows& rows, std::string_view prefix) {
    // The sheet carries ids but no day or level numbers, so those come from the old list. With old
    // indices 1, 3, 7 and four ids in the sheet, the new events get 1, 3, 7 and the default index
    // of a fresh Event; with two ids they get 1 and 3, and the third old event is dropped.
    // Reordering events in the sheet therefore pairs ids with other indices.
    auto ids = EventIds(rows, prefix);
    if (ids.empty()) return;
    std::vector<Event> fresh;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        Event event{};
        event.eventId = std::move(ids[i]);
        if (i < events.size()) event.*index = events[i].*index;
        fresh.push_back(std::move(event));
    }
    events = std::move(fresh);
}

}  // namespace

bool VorelFrameworkSettings::ParseFromCsv(std::string_view csv) {
    const auto parsed = VorelCsvParser::Parse(csv);
    for (const auto& problem : parsed.Problems) engine::Log::Error("[VorelFramework] Csv " + problem);
    // A failed parse is passed on as an empty sheet, so it ends in the same error line and false
    // result, and rows read before the failure are not applied. Problems without Failed are logged
    // and the rows still go through.
    if (parsed.Failed) return ApplyKeySheet({});
    return ApplyKeySheet(parsed.Rows);
}

bool VorelFrameworkSettings::ParseFromCsvFile(const std::filesystem::path& path) {
    const auto parsed = VorelCsvParser::ParseFile(path);
    for (const auto& problem : parsed.Problems) engine::Log::Error("[VorelFramework] Csv " + problem);
    if (parsed.Failed) return ApplyKeySheet({});
    return ApplyKeySheet(parsed.Rows);
}

// Checks for emptiness before any field is touched. True means that rows were processed, not that
// one of them matched a known key.
bool VorelFrameworkSettings::ApplyKeySheet(const std::vector<GameKeysData>& rows) {
    if (rows.empty()) {
        engine::Log::Error("[VorelFramework] Csv parse result is empty!");
        return false;
    }
    engine::Log::Info("[VorelFramework] Csv parse is successful!");
    ParseMediationKeys(rows);
    ParseAnalytics(rows);
    ParseAdNetworkIdentifier(rows);
    return true;
}

void VorelFrameworkSettings::ParseMediationKeys(const std::vector<GameKeysData>& rows) {
    for (const auto& row : rows) {
        // The SDK key is one value for both platforms, so the Platform column is not looked at.
        // The first matching row ends the search even when its cell is blank, and the current key
        // then stays.
        if (Contains(row.Type, kMediationCompanyName) && Contains(row.Data, "SDK Key")) {
            const auto key = config_text::TrimWhiteSpace(row.Value);
            if (!key.empty()) mediationSdkKey = std::string(key);
            break;
        }
    }
    // Each word is looked for inside Data, so a row whose Data holds two of these words would feed
    // both units.
    for (auto [word, unit] : {std::pair{"Banner", &mediationAdUnits.BannerAdUnit},
                              std::pair{"Interstitial", &mediationAdUnits.InterstitialAdUnit},
                              std::pair{"Rewarded", &mediationAdUnits.RewardedVideoAdUnit}}) {
        const auto selection = Select(rows, [&, w = std::string_view(word)](const GameKeysData& r) {
            return Contains(r.Type, kMediationProductName) && Contains(r.Data, w);
        });
        FillPair(selection, *unit, /*trim=*/true);
    }
}

void VorelFrameworkSettings::ParseAnalytics(const std::vector<GameKeysData>& rows) {
    for (auto [word, key] : {std::pair{"Game Key", &ProgressionAnalyticsKeys.GameKey},
                             std::pair{"Secret Key", &ProgressionAnalyticsKeys.SecretKey}}) {
        const auto selection = Select(rows, [&, w = std::string_view(word)](const GameKeysData& r) {
            return Contains(r.Type, kProgressionAnalyticsName) && Contains(r.Data, w);
        });
        FillPair(selection, *key, /*trim=*/true);
    }
    // The prefix of Data decides the list: rows "appopen_x" for iOS and for Android become one day
    // event with two ids, while "vorelevent_" rows become level events. The member pointer tells
    // the shared template which index field to carry over.
    ReplaceEvents(ReachDayEvents, &ReachDayEvent::dayIndex, rows, "appopen_");
    ReplaceEvents(ReachLevelEvents, &ReachLevelEvent::levelIndex, rows, "vorelevent_");
}

void VorelFrameworkSettings::ParseAdNetworkIdentifier(const std::vector<GameKeysData>& rows) {
    // Data is not checked here: the first row of this provider for each platform supplies the
    // identifier, stored untrimmed.
    const auto selection = Select(rows, [](const GameKeysData& r) { return Contains(r.Type, kAdNetworkName); });
    FillPair(selection, AdNetworkApplicationIdentifier, /*trim=*/false);
}

}  // namespace vorel
