/*
 * Looks up response headers without regard to case and turns error codes into short texts, which
 * HttpClient uses in its log warnings.
 */
#include "engine/net/HttpResponse.hpp"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool SameHeaderName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// Returns the first match; when a header such as Set-Cookie occurs several times, the others must
// be read from headers directly. The pointer goes stale when the list changes.
const std::string* HttpResponse::FindHeader(std::string_view name) const {
    for (const auto& [n, v] : headers) {
        if (SameHeaderName(n, name)) return &v;
    }
    return nullptr;
}

const char* ToString(HttpError error) {
    switch (error) {
        case HttpError::None:
            return "none";
        case HttpError::Timeout:
            return "timeout";
        case HttpError::ConnectionFailed:
            return "connection failed";
        case HttpError::TlsFailed:
            return "tls failed";
        case HttpError::Cancelled:
            return "cancelled";
        case HttpError::InvalidRequest:
            return "invalid request";
        case HttpError::Other:
            return "other";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "?";
}

}  // namespace engine
