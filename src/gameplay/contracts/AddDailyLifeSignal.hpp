#pragma once

namespace vorel {

// Fired on the main scene's bus after a daily life was given back.
struct AddDailyLifeSignal {};

}  // namespace vorel
