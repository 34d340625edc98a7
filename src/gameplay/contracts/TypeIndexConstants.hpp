#pragma once
// TypeIndexConstants: the special piece type indices; ordinary pieces use 0
// upward, their place in the theme's ordered list.

namespace vorel {

struct TypeIndexConstants {
    static constexpr int Rainbow = -1000;
    static constexpr int Lock = -999;
    static constexpr int Crate = -998;
    static constexpr int Seesaw = -997;
    static constexpr int Clock = -996;
};

}  // namespace vorel
