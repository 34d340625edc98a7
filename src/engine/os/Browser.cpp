/*
 * Checks an address by its text alone, then logs and records it; a refused one leaves only a
 * warning.
 */
#include "engine/os/Browser.hpp"

#include <cctype>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

// Only text is lowered, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool Browser::IsWebAddress(std::string_view url) {
    // Index of the first character after the scheme, where the host must begin.
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    for (char c : url) {
        const auto u = static_cast<unsigned char>(c);
        // Compared as unsigned, so bytes from 0x80 up pass instead of counting as negative.
        if (u <= 0x20 || u == 0x7F) return false;
    }
    // A host must follow the scheme: "https:///x" or "https://" alone is no address.
    return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

bool Browser::OpenURL(std::string_view url, BrowserOptions options) {
    if (!IsWebAddress(url)) {
        Log::Warning("browser: refused to open a non-web address");
        return false;
    }
    // The title is read here, before options is moved into the record.
    Log::Info("browser: open " + std::string(url) + (options.title.empty() ? "" : " (" + options.title + ")"));
    opened_.push_back({std::string(url), std::move(options)});
    return true;
}

}  // namespace engine
