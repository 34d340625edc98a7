#pragma once
// DeepLinkUrl: a strict parse of an absolute address that came from outside
// the app. It accepts only what a link the app should act on can look like
// and hands back the normalised form; anything else gives nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vorel {

struct DeepLinkUrl {
    // Longer addresses are refused: a link is a short command, not a payload.
    static constexpr std::size_t kMaxLength = 4096;

    std::string Scheme;  // lower case
    bool HasAuthority = false;
    std::string Host;   // lower case; empty when there is no authority
    std::string Port;   // digits, empty when absent or the scheme's default
    std::string Path;   // escaped
    std::string Query;  // escaped, without the "?"; empty when absent
    bool HasQuery = false;
    std::string Fragment;  // escaped, without the "#"
    bool HasFragment = false;

    // Fails on: no scheme (a relative address), a scheme or host outside their
    // grammar, a port that is no number up to 65535, user credentials before the
    // host (they would be logged and tracked in clear), control characters
    // anywhere, or more than kMaxLength bytes. Spaces, non-ASCII bytes and the
    // characters an address may not hold unescaped are percent-escaped.
    static std::optional<DeepLinkUrl> Parse(std::string_view url);

    // The normalised absolute form: scheme and host in lower case, a default
    // port dropped, "/" as the path of a web address without one.
    std::string AbsoluteUri() const;
};

// Percent escapes decoded; a malformed escape stays as written, and when the
// decoded bytes are no valid UTF-8 the whole text stays escaped. "+" stays "+".
std::string UnescapeDataString(std::string_view text);

}  // namespace vorel
