#pragma once
// HalvexLiveOpsCalendar: the live-ops calendars, kept in the preferences cache between runs.

#include <map>
#include <optional>
#include <string>

#include "core/backendcontracts/HalvexRecords.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class HalvexLiveOpsCalendar {
public:
    virtual ~HalvexLiveOpsCalendar() = default;
    // Fetches the calendar with its own time-out and logs the result.
    virtual engine::Task<> Init() = 0;
    // None fetches every calendar of the client.
    virtual engine::Task<bool> FetchCalendar(std::optional<std::string> calendarId,
                                             engine::CancellationToken token) = 0;
    virtual const std::map<std::string, CalendarData>& Calendars() const = 0;
    virtual bool TryGetCalendarById(const std::string& calendarId, CalendarData& calendar) const = 0;
};

}  // namespace vorel
