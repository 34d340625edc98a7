#pragma once
// WWWUtils: builders of unsent web requests, sending them through the engine's
// HTTP client (awaitable or blocking), and reading JSON answers.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace vorel {

class WWWUtils {
public:
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

    static engine::HttpRequest Get(std::string url);
    // A raw body under the form content type unless the caller sets another.
    static engine::HttpRequest Post(std::string url, std::span<const std::uint8_t> bytes);
    static engine::HttpRequest Post(std::string url, std::string_view text);
    // The value's JSON text with "Content-Type: application/json".
    static engine::HttpRequest PostJson(std::string url, const nlohmann::json& value);
    static engine::HttpRequest Put(std::string url, std::string_view text);
    static engine::HttpRequest Put(std::string url, std::span<const std::uint8_t> bytes);

    // Resumes with the response once the client's Pump delivers it. A cancelled
    // token cancels the request and ends the task with OperationCanceled;
    // destroying the task cancels the request too. client must outlive the task.
    static engine::Task<engine::HttpResponse> Send(engine::HttpClient& client, engine::HttpRequest request,
                                                   engine::CancellationToken ct = {});
    // Blocks the calling thread until the response is there.
    static engine::HttpResponse SendSync(engine::HttpClient& client, engine::HttpRequest request);

    // Throws nlohmann::json::parse_error for a body that is not JSON at all, or
    // that nests deeper than outside text may (a body comes from outside, and
    // much that handles a value recurses once per level).
    static std::optional<nlohmann::json> DeserializeJsonResponse(const engine::HttpResponse& response);
    // T{} when the JSON does not fit T; a body that is not JSON throws parse_error.
    template <class T>
    static T DeserializeJsonResponse(const engine::HttpResponse& response) {
        const nlohmann::json value = ParseJsonBody(response);
        try {
            return value.get<T>();
        } catch (const nlohmann::json::type_error&) {
            return T{};
        } catch (const nlohmann::json::out_of_range&) {
            return T{};
        }
    }

private:
    // The body's JSON value; throws as DeserializeJsonResponse says.
    static nlohmann::json ParseJsonBody(const engine::HttpResponse& response);
};

}  // namespace vorel
