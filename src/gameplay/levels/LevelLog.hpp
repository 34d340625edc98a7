#pragma once
// The handlers' log lines: "{type} {step}: {id}" (and " - isFail: True|False" for a completion),
// in a rich-text colour of the flat palette, to the engine's log.

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Math.hpp"

namespace vorel::levellog {

// The class name without its namespace ("PrefabLevelHandler").
std::string ShortTypeName(const std::type_info& type);
void Line(const std::type_info& type, std::string_view step, std::string_view id, std::optional<bool> isFail,
          engine::Color colour);

}  // namespace vorel::levellog
