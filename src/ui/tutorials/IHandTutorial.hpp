#pragma once
// IHandTutorial: what marks a panel as a hand tutorial.

namespace vorel {

class IHandTutorial {
public:
    virtual ~IHandTutorial() = default;
};

}  // namespace vorel
