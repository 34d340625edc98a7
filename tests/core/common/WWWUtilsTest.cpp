/*
 * Runs the HTTP helpers against a local test server and checks the requests they build, how a send
 * completes, and how a JSON body is decoded. Builders make a request, Send hands it to the client
 * and returns a task, and the task finishes as the client is pumped, which the fixture does in
 * place of a frame loop. Transport failures arrive inside the response, while malformed JSON
 * throws. The fixture registers its routes before it starts the server and stops the server after
 * each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "core/common/WWWUtils.hpp"
#include "engine/core/Log.hpp"
#include "engine/net/TestHttpServer.hpp"

namespace {

using vorel::WWWUtils;

struct Score {
    std::string name;
    int value = 0;
    bool operator==(const Score&) const = default;
};
// The JSON library finds this overload by argument-dependent lookup, so it must stay in the
// namespace of Score. at() throws on a missing key and get_to() on a wrong type, which is how a
// body that does not fit is noticed.
void from_json(const nlohmann::json& j, Score& s) {
    j.at("name").get_to(s.name);
    j.at("value").get_to(s.value);
}

class WWWUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            // Packs method, content type and body into one text, so a single comparison covers
            // what the server really received.
            res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        };
        server_.Server().Post("/echo", echo);
        server_.Server().Put("/echo", echo);
        server_.Server().Get("/score", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"name":"ann","value":42})", "application/json");
        });
        // Holds back its answer, which gives the timeout and cancellation tests a request that
        // stays pending.
        server_.Server().Get("/silent", [this](const httplib::Request&, httplib::Response&) { server_.Hold(); });
        server_.Start();
    }
    void TearDown() override {
        server_.Stop();
        engine::Log::SetStderr(true);
    }

    // Pumps the client as the frame loop does until the task ends (bounded).
    void PumpUntilDone(engine::Task<engine::HttpResponse>& task) {
        // The round limit turns a task that does not finish into a failed test instead of a hang.
        // The wait is skipped once a pump has completed the task.
        for (int i = 0; i < 1000 && !task.IsDone(); ++i) {
            client_.Pump();
            if (!task.IsDone()) client_.Wait(20);
        }
        ASSERT_TRUE(task.IsDone());
    }

    vorel::testing::TestHttpServer server_;
    engine::HttpClient client_;
};

TEST_F(WWWUtilsTest, BuildersSetMethodBodyAndContentType) {
    // The zero and 0xff bytes show that a binary body is neither cut at a null nor re-encoded; the
    // expected strings below state their length for the same reason.
    const std::vector<std::uint8_t> bytes{'r', 'a', 'w', 0x00, 0xff};
    struct Case {
        engine::HttpRequest request;
        std::string expected;
    };
    const std::string form = WWWUtils::kFormContentType;
    std::vector<Case> cases;
    cases.push_back({WWWUtils::Post(server_.Url("/echo"), "text body"), "POST|" + form + "|text body"});
    cases.push_back({WWWUtils::Post(server_.Url("/echo"), bytes), "POST|" + form + "|" + std::string("raw\0\xff", 5)});
    cases.push_back({WWWUtils::PostJson(server_.Url("/echo"), {{"a", 1}}), "POST|application/json|{\"a\":1}"});
    cases.push_back({WWWUtils::Put(server_.Url("/echo"), "put"), "PUT|" + form + "|put"});
    cases.push_back({WWWUtils::Put(server_.Url("/echo"), bytes), "PUT|" + form + "|" + std::string("raw\0\xff", 5)});
    auto custom = WWWUtils::Post(server_.Url("/echo"), "x");
    // The lower-case name must replace the default Content-Type: header names are
    // case-insensitive, and the echo shows text/csv alone.
    custom.SetHeader("content-type", "text/csv");
    cases.push_back({custom, "POST|text/csv|x"});
    for (auto& c : cases) {
        auto r = WWWUtils::SendSync(client_, c.request);
        EXPECT_EQ(r.statusCode, 200);
        EXPECT_EQ(r.body, c.expected);
    }
    // Only the method is looked at, so this made-up address is not contacted.
    EXPECT_EQ(WWWUtils::Get("http://h/x").method, "GET");
}

TEST_F(WWWUtilsTest, SendResumesWhenThePumpDeliversTheAnswer) {
    auto task = WWWUtils::Send(client_, WWWUtils::Get(server_.Url("/score")));
    // Sending does not block, and the result can arrive only through the pumping below.
    EXPECT_FALSE(task.IsDone());
    PumpUntilDone(task);
    auto response = task.Result();
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<Score>(response), (Score{"ann", 42}));
    auto generic = WWWUtils::DeserializeJsonResponse(response);
    ASSERT_TRUE(generic);
    EXPECT_EQ((*generic)["value"], 42);
}

// Neither failure throws from the task: a 0.2 s limit on the silent route and a refused connection
// both give a normal result whose error field tells them apart.
TEST_F(WWWUtilsTest, TimeoutsAndRefusalsArriveAsResponses) {
    auto slow = WWWUtils::Get(server_.Url("/silent"));
    slow.timeoutSeconds = 0.2;
    auto timedOut = WWWUtils::Send(client_, slow);
    PumpUntilDone(timedOut);
    EXPECT_EQ(timedOut.Result().error, engine::HttpError::Timeout);

    auto url = "http://127.0.0.1:" + std::to_string(vorel::testing::RefusingPort()) + "/";
    auto refused = WWWUtils::Send(client_, WWWUtils::Get(url));
    PumpUntilDone(refused);
    EXPECT_EQ(refused.Result().error, engine::HttpError::ConnectionFailed);
}

TEST_F(WWWUtilsTest, CancellingEndsTheTaskAndTheRequest) {
    engine::CancellationTokenSource cts;
    auto task = WWWUtils::Send(client_, WWWUtils::Get(server_.Url("/silent")), cts.Token());
    // Puts the request in flight, so that the cancellation has something to end.
    client_.Pump();
    EXPECT_EQ(client_.PendingCount(), 1u);
    cts.Cancel();
    // Checked without another pump: Cancel itself ends the task and removes the request from the
    // client.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(client_.PendingCount(), 0u);

    // Destroying the task before the answer also ends the request.
    {
        auto dropped = WWWUtils::Send(client_, WWWUtils::Get(server_.Url("/silent")));
        client_.Pump();
        EXPECT_EQ(client_.PendingCount(), 1u);
    }
    EXPECT_EQ(client_.PendingCount(), 0u);
}

TEST_F(WWWUtilsTest, JsonThatDoesNotFitGivesTheDefaultAndNonJsonOrTooDeepThrows) {
    engine::HttpResponse wrongShape;
    // The number 7 cannot become a string, so the conversion fails and a default Score comes back,
    // not a half-filled one.
    wrongShape.body = R"({"name":7})";
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<Score>(wrongShape), Score{});
    engine::HttpResponse array;
    array.body = "[1,2]";
    using Table = std::map<std::string, int>;
    EXPECT_EQ(WWWUtils::DeserializeJsonResponse<Table>(array), Table{});
    engine::HttpResponse notJson;
    notJson.body = "<html>";
    // Text that is not JSON throws even for the typed form, unlike valid JSON of the wrong shape,
    // so callers have to handle both outcomes.
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse(notJson), nlohmann::json::parse_error);
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse<Score>(notJson), nlohmann::json::parse_error);
    // A body nested past the limit is refused the same way, before anything recurses into it.
    engine::HttpResponse deep;
    // The brackets balance, so this is well-formed JSON and only its depth can cause the refusal.
    deep.body = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse(deep), nlohmann::json::parse_error);
    EXPECT_THROW(WWWUtils::DeserializeJsonResponse<Table>(deep), nlohmann::json::parse_error);
}

}  // namespace
