#pragma once
// ExperienceSaveData: the player's stored experience (the settings record of the
// thresholds is GameDataSO's ExperienceData).

#include "engine/json/Json.hpp"

namespace vorel {

struct ExperienceSaveData {
    int Level = 0;     // levels completed
    int Progress = 0;  // points toward the next level
};
ENGINE_JSON_RECORD(ExperienceSaveData, Level, Progress)

}  // namespace vorel
