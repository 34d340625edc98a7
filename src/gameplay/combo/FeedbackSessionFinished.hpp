#pragma once

namespace vorel {

// Fired (tolerant) when a combo panel has appeared: the combo level.
struct FeedbackSessionFinished {
    int Multiplier = 0;
};

}  // namespace vorel
