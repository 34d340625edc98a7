/*
 * Builds requests without sending them, sends them through the engine's HTTP client and reads JSON
 * answers. The builders that carry a body go through WithBody, while Get sets only the URL. Send
 * turns the client's callback into an awaitable result, and the request id it gets back is what
 * both ways of cancelling use.
 */
#include "core/common/WWWUtils.hpp"

#include "engine/json/JsonParse.hpp"
#include "engine/task/CompletionSource.hpp"

namespace vorel {
namespace {

engine::HttpRequest WithBody(std::string method, std::string url, std::string body) {
    engine::HttpRequest request;
    request.method = std::move(method);
    request.url = std::move(url);
    request.body = std::move(body);
    request.SetHeader("Content-Type", WWWUtils::kFormContentType);
    return request;
}

// Copies byte for byte, zero bytes included, with no change of encoding.
std::string ToText(std::span<const std::uint8_t> bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// Ends the request if the task goes before the answer (a no-op once answered).
struct CancelOnExit {
    engine::HttpClient& client;
    engine::HttpClient::RequestId id;
    ~CancelOnExit() { client.Cancel(id); }
};

}  // namespace

engine::HttpRequest WWWUtils::Get(std::string url) {
    engine::HttpRequest request;
    request.url = std::move(url);
    return request;
}

engine::HttpRequest WWWUtils::Post(std::string url, std::span<const std::uint8_t> bytes) {
    return WithBody("POST", std::move(url), ToText(bytes));
}

engine::HttpRequest WWWUtils::Post(std::string url, std::string_view text) {
    return WithBody("POST", std::move(url), std::string(text));
}

engine::HttpRequest WWWUtils::PostJson(std::string url, const nlohmann::json& value) {
    auto request = WithBody("POST", std::move(url), value.dump());
    // Set after WithBody, which has already put the form type under the same header.
    request.SetHeader("Content-Type", "application/json");
    return request;
}

engine::HttpRequest WWWUtils::Put(std::string url, std::string_view text) {
    return WithBody("PUT", std::move(url), std::string(text));
}

engine::HttpRequest WWWUtils::Put(std::string url, std::span<const std::uint8_t> bytes) {
    return WithBody("PUT", std::move(url), ToText(bytes));
}

engine::Task<engine::HttpResponse> WWWUtils::Send(engine::HttpClient& client, engine::HttpRequest request,
                                                  engine::CancellationToken ct) {
    // Checked before sending, so a token that is already cancelled throws here and no request goes
    // out.
    ct.ThrowIfCancellationRequested();
    engine::CompletionSource<engine::HttpResponse> answer;
    // The callback holds its own copy of the completion source, so it does not refer to a local of
    // a coroutine that may be gone by then.
    const auto id = client.Send(std::move(request),
                                [answer](engine::HttpResponse r) mutable { answer.TrySetResult(std::move(r)); });
    CancelOnExit guard{client, id};
    // Declared after the guard and so destroyed before it: the token's callback is dropped first,
    // then the guard makes its own Cancel.
    auto registration = ct.Register([&client, id] { client.Cancel(id); });
    engine::HttpResponse response = co_await answer.AsTask();
    // Both tests are needed: an answer that arrived before the token was cancelled is still
    // returned, and a Cancelled error without a cancelled token goes to the caller as an ordinary
    // response.
    if (ct.IsCancellationRequested() && response.error == engine::HttpError::Cancelled) {
        throw engine::OperationCanceled();
    }
    co_return response;
}

engine::HttpResponse WWWUtils::SendSync(engine::HttpClient& client, engine::HttpRequest request) {
    return client.SendSync(std::move(request));
}

nlohmann::json WWWUtils::ParseJsonBody(const engine::HttpResponse& response) {
    std::string problem;
    nlohmann::json value = engine::json::Parse<nlohmann::json>(response.body, &problem);
    // A discarded value is how the parser reports failure; a body of "null" is valid JSON and
    // passes.
    if (value.is_discarded()) {
        throw nlohmann::json::parse_error::create(101, 0, "the body cannot be read: " + problem, nullptr);
    }
    return value;
}

std::optional<nlohmann::json> WWWUtils::DeserializeJsonResponse(const engine::HttpResponse& response) {
    // Any JSON value fits the generic form; only text that is not JSON fails (and throws).
    return ParseJsonBody(response);
}

}  // namespace vorel
