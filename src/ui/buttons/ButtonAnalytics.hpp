#pragma once
// ButtonAnalytics: where buttons send their "button_clicked" event. The
// framework facade installs the tracker when it comes up; until then the
// events go nowhere.

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vorel {

// The seam between buttons and the framework's analytics.
class ButtonAnalytics {
public:
    using Tracker = std::function<void(const std::string& eventName, const std::map<std::string, std::string>& params)>;

    static constexpr std::string_view kEventName = "button_clicked";
    static constexpr std::string_view kPlacementParam = "button_id";

    // An empty tracker removes the current one.
    static void SetTracker(Tracker tracker);
    // Sends "button_clicked" with "button_id" = placement through the tracker, if any.
    static void TrackClick(std::string_view placement);
};

}  // namespace vorel
