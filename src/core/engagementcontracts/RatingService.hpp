#pragma once
// RatingService: the rating prompt and its rules (enable flag, minimum games, first threshold,
// postpone cooldown).

namespace vorel {

class RatingService {
public:
    virtual ~RatingService() = default;
    // Reads the rating settings and configures the prompt when enabled.
    virtual void Initialize() = 0;
    virtual void ForceShow() = 0;
    // Counts a chance to prompt; shows the prompt when its rules allow and the player is happy.
    // Whether it was shown.
    virtual bool OnReadyToShowRating(bool isPlayerHappy) = 0;
};

}  // namespace vorel
