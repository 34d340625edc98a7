#pragma once
// Utf8: strict conversion between UTF-8 text and code points, for what a
// person types. Decoding drops overlong forms, surrogates, values past
// U+10FFFF and stray bytes (with the bytes they take), so nothing malformed
// reaches a text that is edited by code point.

#include <string>
#include <string_view>

namespace engine::utf8 {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
// C0 and C1 control codes: never part of a single line of typed text.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace engine::utf8
