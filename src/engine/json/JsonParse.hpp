#pragma once
// Parsing JSON text that comes from outside (settings, stores, HTTP bodies).
// Such text may nest arrays and objects as deep as it likes, and although the
// parser itself does not recurse, much of what handles a parsed value does
// (dump, copy, comparison, readers of nested records): 100,000 nested arrays
// would overflow the stack there. So text nested deeper than kMaxDepth is
// refused before it is parsed, as text that is not JSON is.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine::json {

// Far deeper than any record of the game nests (a few levels), shallow enough
// that recursing once per level costs little stack.
inline constexpr std::size_t kMaxDepth = 128;

// Whether `text` opens more than `limit` arrays and objects inside each other
// somewhere (brackets inside strings do not count). Linear, no recursion;
// meant for text that is then parsed, which judges whatever else is wrong.
bool NestsDeeperThan(std::string_view text, std::size_t limit);

// The JSON value of `text`, or a discarded value (is_discarded()) when it is
// not JSON or nests deeper than kMaxDepth; `error`, when given, then says
// which. Never throws. For either JSON type (ordered or not).
template <class Json = nlohmann::ordered_json>
Json Parse(std::string_view text, std::string* error = nullptr) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        if (error) *error = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return Json(Json::value_t::discarded);
    }
    Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded() && error) *error = "it is not JSON";
    return value;
}

}  // namespace engine::json
