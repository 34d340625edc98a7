#pragma once
// ButtonAnalytics: buttons send their "button_clicked" event through the framework facade, like
// every other analytics event (nothing is sent before the framework handler exists).

#include <string_view>

namespace vorel {

class ButtonAnalytics {
public:
    static constexpr std::string_view kEventName = "button_clicked";
    static constexpr std::string_view kPlacementParam = "button_id";

    // Sends "button_clicked" with "button_id" = placement.
    static void TrackClick(std::string_view placement);
};

}  // namespace vorel
