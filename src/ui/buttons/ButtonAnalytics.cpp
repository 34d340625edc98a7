/*
 * Copies the placement into an owned string and forwards the click to the framework facade.
 */
#include "ui/buttons/ButtonAnalytics.hpp"

#include <string>

#include "framework/facade/VorelFramework.hpp"

namespace vorel {

void ButtonAnalytics::TrackClick(std::string_view placement) {
    VorelFramework::TrackEvent(kEventName, {{std::string(kPlacementParam), std::string(placement)}});
}

}  // namespace vorel
