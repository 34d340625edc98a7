#pragma once
// The values analytics events and user properties carry: whole numbers and texts, in the order
// they were added (the engine recorder's own form, so an event reaches it unchanged).

#include <cstdint>
#include <string>
#include <variant>

#include "engine/sdk/AnalyticsRecorder.hpp"

namespace vorel {

// One value of an event parameter or a user property.
using AnalyticsValue = std::variant<std::int64_t, std::string>;
// An event's parameters by name, in the order they were given.
using AnalyticsParameters = engine::AnalyticsParameters;

// The value as text ("12", "hello"): what the log lines and the empty-value check read.
inline std::string AnalyticsValueText(const AnalyticsValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

}  // namespace vorel
