#pragma once
// CrashReportWrapper: the crash reporter's keys.

#include <string_view>

namespace vorel {

class CrashReportWrapper {
public:
    virtual ~CrashReportWrapper() = default;
    // Sets up the reporter's keys when it is up and consent is given; otherwise nothing.
    virtual void InitKeys(bool consent) = 0;
    // One custom key, once the reporter is up; otherwise nothing.
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

}  // namespace vorel
