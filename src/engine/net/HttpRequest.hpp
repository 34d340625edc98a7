#pragma once
// A web request before it is sent: method, address, headers, body and time-out.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    // Whole-transfer limit; 0 means none. Kept finite by default so a silent
    // peer cannot hold a request (and whoever awaits it) forever.
    double timeoutSeconds = 30.0;

    // Replaces a header of the same name (compared without case) or adds it.
    void SetHeader(std::string name, std::string value);
    // The value of the named header, or nullptr.
    const std::string* FindHeader(std::string_view name) const;
};

}  // namespace engine
