#pragma once
// IPvPScoreManager: the PvP score manager as the combos reach it: a score manager whose
// running score grows by the combo bonus.

#include "gameplay/contracts/IScoreManager.hpp"

namespace vorel {

class IPvPScoreManager : public IScoreManager {
public:
    // Adds to the running score.
    virtual void UpdateScore(int earnedScore) = 0;
};

}  // namespace vorel
