#pragma once
// DailyRewardService: whether today's reward is claimed. The reward table and
// the day's schedule come with the daily reward feature.

#include <string>

namespace vorel {

class IUserPrefs;

class DailyRewardService final {
public:
    explicit DailyRewardService(IUserPrefs& saveService);

    // The reward of the current index is not claimed yet.
    bool IsAvailableClaim() const;
    // Marks the current reward claimed; grants nothing itself.
    void Claim();

private:
    std::string ClaimedKey() const;

    IUserPrefs& saveService_;
};

}  // namespace vorel
