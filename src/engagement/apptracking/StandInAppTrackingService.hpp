#pragma once
// StandInAppTrackingService: the tracking-consent service on a platform with no tracking prompt.

#include "core/engagementcontracts/IAppTrackingService.hpp"

namespace vorel {

class StandInAppTrackingService final : public IAppTrackingService {};

}  // namespace vorel
