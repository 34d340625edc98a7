#pragma once
// PlatformDependencyHandler: keeps its object only on the platforms it is
// meant for; elsewhere the object is deactivated when it is made.

#include "engine/scene/Component.hpp"

namespace vorel {

class PlatformDependencyHandler final : public engine::Component {
public:
    PlatformDependencyHandler(bool isIOS, bool isAndroid) : isIOS_(isIOS), isAndroid_(isAndroid) {}

    // Whether an object so marked stays on the platform of this build.
    static bool Keeps(bool isIOS, bool isAndroid);

protected:
    void Awake() override;

private:
    bool isIOS_;
    bool isAndroid_;
};

}  // namespace vorel
