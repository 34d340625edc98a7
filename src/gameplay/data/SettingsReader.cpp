/*
 * Turns loosely typed JSON into typed record fields. ParseSettingsObject first makes sure the text
 * holds one JSON object, so a record is read only from a usable source. Each operator() overload
 * then looks its field up with Find, returns early when there is nothing to read, and converts the
 * value through the helpers above the class code. A value that does not convert is logged and
 * skipped, so one bad field does not stop the rest of the record.
 */
#include "gameplay/data/SettingsReader.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/json/JsonParse.hpp"

namespace vorel {

namespace {

// Lengths are compared first, which keeps b[i] in range. The casts matter because std::tolower is
// undefined for a negative char, as bytes above 127 can be.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The result is a view into the caller's characters, so it is valid only as long as they are. Text
// of blanks alone comes back empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// A number, or a text holding one in the invariant form (remote values arrive as texts).
bool ReadNumber(const nlohmann::json& v, double& out) {
    if (v.is_number()) {
        out = v.get<double>();
        return true;
    }
    if (v.is_string()) {
        const std::string_view text = Trim(v.get_ref<const std::string&>());
        if (text.empty()) return false;
        const char* end = text.data() + text.size();
        // The whole text must be consumed: "1.5" is read, while "1,5" stops at the comma and is
        // refused. In that case out already holds 1, so callers pass a local and ignore it on
        // false.
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        return ec == std::errc{} && ptr == end;
    }
    return false;
}

// 0.05 rather than 0.050000.
std::string Shortest(double value) {
    // Without a precision, to_chars writes the shortest digits that read back to the same double,
    // at most 24 characters, so 32 are enough.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

// Goes through double, so 3, 3.0 and " 3 " as text all give 3, while 2.5 and 3000000000 are
// refused. out is written only on success.
bool ReadInt(const nlohmann::json& v, int& out) {
    double d = 0;
    if (!ReadNumber(v, d)) return false;
    // A fraction or a value out of range does not fit, rather than being cut.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(d);
    return true;
}

}  // namespace

const nlohmann::json* SettingsReader::Find(std::string_view name, std::string_view alias) const {
    if (!object_.is_object()) return nullptr;
    const nlohmann::json* byAlias = nullptr;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        // The first name wins at once, but a match on the alias is only remembered until the loop
        // ends. An object holding both keys therefore gives the value under name, whichever comes
        // first.
        if (EqualsIgnoreCase(it.key(), name)) return &it.value();
        if (!byAlias && !alias.empty() && EqualsIgnoreCase(it.key(), alias)) byAlias = &it.value();
    }
    return byAlias;
}

void SettingsReader::Mismatch(std::string_view name) const {
    engine::Log::Warning(std::string(record_) + ": value of \"" + std::string(name) +
                         "\" does not fit its field; left at zero");
}

void SettingsReader::operator()(std::string_view name, bool& out, std::string_view alias) {
    const nlohmann::json* v = Find(name, alias);
    if (!v || v->is_null()) return;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return;
    }
    if (v->is_string()) {
        const std::string_view text = Trim(v->get_ref<const std::string&>());
        if (EqualsIgnoreCase(text, "true")) {
            out = true;
            return;
        }
        if (EqualsIgnoreCase(text, "false")) {
            out = false;
            return;
        }
    }
    // Integers count as true unless 0. A fraction such as 1.0, or a text such as "1", reaches the
    // mismatch below.
    if (v->is_number_integer()) {
        out = v->get<std::int64_t>() != 0;
        return;
    }
    Mismatch(name);
}

void SettingsReader::operator()(std::string_view name, int& out, std::string_view alias) {
    const nlohmann::json* v = Find(name, alias);
    if (!v || v->is_null()) return;
    if (!ReadInt(*v, out)) Mismatch(name);
}

void SettingsReader::operator()(std::string_view name, float& out, std::string_view alias) {
    const nlohmann::json* v = Find(name, alias);
    if (!v || v->is_null()) return;
    double d = 0;
    if (ReadNumber(*v, d)) {
        out = static_cast<float>(d);
    } else {
        Mismatch(name);
    }
}

void SettingsReader::operator()(std::string_view name, float& out, std::string_view alias, const SettingRange& range) {
    const nlohmann::json* v = Find(name, alias);
    // Returns before the range is looked at, so a missing or null value keeps what the record was
    // constructed with, not range.Default.
    if (!v || v->is_null()) return;
    double d = 0;
    // Written so that NaN fails it too.
    if (ReadNumber(*v, d) && d >= range.Min && d <= range.Max) {
        out = static_cast<float>(d);
        return;
    }
    out = static_cast<float>(range.Default);
    engine::Log::Warning(std::string(record_) + ": value of \"" + std::string(name) + "\" is no number from " +
                         Shortest(range.Min) + " to " + Shortest(range.Max) + "; the built-in " +
                         Shortest(range.Default) + " is kept");
}

void SettingsReader::operator()(std::string_view name, std::vector<int>& out, std::string_view alias) {
    const nlohmann::json* v = Find(name, alias);
    if (!v || v->is_null()) return;
    if (!v->is_array()) {
        Mismatch(name);
        return;
    }
    std::vector<int> items;
    for (const auto& item : *v) {
        int value = 0;
        if (!ReadInt(item, value)) Mismatch(name);
        // A misfit still adds its 0, so later items keep their positions: [1, "x", 3] becomes 1,
        // 0, 3 with one warning.
        items.push_back(value);
    }
    out = std::move(items);
}

// The position in names becomes the enum value, so names must be listed in value order from 0. A
// text matching no name is then tried as a number.
bool SettingsReader::ReadEnum(const nlohmann::json& v, const std::string_view* names, std::size_t count, int& out) {
    if (v.is_string()) {
        const std::string_view text = Trim(v.get_ref<const std::string&>());
        for (std::size_t i = 0; i < count; ++i) {
            if (EqualsIgnoreCase(text, names[i])) {
                out = static_cast<int>(i);
                return true;
            }
        }
    }
    // A number (or a text of one); like the stored form, any number is taken.
    return ReadInt(v, out);
}

bool ParseSettingsObject(std::string_view text, std::string_view recordName, nlohmann::json& out) {
    if (Trim(text).empty()) {
        engine::Log::Warning(std::string(recordName) + ": settings text is empty; the previous values stay");
        return false;
    }
    std::string problem;
    auto parsed = engine::json::Parse<nlohmann::json>(text, &problem);
    if (parsed.is_discarded() || !parsed.is_object()) {
        // The parser gives no message for valid JSON of another kind, such as [1, 2], so the
        // reason is filled in here.
        if (problem.empty()) problem = "it is not an object";
        engine::Log::Error(std::string(recordName) + ": settings text is not a JSON object (" + problem +
                           "); the previous values stay");
        return false;
    }
    out = std::move(parsed);
    return true;
}

}  // namespace vorel
