#include "gameplay/data/SettingsData.hpp"

#include <algorithm>

namespace vorel {

int ExperienceData::GetRequiredExperience(int levelIndex) const {
    // An empty table has no entry to clamp to; zero rather than reading past it.
    if (ExperienceRequiredForLevels.empty()) return 0;
    const int last = static_cast<int>(ExperienceRequiredForLevels.size()) - 1;
    return ExperienceRequiredForLevels[static_cast<std::size_t>(std::clamp(levelIndex, 0, last))];
}

}  // namespace vorel
