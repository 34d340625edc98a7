#include "ui/buttons/ButtonAnalytics.hpp"

#include <utility>

namespace vorel {

namespace {
ButtonAnalytics::Tracker& CurrentTracker() {
    static ButtonAnalytics::Tracker tracker;
    return tracker;
}
}  // namespace

void ButtonAnalytics::SetTracker(Tracker tracker) {
    CurrentTracker() = std::move(tracker);
}

void ButtonAnalytics::TrackClick(std::string_view placement) {
    const Tracker& tracker = CurrentTracker();
    if (!tracker) return;
    tracker(std::string(kEventName), {{std::string(kPlacementParam), std::string(placement)}});
}

}  // namespace vorel
