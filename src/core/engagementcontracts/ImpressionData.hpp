#pragma once
// ImpressionData: one paid ad impression, passed on unchanged from the ad network to the game.

#include <map>
#include <string>

namespace vorel {

struct ImpressionData {
    std::string AdType;  // "Interstitial", "Rewarded", "Banner"
    double Revenue = 0;  // US dollars
    std::string NetworkName;
    std::string Placement;
    std::map<std::string, std::string> ExtraValues;
    std::string MediationType;
};

}  // namespace vorel
