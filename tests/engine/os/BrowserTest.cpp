/*
 * Checks which addresses Browser agrees to open and that the opened ones, and no others, are
 * recorded with their options in order. The log is silenced for the test and turned on again at
 * its end.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/os/Browser.hpp"

namespace {

TEST(Browser, OpensOnlyWebAddressesAndRecordsThem) {
    engine::Log::SetStderr(false);
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"http://127.0.0.1:8080/a?b=c#d", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"mygame://deeplink", false},
        {"https://", false},
        {"https:///path", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n", false},
        {"", false},
    };
    engine::Browser browser;
    int opened = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(browser.OpenURL(c.url, {.title = "Vorel"}), c.opens) << c.url;
        if (c.opens) {
            ++opened;
            // This has to be an ASSERT, because back() on an empty list is undefined.
            ASSERT_EQ(browser.Opened().size(), static_cast<size_t>(opened));
            EXPECT_EQ(browser.Opened().back().url, c.url);
            EXPECT_EQ(browser.Opened().back().options.title, "Vorel");
        }
    }
    EXPECT_EQ(browser.Opened().size(), 3u);
    browser.ClearOpened();
    EXPECT_TRUE(browser.Opened().empty());
    engine::Log::SetStderr(true);
}

}  // namespace
