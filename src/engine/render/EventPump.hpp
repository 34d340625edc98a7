#pragma once
// The SDL event queue drained once per frame; the app layer turns these into
// quit, focus, pause and finger events.

#include <SDL2/SDL_events.h>

#include <vector>

namespace engine {

// Every SDL event waiting now, oldest first (none when video is not up).
std::vector<SDL_Event> PollSdlEvents();

}  // namespace engine
