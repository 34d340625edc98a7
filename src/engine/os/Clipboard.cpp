/*
 * Keeps a copy of the text set and, in system mode, passes it through SDL.
 */
#include "engine/os/Clipboard.hpp"

#include <SDL2/SDL.h>

#include "engine/core/Log.hpp"

namespace engine {

bool Clipboard::SetText(std::string_view text) {
    recorded_.assign(text);
    if (!system_) return true;
    // SDL needs a terminated string, which the recorded copy provides and a string_view may not.
    if (SDL_SetClipboardText(recorded_.c_str()) != 0) {
        Log::Warning(std::string("Clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

std::string Clipboard::Text() const {
    if (!system_) return recorded_;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace engine
