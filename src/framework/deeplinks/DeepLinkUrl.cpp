/*
 * Takes an address apart in a fixed order: length and control characters, the scheme, then
 * fragment and query from the end, then host and port, and what remains is the path. Parts are
 * normalised as they are stored, so AbsoluteUri only has to join them. UnescapeDataString undoes
 * the escaping for a single value and is meant for text already split out of the query. The
 * helpers above Parse work on ASCII by hand, so the grammar checks do not hang on the locale.
 */
#include "framework/deeplinks/DeepLinkUrl.hpp"

#include <cctype>

namespace vorel {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
// The caller must have checked c with IsHex. For 'F' the result is 'f' - 'a' + 10 = 15.
int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    return (std::tolower(static_cast<unsigned char>(c)) - 'a') + 10;
}
// Takes an unsigned char, since a byte from 0x80 up would be negative as a signed char and count
// as below 0x20.
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}
char Lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
std::string Lowered(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

// unreserved / sub-delims / pct-encoded: what a registered host name may hold.
bool IsRegNameChar(char c) {
    static constexpr std::string_view kAllowed = "-._~!$&'()*+,;=%";
    return IsAlpha(c) || IsDigit(c) || kAllowed.find(c) != std::string_view::npos;
}

// Characters an address never holds unescaped outside the host.
bool NeedsEscape(unsigned char c) {
    static constexpr std::string_view kUnsafe = " \"<>\\^`{|}";
    return c >= 0x80 || kUnsafe.find(static_cast<char>(c)) != std::string_view::npos;
}

// Works byte by byte, so a two-byte character such as C3 A9 becomes "%C3%A9". "%" itself is left
// alone, which keeps escapes already present from being escaped twice: "a b%20c" gives
// "a%20b%20c".
std::string Escaped(std::string_view text) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

bool ValidHost(std::string_view host) {
    if (host.empty()) return false;
    if (host.front() == '[') {
        // An IP literal: hex digits, colons and dots inside the brackets.
        if (host.size() < 3 || host.back() != ']') return false;
        for (char c : host.substr(1, host.size() - 2)) {
            if (!IsHex(c) && c != ':' && c != '.') return false;
        }
        return true;
    }
    for (std::size_t i = 0; i < host.size(); ++i) {
        const char c = host[i];
        if (!IsRegNameChar(c)) return false;
        // An escape needs both its hex digits inside the host: "a%41" passes, "a%4" does not.
        if (c == '%' && (i + 2 >= host.size() || !IsHex(host[i + 1]) || !IsHex(host[i + 2]))) return false;
    }
    return true;
}

// Expects the scheme in lower case. Parse also uses a non-empty answer as the sign of a web
// address, whose empty path becomes "/".
std::string_view DefaultPort(std::string_view scheme) {
    if (scheme == "http") return "80";
    if (scheme == "https") return "443";
    return {};
}

bool ValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte tells how many continuation bytes follow. C0 and C1 could only start
        // overlong forms, and bytes above F4 would go past U+10FFFF.
        int extra = 0;
        if (c < 0x80) {
            extra = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // A sequence cut short by the end of the text fails here, before the loop could read past
        // it: for "E2 82" alone i + extra is 2, equal to the size.
        if (i + static_cast<std::size_t>(extra) >= s.size()) return false;
        for (int k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) return false;
        }
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

std::optional<DeepLinkUrl> DeepLinkUrl::Parse(std::string_view url) {
    if (url.empty() || url.size() > kMaxLength) return std::nullopt;
    for (char c : url) {
        if (IsControl(static_cast<unsigned char>(c))) return std::nullopt;
    }

    // scheme = ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ), then ":".
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || !IsAlpha(url[0])) return std::nullopt;
    for (char c : url.substr(0, colon)) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    DeepLinkUrl out;
    out.Scheme = Lowered(url.substr(0, colon));
    std::string_view rest = url.substr(colon + 1);

    // Fragment and query come off the end first, so "?" or "#" never count as part of the host.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        out.HasFragment = true;
        out.Fragment = Escaped(rest.substr(hash + 1));
        rest = rest.substr(0, hash);
    }
    // "?" is looked for only after the fragment is gone, because one behind "#" belongs to the
    // fragment: "a:b#c?d" has the fragment "c?d" and no query.
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        out.HasQuery = true;
        out.Query = Escaped(rest.substr(question + 1));
        rest = rest.substr(0, question);
    }

    // Without "//" there is no host, and the rest is all path: "app:open/x" has the path "open/x".
    if (rest.substr(0, 2) == "//") {
        rest = rest.substr(2);
        const std::size_t slash = rest.find('/');
        std::string_view authority = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
        if (authority.find('@') != std::string_view::npos) return std::nullopt;
        std::string_view host = authority;
        std::string_view port;
        // A colon after the closing bracket of an IP literal (or anywhere in a name) starts the port.
        const std::size_t bracket = authority.rfind(']');
        // In "[::1]:8080" the last colon lies behind the bracket and starts the port; in "[::1]"
        // it lies before the bracket and belongs to the address.
        const std::size_t portColon = authority.rfind(':');
        if (portColon != std::string_view::npos && (bracket == std::string_view::npos || portColon > bracket)) {
            host = authority.substr(0, portColon);
            port = authority.substr(portColon + 1);
            // At most five digits reach std::stoi below, so it cannot throw for a number out of
            // range.
            if (port.empty() || port.size() > 5) return std::nullopt;
            for (char c : port) {
                if (!IsDigit(c)) return std::nullopt;
            }
            if (std::stoi(std::string(port)) > 65535) return std::nullopt;
        }
        if (!ValidHost(host)) return std::nullopt;
        out.HasAuthority = true;
        out.Host = Lowered(host);
        // Leading zeros do not make another port.
        std::string digits(port);
        while (digits.size() > 1 && digits.front() == '0') digits.erase(digits.begin());
        if (digits != DefaultPort(out.Scheme)) out.Port = digits;
    }
    out.Path = Escaped(rest);
    if (out.Path.empty() && out.HasAuthority && !DefaultPort(out.Scheme).empty()) out.Path = "/";
    return out;
}

std::string DeepLinkUrl::AbsoluteUri() const {
    std::string text = Scheme + ":";
    if (HasAuthority) {
        text += "//" + Host;
        if (!Port.empty()) text += ":" + Port;
    }
    text += Path;
    if (HasQuery) text += "?" + Query;
    if (HasFragment) text += "#" + Fragment;
    return text;
}

// Decodes in one pass, so "%2541" gives "%41" and not "A". "%FF" alone decodes to a byte that is
// no UTF-8 and comes back as "%FF".
std::string UnescapeDataString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && IsHex(text[i + 1]) && IsHex(text[i + 2])) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    if (!ValidUtf8(out)) return std::string(text);
    return out;
}

}  // namespace vorel
