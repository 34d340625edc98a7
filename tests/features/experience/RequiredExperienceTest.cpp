// The experience thresholds: an index outside the table takes its nearest end.

#include <gtest/gtest.h>

#include "gameplay/data/SettingsData.hpp"

namespace vorel {
namespace {

TEST(RequiredExperience, IndexIsClampedIntoTheTable) {
    ExperienceData data;
    data.ExperienceRequiredForLevels = {100, 150, 225};
    struct Case {
        int level;
        int required;
    };
    for (const Case c : {Case{-5, 100}, Case{0, 100}, Case{1, 150}, Case{2, 225}, Case{3, 225}, Case{40, 225}}) {
        EXPECT_EQ(data.GetRequiredExperience(c.level), c.required) << c.level;
    }
}

}  // namespace
}  // namespace vorel
