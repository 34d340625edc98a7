#pragma once

namespace vorel {

// Fired when the player changes the name.
struct OnChangeName {};

// Fired when the cloud sign-in succeeds or fails.
struct SignedInSignal {
    bool Success = false;
};

}  // namespace vorel
