#pragma once
// HalvexPrivacyService: the backend's terms of service, shown until accepted.

#include "engine/task/Task.hpp"

namespace vorel {

class HalvexPrivacyService {
public:
    virtual ~HalvexPrivacyService() = default;
    // At once without a ready session; otherwise once the terms are accepted (an error completes it too).
    virtual engine::Task<> Init() = 0;
};

}  // namespace vorel
