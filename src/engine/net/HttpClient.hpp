#pragma once
// Non-blocking HTTP client on libcurl's multi interface, advanced by Pump()
// once a frame; completion callbacks run inside Pump on the caller's thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/net/HttpRequest.hpp"
#include "engine/net/HttpResponse.hpp"

namespace engine {

class HttpClient {
public:
    using RequestId = std::uint64_t;
    using Callback = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();  // cancels what is in flight; callbacks are not called
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a request; onDone is called exactly once from a later Pump (or
    // from Cancel). Only http and https are allowed; TLS peers are verified.
    RequestId Send(HttpRequest request, Callback onDone);

    // Ends a request in flight; its callback gets HttpError::Cancelled at once.
    // Returns false when the id is unknown or already done.
    bool Cancel(RequestId id);

    // Moves every transfer forward without blocking and delivers finished ones.
    void Pump();

    // Blocks up to maxMilliseconds until a transfer has something to do (or
    // returns at once when none is in flight). Pump afterwards.
    void Wait(int maxMilliseconds);

    // Sends and blocks the calling thread until the response is there.
    HttpResponse SendSync(HttpRequest request);

    std::size_t PendingCount() const;

    // Certificate bundle to verify peers with; empty: the system's default.
    void SetCaBundle(std::string path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
