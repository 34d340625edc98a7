// JSON from outside: text nested deeper than the limit is refused like text
// that is not JSON, before anything recursive can meet it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "engine/json/JsonParse.hpp"

namespace {

namespace json = engine::json;

// Nested(2) gives "[[1]]", so the depth asked for is exactly the number of arrays around the inner
// text.
std::string Nested(std::size_t depth, const std::string& inside = "1") {
    return std::string(depth, '[') + inside + std::string(depth, ']');
}

TEST(JsonParse, TextDeeperThanTheLimitIsRefusedWithoutACrash) {
    struct Case {
        const char* name;
        std::string text;
        bool parses;
        const char* error;
    };
    // The cases are built from the parser's own constant, so changing the limit moves the boundary
    // cases with it.
    const std::size_t limit = json::kMaxDepth;
    const Case cases[] = {
        {"at the limit", Nested(limit), true, ""},
        {"one past the limit", Nested(limit + 1), false, "nests deeper"},
        {"100,000 arrays", Nested(100000), false, "nests deeper"},
        {"100,000 arrays never closed", std::string(100000, '['), false, "nests deeper"},
        {"brackets inside texts do not count", "[\"" + std::string(1000, '[') + "\\\"{\"]", true, ""},
        {"not JSON", "{\"a\":", false, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        const json::Value value = json::Parse(c.text, &error);
        EXPECT_EQ(!value.is_discarded(), c.parses);
        // An empty expected text is found at position 0 of any string, so the cases that parse put
        // no condition on the error.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // What reads a parsed value recursively is safe on anything Parse returns.
        if (!value.is_discarded()) {
            // Dumping walks the whole value recursively, so this would overflow the stack if Parse
            // let a too deep value through.
            EXPECT_FALSE(value.dump().empty());
        }
    }

    // Objects count as arrays do.
    std::string objects;
    // The loop includes i == limit and so opens limit + 1 objects, one too many; the next line
    // closes the same number, which leaves depth as the only reason to refuse.
    for (std::size_t i = 0; i <= limit; ++i) objects += "{\"a\":";
    objects += "1" + std::string(limit + 1, '}');
    std::string error;
    EXPECT_TRUE(json::Parse<nlohmann::json>(objects, &error).is_discarded());
    EXPECT_NE(error.find("nests deeper"), std::string::npos) << error;
}

TEST(JsonParse, RecordsFromTextAreRefusedWhenTooDeep) {
    // The target starts with other contents, which shows that a read replaces them instead of
    // appending.
    std::vector<std::vector<int>> out{{7}};
    EXPECT_TRUE(json::TryFromJsonText("[[1,2],[3]]", out));
    EXPECT_EQ(out, (std::vector<std::vector<int>>{{1, 2}, {3}}));
    // The target still holds the first read's result here, so a partly stored refusal would show
    // in the comparison below.
    EXPECT_FALSE(json::TryFromJsonText(Nested(100000), out));
    EXPECT_EQ(out, (std::vector<std::vector<int>>{{1, 2}, {3}})) << "a refused text leaves the target alone";
}

}  // namespace
