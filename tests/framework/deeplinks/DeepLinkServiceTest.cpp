// Deep links: the address and query parsers, and the service that keeps the last good link.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/VorelLog.hpp"
#include "engine/core/Log.hpp"
#include "framework/deeplinks/DeepLinkData.hpp"
#include "framework/deeplinks/DeepLinkService.hpp"
#include "framework/deeplinks/DeepLinkUrl.hpp"
#include "framework/deeplinks/DeepLinks.hpp"

namespace {

using vorel::DeepLinkData;
using vorel::DeepLinks;
using vorel::DeepLinkService;
using Params = std::vector<DeepLinkData::Param>;

// The expected lists are vectors, so the order of the pairs counts as well as their content. A
// part is kept only if it holds exactly one equals sign: in the first case "flag" has none and
// "c=x=y" has two, so both are dropped, while "a=" and "=5" stay with an empty value and an empty
// name. Of "Id" and "id" the first spelling survives.
TEST(DeepLinkQuery, KeepsOnlyNameValuePairsAndTheFirstOfEachNameIgnoringCase) {
    struct Case {
        const char* query;
        Params expected;
    };
    const Case cases[] = {
        {"?a=1&b=hello%20world&flag&c=x=y", {{"a", "1"}, {"b", "hello world"}}},
        {"?Id=1&id=2", {{"Id", "1"}}},
        {"?a=", {{"a", ""}}},
        {"?=5", {{"", "5"}}},
        {"??a=1", {{"a", "1"}}},
        {"a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
        {"", {}},
        {"?", {}},
        // Values are unescaped, names are not, and "+" is no space.
        {"n%41me=a+b%2Bc", {{"n%41me", "a+b+c"}}},
        {"u=%E2%82%AC", {{"u", "\xE2\x82\xAC"}}},
        // A malformed escape stays as written; bytes that are no UTF-8 leave the value escaped.
        {"p=100%&q=%zz1&r=%FF", {{"p", "100%"}, {"q", "%zz1"}, {"r", "%FF"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(DeepLinkService::ParseQuery(c.query), c.expected) << c.query;
}

TEST(DeepLinkUrl, AcceptsWellFormedAbsoluteAddressesInNormalisedForm) {
    struct Case {
        const char* url;
        const char* absolute;
    };
    const Case cases[] = {
        {"MyApp://Open/Level?id=3", "myapp://open/Level?id=3"},
        {"myapp:reward?gold=5", "myapp:reward?gold=5"},
        {"HTTPS://Example.com", "https://example.com/"},
        {"https://example.com:443/a", "https://example.com/a"},
        {"myapp://host:8080/x#Top", "myapp://host:8080/x#Top"},
        {"myapp://[::1]:7/x", "myapp://[::1]:7/x"},
        {"myapp://x?a=hello world&b=\xC3\xA9", "myapp://x?a=hello%20world&b=%C3%A9"},
    };
    for (const Case& c : cases) {
        const auto parsed = vorel::DeepLinkUrl::Parse(c.url);
        // Has to be an ASSERT, since the next line dereferences the optional; a refused address
        // ends the test here and the later cases do not run.
        ASSERT_TRUE(parsed) << c.url;
        EXPECT_EQ(parsed->AbsoluteUri(), c.absolute);
    }
}

TEST(DeepLinkUrl, RefusesRelativeMalformedAndUnsafeAddresses) {
    // The prefix alone is 13 characters, so this address is kMaxLength + 13 long. The exact limit
    // itself is not tried here.
    const std::string tooLong = "myapp://host/" + std::string(vorel::DeepLinkUrl::kMaxLength, 'a');
    // The entries are std::string rather than const char* for the sake of the embedded NUL: with
    // the length 15 given (13 for the prefix, the NUL and the "x") the whole text reaches the
    // parser, where a plain literal would end at the NUL and look like a good address.
    const std::string cases[] = {
        "",
        "open/level?id=3",           // no scheme
        "/level?id=3",               // relative
        "1app://host",               // a scheme starts with a letter
        "my app://host",             // nor holds a space
        "://host",                   // empty scheme
        "myapp://",                  // empty host
        "myapp://ho st/x",           // a space in the host
        "myapp://host:99999/x",      // port out of range
        "myapp://host:ab/x",         // port no number
        "myapp://host:/x",           // empty port
        "myapp://user:pw@host/x",    // credentials would be logged and tracked in clear
        "myapp://host/x\nInjected",  // control characters
        std::string("myapp://host/\0x", 15),
        tooLong,
    };
    for (const std::string& url : cases) EXPECT_FALSE(vorel::DeepLinkUrl::Parse(url)) << url;
}

// The last argument of AddParam decides what happens to a name already present: false leaves the
// old value, true replaces it.
TEST(DeepLinkData, AddParamKeepsTheFirstValueUnlessToldToOverride) {
    DeepLinkData data;
    data.SetUri("myapp://open");
    data.AddParam("a", "1", false);
    data.AddParam("b", "2", false);
    data.AddParam("a", "3", false);
    EXPECT_EQ(*data.Find("a"), "1");
    data.AddParam("a", "4", true);
    // Overriding changes the value in place: "a" still comes before "b" instead of moving to the
    // end.
    EXPECT_EQ(data.Params(), (Params{{"a", "4"}, {"b", "2"}}));
    // Find compares names by case, unlike ParseQuery, which treats "Id" and "id" as one name. An
    // unknown name gives a null pointer, so callers must check before dereferencing.
    EXPECT_EQ(data.Find("A"), nullptr);
    EXPECT_EQ(data.ToString(), "Deeplink Data : myapp://open  ***** a : 4  ***** b : 2");
}

// A service with its analytics and its log recorded; the platform's link source cleared around it.
class DeepLinkServiceTest : public ::testing::Test {
protected:
    // The link source and both logs are process-wide. A link left there by an earlier test would
    // be taken up by the next service's Init, so it is cleared before any service is made.
    void SetUp() override {
        DeepLinks::SetAbsoluteURL("");
        // The hook holds a pointer to this fixture, so it must not outlive it; TearDown removes
        // it.
        vorel::VorelLog::OnLog = [this](std::string_view tag, std::string_view message) {
            // Other parts of the framework log through the same hook. Only the service's own lines
            // are kept, which lets the tests compare the whole list.
            if (tag == DeepLinkService::TAG) logs.emplace_back(message);
        };
        engine::Log::SetStderr(false);
    }
    void TearDown() override {
        vorel::VorelLog::OnLog = nullptr;
        engine::Log::SetStderr(true);
        DeepLinks::SetAbsoluteURL("");
    }
    // The service comes back with its tracker set but without Init, so each test chooses what is
    // in the link source at that moment. The tracker writes into this fixture, and services made
    // by one test share the same events list.
    std::unique_ptr<DeepLinkService> Make(DeepLinkService::Settings settings = {}) {
        auto service = std::make_unique<DeepLinkService>(std::move(settings));
        service->SetTracker([this](const std::string& name, const std::map<std::string, std::string>& params) {
            events.emplace_back(name, params);
        });
        return service;
    }

    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    std::vector<std::string> logs;
};

// The empty string and "[none]" are two different states: not initialised yet, and initialised
// without a link.
TEST_F(DeepLinkServiceTest, StartedWithoutALinkHasNoneAndSendsNothing) {
    auto service = Make();
    EXPECT_EQ(service->ActiveDeeplinkURL(), "");  // unset before Init
    service->Init();
    EXPECT_EQ(service->ActiveDeeplinkURL(), "[none]");
    EXPECT_FALSE(service->ActiveDeepLinkData());
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(logs, std::vector<std::string>{"Initialize"});
}

TEST_F(DeepLinkServiceTest, LaunchLinkIsHandledAtInit) {
    // Must be set before Init, which is where the launch link is read.
    DeepLinks::SetAbsoluteURL("myapp://open?level=4");
    auto service = Make();
    service->Init();
    EXPECT_EQ(service->ActiveDeeplinkURL(), "myapp://open?level=4");
    ASSERT_TRUE(service->ActiveDeepLinkData());
    EXPECT_EQ(*service->ActiveDeepLinkData()->Find("level"), "4");
    ASSERT_EQ(events.size(), 1u);
    // "Initialize" is the last line even though a link was handled, so Init deals with the launch
    // link first and logs its own line afterwards.
    EXPECT_EQ(logs.back(), "Initialize");
}

TEST_F(DeepLinkServiceTest, EachGoodLinkReplacesTheLastAndIsReportedAsReceived) {
    auto service = Make();
    service->Init();
    std::vector<std::string> heard;
    service->DeepLinkAction = [&](const DeepLinkData& data) { heard.push_back(data.Uri()); };

    DeepLinks::OnDeepLinkActivated("MYAPP://Gift?code=AB%2012");
    // Only the host is lowered here and the escape stays in the address, while the parameter below
    // is unescaped to "AB 12".
    EXPECT_EQ(service->ActiveDeeplinkURL(), "myapp://gift?code=AB%2012");
    EXPECT_EQ(*service->ActiveDeepLinkData()->Find("code"), "AB 12");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, "deep_link_activate");
    // The event carries the address exactly as received, not the normalised one.
    EXPECT_EQ(events[0].second, (std::map<std::string, std::string>{{"dl_url", "MYAPP://Gift?code=AB%2012"}}));
    EXPECT_EQ(logs.back(), "Success: MYAPP://Gift?code=AB%2012");

    DeepLinks::OnDeepLinkActivated("myapp://shop");
    EXPECT_EQ(service->ActiveDeeplinkURL(), "myapp://shop");
    // The new link has no query, so its parameters are empty: the data is replaced as a whole and
    // "code" does not linger from the link before.
    EXPECT_TRUE(service->ActiveDeepLinkData()->Params().empty());
    // Listeners get the normalised address, in contrast to the tracker and the log.
    EXPECT_EQ(heard, (std::vector<std::string>{"myapp://gift?code=AB%2012", "myapp://shop"}));
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(DeepLinkServiceTest, ABadLinkKeepsTheLastGoodOneAndIsNotReported) {
    auto service = Make();
    service->Init();
    // This good link comes before the listener is attached and the log is cleared, so the zero
    // calls and the two log lines below belong to the bad link alone. The single event counted
    // later is this one.
    DeepLinks::OnDeepLinkActivated("myapp://open?a=1");
    int calls = 0;
    service->DeepLinkAction = [&](const DeepLinkData&) { ++calls; };
    logs.clear();
    // As in the running game, whose start-up lets every framework line through to the engine's log.
    vorel::VorelLog::SetLogLevel(vorel::VorelLogLevel::DEBUG);
    std::vector<std::string> engineLines;
    // The sink refers to a local vector, so it is taken off again right after the link is sent,
    // before the vector can go out of scope.
    engine::Log::SetSink([&engineLines](engine::LogLevel, std::string_view line) {
        if (line.find(DeepLinkService::TAG) != std::string_view::npos) engineLines.emplace_back(line);
    });

    DeepLinks::OnDeepLinkActivated("open?a=2\nFake line");
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(service->ActiveDeeplinkURL(), "myapp://open?a=1");
    EXPECT_EQ(*service->ActiveDeepLinkData()->Find("a"), "1");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(events.size(), 1u);
    // The hook receives the raw text with its real line break; the escaping to \x0A happens
    // further on, in the engine's log.
    EXPECT_EQ(logs,
              (std::vector<std::string>{"Failed to parse url: open?a=2\nFake line", "Fail: open?a=2\nFake line"}));
    // The outside text cannot start a line of its own in the log: the engine's log escapes every line.
    ASSERT_EQ(engineLines.size(), 2u);
    EXPECT_NE(engineLines[0].find("Failed to parse url: open?a=2\\x0AFake line"), std::string::npos) << engineLines[0];
    EXPECT_NE(engineLines[1].find("Fail: open?a=2\\x0AFake line"), std::string::npos) << engineLines[1];

    DeepLinkData data;
    // A value set beforehand shows that the failing call really clears it.
    data.SetUri("stale");
    EXPECT_FALSE(service->TryParseUrl("", data));
    EXPECT_EQ(data.Uri(), "");  // the out value is reset on failure too
}

TEST_F(DeepLinkServiceTest, AllowListsLimitSchemesAndHostsWhenGiven) {
    auto service = Make({{"myapp"}, {"open", "gift"}});
    service->Init();
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"MyApp://Gift?x=1", true},      {"myapp://open", true}, {"https://open", false},
        {"myapp://evil.example", false}, {"myapp:open", false},  // no host at all
    };
    for (const Case& c : cases) {
        DeepLinkData data;
        EXPECT_EQ(service->TryParseUrl(c.url, data), c.accepted) << c.url;
    }
}

TEST_F(DeepLinkServiceTest, AFailingListenerDoesNotStopTheReport) {
    auto service = Make();
    service->Init();
    // The exception must not escape OnDeepLinkActivated, and the link must still be stored and
    // tracked.
    service->DeepLinkAction = [](const DeepLinkData&) { throw std::runtime_error("boom"); };
    DeepLinks::OnDeepLinkActivated("myapp://open");
    EXPECT_EQ(service->ActiveDeeplinkURL(), "myapp://open");
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(DeepLinkServiceTest, AServiceThatIsGoneHearsNoMoreLinks) {
    auto first = Make();
    first->Init();
    auto second = Make();
    second->Init();
    first.reset();
    DeepLinks::OnDeepLinkActivated("myapp://open");  // would reach freed memory if still subscribed
    EXPECT_EQ(second->ActiveDeeplinkURL(), "myapp://open");
    // Both services report into the same list, so a first service still subscribed would also show
    // up here as a second event.
    EXPECT_EQ(events.size(), 1u);
}

}  // namespace
