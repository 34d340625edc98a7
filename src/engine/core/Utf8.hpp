#pragma once
// Utf8: strict conversion between UTF-8 text and code points, for what a
// person types. Decoding drops overlong forms, surrogates, values past
// U+10FFFF and stray bytes (with the bytes they take), so nothing malformed
// reaches a text that is edited by code point.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// The length of the UTF-8 sequence that starts at text[i] (its code point in code), or 0 when the bytes there
// are not one: overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& code);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view codePoints);
// C0 and C1 control codes: never part of a single line of typed text.
constexpr bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

}  // namespace engine::utf8
