#pragma once
// StandInRatingService: the rating prompt until the rating issue: there is no prompt on this
// platform, so nothing is ever shown; every chance is counted and answered false.

#include "core/engagementcontracts/RatingService.hpp"

namespace vorel {

class StandInRatingService final : public RatingService {
public:
    void Initialize() override { initialized_ = true; }
    void ForceShow() override { ++forcedShows_; }
    bool OnReadyToShowRating(bool /*isPlayerHappy*/) override {
        ++chances_;
        return false;
    }

    bool IsInitialized() const { return initialized_; }
    int Chances() const { return chances_; }
    int ForcedShows() const { return forcedShows_; }

private:
    bool initialized_ = false;
    int chances_ = 0;
    int forcedShows_ = 0;
};

}  // namespace vorel
