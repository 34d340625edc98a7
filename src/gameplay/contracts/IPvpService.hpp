#pragma once
// IPvpService: what the game reads of the running PvP match.

namespace vorel {

class IPvpService {
public:
    virtual ~IPvpService() = default;
    // Seconds on the running match's timer; 0 without a match.
    virtual float GetPassedTime() const = 0;
};

}  // namespace vorel
