#pragma once
// LuckySpinService: the main scene's holder of the lucky wheel. It keeps no state: the wheel is
// read from its settings in VorelSettings, and the popup spins it.

#include "core/luckyspin/LuckySpinSetting.hpp"

namespace vorel {

class LuckySpinService final {
public:
    struct Settings {
        LuckySpinSetting spinSetting;
    };
};

}  // namespace vorel
