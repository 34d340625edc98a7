#pragma once
// BaseLevelPanel: the base of a level's own panels: a text bubble that sizes itself to its text,
// appear positions taken in turn or at random, and a fade in and out (BaseTextPanel).

#include <string>

#include "engine/di/Factory.hpp"
#include "ui/tutorials/BaseTextPanel.hpp"

namespace vorel {

class BaseLevelPanel : public BaseTextPanel {
public:
    // Makes a panel from the named template through the container (injected before its one-time
    // set-up), as a root of the active scene; the caller places it.
    using Factory = engine::di::Factory<BaseLevelPanel, std::string>;
};

}  // namespace vorel
