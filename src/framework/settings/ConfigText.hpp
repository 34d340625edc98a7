#pragma once
// ConfigText: how remote texts read as numbers and booleans, always in the
// invariant culture (a '.' decimal point whatever the device's language).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorel::config_text {

std::string_view TrimWhiteSpace(std::string_view text);

// Whole text, optional sign, surrounding white space allowed; no decimal point.
std::optional<std::int32_t> ParseInt32(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
// Finite values only: a remote NaN or infinity would poison every timing that reads it.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
// "1", "true", "t", "yes", "y", "on" and "0", "false", "f", "no", "n", "off", ""
// in any letter case; nothing else, and no surrounding white space.
std::optional<bool> ParseBool(std::string_view text);

// A remote value as text: with ',' read as the decimal point, so "1,5" is 1.5.
std::string CommaAsPoint(std::string_view text);

// Shortest text that reads back to the same value ("10" for 10.0, "1.5").
std::string FormatFloat(float value);
std::string FormatDouble(double value);

}  // namespace vorel::config_text
