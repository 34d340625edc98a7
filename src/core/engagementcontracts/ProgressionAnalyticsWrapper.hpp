#pragma once
// ProgressionAnalyticsWrapper: the progression analytics SDK's keys, written before anything
// else starts. The caller passes the running platform's pair; the wrapper trims them. They are
// credentials: never logged.

#include <string_view>

namespace vorel {

class ProgressionAnalyticsWrapper {
public:
    virtual ~ProgressionAnalyticsWrapper() = default;
    virtual void PrepareProgressionAnalytics(std::string_view gameKey, std::string_view secretKey,
                                             std::string_view buildNumber) = 0;
};

}  // namespace vorel
