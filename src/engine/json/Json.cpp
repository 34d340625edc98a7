#include "engine/json/Json.hpp"

#include <charconv>
#include <cmath>

namespace engine::json {
namespace {

// Non-finite values have no JSON number; these texts are what readers of the
// stored form expect.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";

bool WriteNonFinite(double value, Value& out) {
    if (std::isnan(value)) {
        out = std::string(kNaN);
    } else if (std::isinf(value)) {
        out = std::string(value > 0 ? kInfinity : kMinusInfinity);
    } else {
        return false;
    }
    return true;
}

bool ReadNonFinite(const Value& in, double& out) {
    if (!in.is_string()) return false;
    const auto& text = in.get_ref<const std::string&>();
    if (text == kNaN) {
        out = std::numeric_limits<double>::quiet_NaN();
    } else if (text == kInfinity) {
        out = std::numeric_limits<double>::infinity();
    } else if (text == kMinusInfinity) {
        out = -std::numeric_limits<double>::infinity();
    } else {
        return false;
    }
    return true;
}

}  // namespace

void WriteFloat(float value, Value& out) {
    if (WriteNonFinite(value, out)) return;
    // The shortest text of the float, read as a double, is the double whose
    // own shortest text is that same text; nlohmann then writes it as such
    // (and appends ".0" to a whole number).
    // from_chars, unlike strtod, ignores the C locale's decimal separator.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double wide = value;
    std::from_chars(buffer, written.ptr, wide);
    out = wide;
}

void WriteDouble(double value, Value& out) {
    if (WriteNonFinite(value, out)) return;
    out = value;
}

bool ReadDouble(const Value& in, double& out) {
    if (in.is_number()) {
        out = in.get<double>();
        return true;
    }
    return ReadNonFinite(in, out);
}

bool ReadFloat(const Value& in, float& out) {
    double wide = 0;
    if (!ReadDouble(in, wide)) return false;
    // Narrowing a finite double beyond the float range is undefined.
    if (std::isfinite(wide) && std::fabs(wide) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(wide);
    return true;
}

}  // namespace engine::json
