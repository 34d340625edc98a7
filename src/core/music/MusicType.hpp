#pragma once
// MusicType: the track names a music component is authored with, grouped by where they play.

#include <string_view>

namespace vorel {

struct MusicType {
    struct Common {
        static constexpr std::string_view Menu = "Menu";
        static constexpr std::string_view GamePlay = "GamePlay";
    };
};

}  // namespace vorel
