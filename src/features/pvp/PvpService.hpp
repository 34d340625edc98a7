#pragma once
// PvpService: the PvP match against the simulated opponent. The match itself
// comes with the PvP feature; without a running match no time has passed.

#include "gameplay/contracts/IPvpService.hpp"

namespace vorel {

class PvpService final : public IPvpService {
public:
    float GetPassedTime() const override { return passedTime_; }

private:
    float passedTime_ = 0.0f;
};

}  // namespace vorel
