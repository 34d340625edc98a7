#pragma once
// LuckySpinRewardData: one reward of the lucky wheel, as authored.

#include <string>

namespace vorel {

struct LuckySpinRewardData {
    // Shown on the reward's slice.
    std::string rewardName;
};

}  // namespace vorel
