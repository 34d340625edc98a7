#pragma once
// IAppTrackingService: the tracking-consent service the framework handler keeps; AppTrackingResult:
// the platform's answer.

#include <cstdint>

namespace vorel {

enum class AppTrackingResult : std::int32_t { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

class IAppTrackingService {
public:
    virtual ~IAppTrackingService() = default;
};

}  // namespace vorel
