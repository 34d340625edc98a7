#pragma once
// LevelSetup: which level set is played. A JSON text (the remote setting) names levels of the pool
// set by id; the set generated from it is played when it holds any level, else the fallback set
// when that holds any, else the pool set itself. A generation that gave nothing is tried again,
// with its messages and crash report, at every read of Set.

#include <memory>
#include <string>

#include "gameplay/levels/LevelSet.hpp"

namespace vorel {

class DataService;

class LevelSetup {
public:
    static constexpr const char* kSetMissing = "Level set to use is null! Stopping...";
    static constexpr const char* kDictionaryMissing = "Level set to use dictionary is null or empty! Stopping...";
    static constexpr const char* kJsonMissing = "JSON to use is null or empty! Stopping...";
    static constexpr const char* kNotALevelSet =
        "Specified string is not a valid JSON string that defines a level set. Stopping...";
    static constexpr const char* kDeserializedEmpty = "Deserialized level set is null or empty! Stopping...";
    static constexpr const char* kNoMatchingIds =
        "There are no levels with IDs that matches the JSON definition! Stopping...";

    std::shared_ptr<LevelSet> poolSet;
    std::shared_ptr<LevelSet> fallbackSet;
    // An authoring field; the game does not read it.
    std::shared_ptr<LevelSet> targetSet;

    // The set to play (see above); null only without a pool set.
    std::shared_ptr<LevelSet> Set();
    // A copy of levelSetToUse holding the levels jsonToUse names, under the JSON's id (empty when
    // none matched); none when there is nothing to generate from or the JSON is not a level set,
    // which is also reported as a crash through the framework.
    static std::shared_ptr<LevelSet> GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                      const std::string& jsonToUse);
    void SetLevelSetupJson(std::string json) { levelSetupJson_ = std::move(json); }
    const std::string& LevelSetupJson() const { return levelSetupJson_; }
    void Construct(DataService& dataService) { dataService_ = &dataService; }

private:
    static bool HasLevels(const std::shared_ptr<LevelSet>& set);

    std::string levelSetupJson_;
    std::shared_ptr<LevelSet> generatedSet_;
    DataService* dataService_ = nullptr;  // injected like the other services of the asset; not read
};

}  // namespace vorel
