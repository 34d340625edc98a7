#pragma once
// LevelSet: an ordered list of levels with an id, and its JSON form
//   {"id": "<set id>", "levels": [{"id": "<level id>"}, ...]}
// which names levels by id. The id map (LevelDictionary) is built on demand from the list; when two
// levels share an id the first in the list wins. It follows every change made through AddLevel and
// ClearLevels, so it never names a level the list no longer holds.
//
// SerializeLevelSet writes the JSON form of the list (missing entries and repeated ids left out);
// DeserializeLevelSet picks the set's own levels by the ids its stored JSON lists. Both log what
// they find, as the authoring tools read it.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gameplay/levels/LevelBase.hpp"

namespace vorel {

class LevelSet {
public:
    using Levels = std::vector<std::shared_ptr<LevelBase>>;
    using Dictionary = std::map<std::string, std::shared_ptr<LevelBase>, std::less<>>;

    // The JSON form, read: the set's id and the listed level ids in order (a missing or null id as "").
    struct LevelSetDTO {
        std::string id;
        std::vector<std::string> levels;
    };

    static constexpr const char* kNoLevelsToSerialize = "There are no levels to serialize. Returning empty string!";
    static constexpr const char* kNullElements = "Levels list includes null elements. Will remove null values!";
    static constexpr const char* kDuplicateId = "There are more than one level with id:";
    static constexpr const char* kWillRemoveDuplicates = ". Will remove duplicates!";
    static constexpr const char* kSerialized = "Serialization succeeded!";
    static constexpr const char* kJsonEmpty = "Level set json is null or empty!";
    static constexpr const char* kDictionaryEmpty = "Level dictionary is null or empty!";
    static constexpr const char* kNotALevelSet =
        "Specified string is not a valid JSON string that defines a level set!";
    static constexpr const char* kDeserializedEmpty = "Deserialized level set is null or empty!";
    static constexpr const char* kDeserialized = "Deserialization succeeded!";
    static constexpr const char* kNoMatchingIds = "There are no levels with IDs that matches the JSON definition!";

    std::string id;
    std::string levelSetJson;
    // Authoring fields; the game does not read them.
    std::string saveName;
    std::string fileToLoad;
    std::string jsonFolder;
    std::vector<std::string> levelFolders;

    const std::string& ID() const { return id; }
    void SetID(std::string newId) { id = std::move(newId); }
    const Levels& GetLevels() const { return levels_; }
    void ClearLevels();
    void AddLevel(std::shared_ptr<LevelBase> level);

    // Null when the set has no levels.
    const Dictionary* LevelDictionary();
    void GenerateDictionary();

    std::string SerializeLevelSet();
    void DeserializeLevelSet();
    void SetJson(std::string json) { levelSetJson = std::move(json); }
    std::string GetJson(bool serializeIfEmpty);
    static bool IsListValid(const Levels* list) { return list && !list->empty(); }

    // The JSON form read from text; none when it is not JSON of that form (error says why).
    static std::optional<LevelSetDTO> ParseLevelSetDTO(std::string_view json, std::string& error);
    // The levels of source named by ids, in that order: an empty id, one already picked, one the
    // dictionary lacks or one naming a missing level is skipped.
    static Levels PickLevels(const std::vector<std::string>& ids, const Dictionary& source);

private:
    // A copy of the set holds the same levels and builds its id map afresh from them.
    struct DictionaryCache {
        std::optional<Dictionary> value;
        DictionaryCache() = default;
        DictionaryCache(const DictionaryCache&) {}
        DictionaryCache& operator=(const DictionaryCache&) {
            value.reset();
            return *this;
        }
    };

    Levels levels_;
    DictionaryCache levelDictionary_;
};

}  // namespace vorel
