#pragma once

namespace vorel {

// Fired when a Classic combo pays its bonus: the combo level and the points added.
struct ComboSignal {
    int ComboCount = 0;
    int EarnedScore = 0;
};

}  // namespace vorel
