/*
 * Converts between a list of levels and a JSON text that holds the set's id and the ids of its
 * levels. Serialising writes the ids from the list; deserialising only picks and orders levels
 * already in the list, because the text carries no level data. A dictionary from id to level is
 * built from the list on demand, and the methods here that change the list drop it, so that it is
 * not read with old entries.
 */
#include "gameplay/levels/LevelSet.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.hpp"
#include "engine/json/JsonParse.hpp"

namespace vorel {

void LevelSet::ClearLevels() {
    levels_.clear();
    levelDictionary_.value.reset();
}

void LevelSet::AddLevel(std::shared_ptr<LevelBase> level) {
    levels_.push_back(std::move(level));
    levelDictionary_.value.reset();
}

const LevelSet::Dictionary* LevelSet::LevelDictionary() {
    if (levels_.empty()) return nullptr;
    // An empty dictionary is built again on each call, so levels given an id since the last call
    // are found. The returned pointer is good only until the list changes or the dictionary is
    // rebuilt.
    if (!levelDictionary_.value || levelDictionary_.value->empty()) GenerateDictionary();
    return &*levelDictionary_.value;
}

void LevelSet::GenerateDictionary() {
    Dictionary dictionary;
    for (const auto& level : levels_) {
        if (level && !level->ID().empty()) dictionary.emplace(level->ID(), level);  // the first keeps its id
    }
    levelDictionary_.value = std::move(dictionary);
}

std::string LevelSet::SerializeLevelSet() {
    if (levels_.empty()) {
        engine::Log::Warning(kNoLevelsToSerialize);
        return {};
    }
    // Serialising also rewrites the list itself: entries a, b, null, a become a, b. Levels without
    // an id count as sharing one, so only the first of them stays.
    Levels kept;
    for (const auto& level : levels_) {
        if (!level) {
            engine::Log::Error(kNullElements);
            continue;
        }
        const bool repeated =
            std::any_of(kept.begin(), kept.end(), [&](const auto& k) { return k->ID() == level->ID(); });
        if (repeated) {
            engine::Log::Error(std::string(kDuplicateId) + level->ID() + kWillRemoveDuplicates);
            continue;
        }
        kept.push_back(level);
    }
    levels_ = std::move(kept);
    levelDictionary_.value.reset();

    // The ordered type keeps the order of insertion, so the text reads
    // {"id":"s","levels":[{"id":"a"}]}.
    nlohmann::ordered_json json;
    json["id"] = id;
    json["levels"] = nlohmann::ordered_json::array();
    for (const auto& level : levels_) json["levels"].push_back({{"id", level->ID()}});
    levelSetJson = json.dump();
    engine::Log::Info(kSerialized);
    return levelSetJson;
}

void LevelSet::DeserializeLevelSet() {
    // Each early return from here on leaves the list as it was; it is replaced only when at least
    // one id has matched.
    if (levelSetJson.empty()) {
        engine::Log::Error(kJsonEmpty);
        return;
    }
    const Dictionary* dictionary = nullptr;
    if (!levels_.empty()) {
        // Built afresh even if one exists, so the match uses the ids the levels have now.
        GenerateDictionary();
        dictionary = &*levelDictionary_.value;
    }
    if (!dictionary || dictionary->empty()) {
        engine::Log::Warning(kDictionaryEmpty);
        return;
    }
    std::string error;
    const std::optional<LevelSetDTO> dto = ParseLevelSetDTO(levelSetJson, error);
    if (!dto) {
        engine::Log::Error(error);
        engine::Log::Error(kNotALevelSet);
        return;
    }
    if (dto->levels.empty()) {
        engine::Log::Error(kDeserializedEmpty);
        return;
    }
    Levels picked = PickLevels(dto->levels, *dictionary);
    if (picked.empty()) {
        engine::Log::Warning(kNoMatchingIds);
        return;
    }
    // The text decides both choice and order: levels a, b, c with the ids c, a become c, a. Since
    // b has left the list, a later text cannot pick it again.
    levels_ = std::move(picked);
    levelDictionary_.value.reset();
    engine::Log::Info(kDeserialized);
}

std::string LevelSet::GetJson(bool serializeIfEmpty) {
    // A stored text is returned as it is, even if levels were added after it was written.
    if (levelSetJson.empty() && serializeIfEmpty) return SerializeLevelSet();
    return levelSetJson;
}

// Absent and null fields are read as empty, but a value of the wrong type, such as a number for an
// id, rejects the whole text and leaves the reason in error.
std::optional<LevelSet::LevelSetDTO> LevelSet::ParseLevelSetDTO(std::string_view json, std::string& error) {
    const nlohmann::ordered_json parsed = engine::json::Parse(json, &error);
    if (parsed.is_discarded()) return std::nullopt;
    // null reads as a missing field, as the level-set readers of the authoring tools take it.
    const auto text = [&error](const nlohmann::ordered_json& value, const char* what) -> std::optional<std::string> {
        if (value.is_null()) return std::string();
        if (value.is_string()) return value.get<std::string>();
        error = std::string(what) + " is not a string";
        return std::nullopt;
    };
    if (parsed.is_null()) return LevelSetDTO{};
    if (!parsed.is_object()) {
        error = "the level set is not an object";
        return std::nullopt;
    }
    LevelSetDTO dto;
    if (auto it = parsed.find("id"); it != parsed.end()) {
        std::optional<std::string> setId = text(*it, "the set's id");
        if (!setId) return std::nullopt;
        dto.id = std::move(*setId);
    }
    const auto levels = parsed.find("levels");
    if (levels == parsed.end() || levels->is_null()) return dto;
    if (!levels->is_array()) {
        error = "levels is not an array";
        return std::nullopt;
    }
    for (const auto& level : *levels) {
        if (level.is_null()) {
            // Kept as an empty id, which PickLevels skips; a text whose only level is null
            // therefore ends in the warning about matching ids, not in the error for an empty
            // list.
            dto.levels.emplace_back();
            continue;
        }
        if (!level.is_object()) {
            error = "a level is not an object";
            return std::nullopt;
        }
        std::string levelId;
        if (auto it = level.find("id"); it != level.end()) {
            std::optional<std::string> value = text(*it, "a level's id");
            if (!value) return std::nullopt;
            levelId = std::move(*value);
        }
        dto.levels.push_back(std::move(levelId));
    }
    return dto;
}

LevelSet::Levels LevelSet::PickLevels(const std::vector<std::string>& ids, const Dictionary& source) {
    Levels picked;
    // Views into ids, which outlives the loop, so the strings are not copied.
    std::vector<std::string_view> added;
    for (const std::string& levelId : ids) {
        // Empty, repeated and unknown ids are passed over without a message: b, x, "", b, a
        // against a source of a and b gives b, a.
        if (levelId.empty() || std::find(added.begin(), added.end(), levelId) != added.end()) continue;
        const auto it = source.find(levelId);
        if (it == source.end() || !it->second) continue;
        picked.push_back(it->second);
        added.push_back(levelId);
    }
    return picked;
}

}  // namespace vorel
