/*
 * Empties SDL's event queue into a vector, in the order polled.
 */
#include "engine/render/EventPump.hpp"

namespace engine {

std::vector<SDL_Event> PollSdlEvents() {
    std::vector<SDL_Event> events;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) events.push_back(e);
    return events;
}

}  // namespace engine
