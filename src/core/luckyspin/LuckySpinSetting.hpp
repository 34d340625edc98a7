#pragma once
// LuckySpinSetting: the lucky wheel as authored: the template of one slice and the rewards in
// wheel order, the first at the top and the others following clockwise.

#include <string>
#include <vector>

#include "core/luckyspin/LuckySpinRewardData.hpp"

namespace vorel {

struct LuckySpinSetting {
    // The template name of a slice (a LuckySpinPiece).
    std::string piecePrefab;
    std::vector<LuckySpinRewardData> listData;

    const std::vector<LuckySpinRewardData>& ListData() const { return listData; }
};

}  // namespace vorel
