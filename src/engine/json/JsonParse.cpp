/*
 * One pass over the characters tracks depth and string state, stopping at the first bracket past
 * the limit.
 */
#include "engine/json/JsonParse.hpp"

namespace engine::json {

bool NestsDeeperThan(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above zero: a stray closer would wrap the unsigned depth, and later
            // openers would be undercounted.
            --depth;
        }
    }
    return false;
}

}  // namespace engine::json
