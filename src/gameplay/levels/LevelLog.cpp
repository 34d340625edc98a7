/*
 * Puts together the one-line messages for the steps of a level and writes them, coloured as rich
 * text, to the engine's log.
 */
#include "gameplay/levels/LevelLog.hpp"

#include "core/helpers/StringExtensions.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/TypeName.hpp"

namespace vorel::levellog {

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = engine::di::DemangledName(type);
    // The search for "::" starts at the first '<', so a namespace inside a template argument is
    // not taken for the class's own: "vorel::A<vorel::B>" gives "A<vorel::B>".
    const std::size_t end = full.find('<');
    const std::size_t colon = full.rfind("::", end);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void Line(const std::type_info& type, std::string_view step, std::string_view id, std::optional<bool> isFail,
          engine::Color colour) {
    std::string line = ShortTypeName(type) + " " + std::string(step) + ": " + std::string(id);
    if (isFail) line += std::string(" - isFail: ") + (*isFail ? "True" : "False");
    engine::Log::Info(StringExtensions::ToColor(line, colour));
}

}  // namespace vorel::levellog
