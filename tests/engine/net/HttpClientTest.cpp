/*
 * Runs HttpClient against a real server on the loopback address and checks what its callbacks
 * receive. The fixture registers the routes, starts the server before each test and stops it
 * afterwards. Run sends a request and pumps the client until the callback has stored a response,
 * so most tests read like blocking calls. The cancelling and chaining tests pump for themselves,
 * because what happens between Send and the callback is their subject.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/net/TestHttpServer.hpp"

namespace {

using engine::HttpClient;
using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The error tests would otherwise fill the test output with log lines; TearDown turns them
        // on again.
        engine::Log::SetStderr(false);
        auto& s = server_.Server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Reply", "yes");
            res.set_content("hello", "text/plain");
        });
        // Replies with "method|content type|body", using "-" for a missing Content-Type, so a test
        // can check in one comparison what was really sent.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            std::string type = req.has_header("Content-Type") ? req.get_header_value("Content-Type") : "-";
            res.set_content(req.method + "|" + type + "|" + req.body, "text/plain");
        };
        s.Post("/echo", echo);
        s.Put("/echo", echo);
        s.Delete("/echo", echo);
        s.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // The handler blocks in Hold until the server is stopped, so the client sees a connection
        // that is accepted but never answered.
        s.Get("/silent", [this](const httplib::Request&, httplib::Response& res) {
            server_.Hold();
            res.set_content("late", "text/plain");
        });
        // The routes are registered before this call because the server's own thread reads them
        // once it is serving.
        server_.Start();
    }
    void TearDown() override {
        // Stop releases a handler still blocked in Hold before it joins the thread; otherwise the
        // join would wait forever.
        server_.Stop();
        engine::Log::SetStderr(true);
    }

    // Pumps as the frame loop would, waiting on curl between pumps; bounded
    // so a broken client fails the test instead of hanging it.
    std::optional<HttpResponse> Run(HttpRequest request) {
        std::optional<HttpResponse> got;
        client_.Send(std::move(request), [&](HttpResponse r) { got = std::move(r); });
        // If no response comes within 1000 rounds, the result is empty, and the caller's
        // ASSERT_TRUE reports it.
        for (int i = 0; i < 1000 && !got; ++i) {
            client_.Pump();
            // Pump may have just delivered the response, in which case there is nothing left to
            // wait for.
            if (!got) client_.Wait(20);
        }
        return got;
    }

    vorel::testing::TestHttpServer server_;
    HttpClient client_;
};

TEST_F(HttpClientTest, GetReturnsStatusBodyAndHeaders) {
    auto r = Run({.url = server_.Url("/hello")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::None);
    EXPECT_EQ(r->statusCode, 200);
    EXPECT_TRUE(r->Ok());
    EXPECT_EQ(r->body, "hello");
    // The server sent "X-Reply", so finding it in lower case shows that header names match
    // regardless of case.
    ASSERT_NE(r->FindHeader("x-reply"), nullptr);
    EXPECT_EQ(*r->FindHeader("x-reply"), "yes");
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, MethodsSendTheirBodyAndOnlyTheContentTypeGiven) {
    struct Case {
        const char* method;
        const char* contentType;  // nullptr: none set
        const char* body;
        const char* expected;
    };
    const Case cases[] = {
        {"POST", "application/json", "{\"a\":1}", "POST|application/json|{\"a\":1}"},
        {"POST", nullptr, "raw", "POST|-|raw"},
        {"PUT", "text/plain", "put body", "PUT|text/plain|put body"},
        {"POST", "text/plain", "", "POST|text/plain|"},
        {"DELETE", nullptr, "", "DELETE|-|"},
    };
    for (const auto& c : cases) {
        HttpRequest req{.method = c.method, .url = server_.Url("/echo"), .body = c.body};
        // The header is left out entirely when none is given. libcurl adds a form content type to
        // a POST by itself, so the "-" expected for the raw body proves that the client suppresses
        // it.
        if (c.contentType) req.SetHeader("Content-Type", c.contentType);
        auto r = Run(req);
        ASSERT_TRUE(r) << c.method;
        EXPECT_EQ(r->statusCode, 200) << c.method;
        EXPECT_EQ(r->body, c.expected) << c.method;
    }
}

TEST_F(HttpClientTest, ErrorStatusIsAResponseNotATransferFailure) {
    auto r = Run({.url = server_.Url("/missing")});
    ASSERT_TRUE(r);
    // The transfer itself worked, so error stays None; Ok() is false because of the status alone.
    EXPECT_EQ(r->error, HttpError::None);
    EXPECT_EQ(r->statusCode, 404);
    EXPECT_FALSE(r->Ok());
}

TEST_F(HttpClientTest, FollowsRedirects) {
    auto r = Run({.url = server_.Url("/redirect")});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->statusCode, 200);
    EXPECT_EQ(r->body, "hello");
}

TEST_F(HttpClientTest, SilentPeerEndsInTimeout) {
    // The handler stays blocked until TearDown, so only the time-out of 0.2 seconds can end this
    // request.
    auto r = Run({.url = server_.Url("/silent"), .timeoutSeconds = 0.2});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::Timeout);
    EXPECT_FALSE(r->Ok());
}

TEST_F(HttpClientTest, RefusedConnectionIsReported) {
    auto url = "http://127.0.0.1:" + std::to_string(vorel::testing::RefusingPort()) + "/x";
    auto r = Run({.url = url});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->error, HttpError::ConnectionFailed);
}

TEST_F(HttpClientTest, OnlyWebSchemesAreSent) {
    // libcurl itself can read file URLs and guesses a scheme when none is given, so the client has
    // to refuse these before the transfer. The refusal still arrives through the callback.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://x", "", "127.0.0.1/hello"}) {
        auto r = Run({.url = url});
        ASSERT_TRUE(r) << url;
        EXPECT_EQ(r->error, HttpError::InvalidRequest) << url;
        EXPECT_TRUE(r->body.empty()) << url;
    }
}

TEST_F(HttpClientTest, CancelCallsBackOnceWithCancelled) {
    int calls = 0;
    HttpError seen = HttpError::None;
    auto id = client_.Send({.url = server_.Url("/silent")}, [&](HttpResponse r) {
        ++calls;
        seen = r.error;
    });
    // One pump gets the transfer going, so a running request is cancelled and not just a queued
    // one.
    client_.Pump();
    EXPECT_TRUE(client_.Cancel(id));
    // The first Cancel already removed the request, so its id no longer matches anything.
    EXPECT_FALSE(client_.Cancel(id));
    // Further pumps give a leftover completion the chance to call back a second time, which the
    // count would show.
    for (int i = 0; i < 5; ++i) client_.Pump();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, HttpError::Cancelled);
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMaySendTheNextRequest) {
    std::optional<HttpResponse> second;
    client_.Send({.url = server_.Url("/hello")}, [&](HttpResponse) {
        // This Send runs inside the first request's callback, so the client must allow its set of
        // requests to change while it is delivering a response.
        client_.Send({.method = "POST", .url = server_.Url("/echo"), .body = "again"},
                     [&](HttpResponse r) { second = std::move(r); });
    });
    for (int i = 0; i < 1000 && !second; ++i) {
        client_.Pump();
        client_.Wait(20);
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(second->body, "POST|-|again");
}

TEST_F(HttpClientTest, SendSyncBlocksUntilDone) {
    // Nothing is pumped here: SendSync drives the transfer itself and returns the response
    // directly.
    auto r = client_.SendSync({.url = server_.Url("/hello")});
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_EQ(r.body, "hello");
    auto refused = client_.SendSync({.url = "http://127.0.0.1:" + std::to_string(vorel::testing::RefusingPort())});
    EXPECT_EQ(refused.error, HttpError::ConnectionFailed);
}

}  // namespace
