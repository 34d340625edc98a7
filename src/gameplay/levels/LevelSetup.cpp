/*
 * Decides which level set is played, working from a JSON text and a pool of levels. Set generates
 * a set at the first read and keeps it, so the JSON and the pool have to be in place before then.
 * GenerateLevelSet checks its inputs, parses the ids, and refills a copy of the pool set with the
 * levels they name.
 */
#include "gameplay/levels/LevelSetup.hpp"

#include <stdexcept>

#include "engine/core/Log.hpp"
#include "framework/facade/VorelFramework.hpp"

namespace vorel {

bool LevelSetup::HasLevels(const std::shared_ptr<LevelSet>& set) {
    if (!set) return false;
    const LevelSet::Dictionary* dictionary = set->LevelDictionary();
    return dictionary && !dictionary->empty();
}

std::shared_ptr<LevelSet> LevelSetup::Set() {
    // Only a null result is tried again. A set generated with no matching level is not null, so it
    // is kept and passed over below.
    if (!generatedSet_) generatedSet_ = GenerateLevelSet(poolSet, levelSetupJson_);
    if (HasLevels(generatedSet_)) return generatedSet_;
    return HasLevels(fallbackSet) ? fallbackSet : poolSet;
}

std::shared_ptr<LevelSet> LevelSetup::GenerateLevelSet(const std::shared_ptr<LevelSet>& levelSetToUse,
                                                       const std::string& jsonToUse) {
    if (!levelSetToUse) {
        engine::Log::Warning(kSetMissing);
        return nullptr;
    }
    const LevelSet::Dictionary* pool = levelSetToUse->LevelDictionary();
    if (!pool || pool->empty()) {
        engine::Log::Warning(kDictionaryMissing);
        return nullptr;
    }
    if (jsonToUse.empty()) {
        engine::Log::Warning(kJsonMissing);
        return nullptr;
    }
    std::string error;
    const std::optional<LevelSet::LevelSetDTO> dto = LevelSet::ParseLevelSetDTO(jsonToUse, error);
    if (!dto) {
        engine::Log::Error(error);
        engine::Log::Error(kNotALevelSet);
        VorelFramework::TrackCrash(std::invalid_argument(std::string(kNotALevelSet) + " (" + error + ")"));
        return nullptr;
    }
    if (dto->levels.empty()) {
        engine::Log::Error(kDeserializedEmpty);
        return nullptr;
    }
    // The pool asset itself stays as it is.
    auto generated = std::make_shared<LevelSet>(*levelSetToUse);
    generated->SetID(dto->id);
    generated->ClearLevels();
    // The ids are looked up in the source set's dictionary, which clearing the copy leaves alone.
    // With a pool of a and b, the ids b, x, a give b then a, and a count of 2.
    for (auto& level : LevelSet::PickLevels(dto->levels, *pool)) generated->AddLevel(std::move(level));
    if (const LevelSet::Dictionary* made = generated->LevelDictionary(); made && !made->empty()) {
        engine::Log::Info("Level set generation from " + levelSetToUse->ID() +
                          " has succeed! Total level count: " + std::to_string(made->size()));
    } else {
        engine::Log::Warning(kNoMatchingIds);
    }
    return generated;
}

}  // namespace vorel
