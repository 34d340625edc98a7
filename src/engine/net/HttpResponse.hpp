#pragma once
// What came back for a web request, or why nothing did.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class HttpError {
    None = 0,              // a response arrived (its status may still be 4xx/5xx)
    Timeout = 1,           // the request's time-out ran out
    ConnectionFailed = 2,  // refused, unreachable or name not resolved
    TlsFailed = 3,         // the peer's certificate did not verify
    Cancelled = 4,         // HttpClient::Cancel or the client went away
    InvalidRequest = 5,    // bad address, unsupported scheme or method
    Other = 6,
};

const char* ToString(HttpError error);

struct HttpResponse {
    long statusCode = 0;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    HttpError error = HttpError::None;
    std::string errorText;

    // True for a transfer that completed with a 2xx status.
    bool Ok() const { return error == HttpError::None && statusCode >= 200 && statusCode < 300; }
    const std::string* FindHeader(std::string_view name) const;
};

}  // namespace engine
