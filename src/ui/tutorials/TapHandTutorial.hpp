#pragma once
// TapHandTutorial: the hand taps (press, release) at one appear position after another, moving
// between them over delayBetweenLoops. With the defaults (PingPong, 0.3 s, 0.75 s) the first loop
// presses from 0 to 0.3 s and releases to 0.6 s; each later one moves for 0.75 s first. With three
// positions it shows at the second, then taps at the first, second, third, first, ...

#include "ui/tutorials/BaseHandTutorial.hpp"

namespace vorel {

class TapHandTutorial : public BaseHandTutorial {
public:
    void SetDefaults() override;
    void PlayHandAnimation(bool isFirst) override;
};

}  // namespace vorel
