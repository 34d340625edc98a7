#pragma once
// RectMask2D: clips the UI below it (drawing and hit testing) to its own
// rectangle's screen box. Masks nest: the clip is their intersection.

#include "engine/scene/Component.hpp"

namespace engine::ui {

// Clips children to this object's rectangle while enabled.
class RectMask2D final : public Component {};

}  // namespace engine::ui
