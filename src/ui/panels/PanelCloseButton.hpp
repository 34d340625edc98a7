#pragma once
// WireCloseButtons: connects a panel to the close buttons (ui/buttons PanelCloseButton)
// inside it.

#include <vector>

#include "engine/app/HookHandle.hpp"

namespace vorel {

class BasePanel;

// Wires every close button on the panel's object and its active descendants: a click
// while the panel is IsVisible starts its disappearance; other clicks are ignored.
// Buttons under objects inactive at this moment stay unwired.
std::vector<engine::HookHandle> WireCloseButtons(BasePanel& panel);

}  // namespace vorel
