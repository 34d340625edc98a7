#pragma once
// HalvexAnalyticsService: the backend's own analytics on the session.

namespace vorel {

class HalvexAnalyticsService {
public:
    virtual ~HalvexAnalyticsService() = default;
    // Once: the analytics on the session, the stored profile fields and the settings' default
    // user properties with empty values.
    virtual void Init() = 0;
};

}  // namespace vorel
