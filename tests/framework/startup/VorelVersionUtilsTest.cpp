// Version texts as start-up compares them: piece by piece, missing pieces 0, "_internal" ignored,
// pieces read in the invariant culture's any-number style with a bad piece counting 0.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/startup/VorelVersionUtils.hpp"

namespace vorel {
namespace {

TEST(VorelVersionUtils, ComparesPieceByPiece) {
    struct Case {
        const char* latest;
        const char* running;
        int expected;
    };
    const Case cases[] = {
        {"1.2", "1.2.0", 0},         // a missing piece counts 0
        {"1.10", "1.9", 1},          // numbers, not texts
        {"2.0_internal", "2.0", 0},  // the internal mark is dropped
        {"0.0.0", "1.0.0", -1},      // the default latest version is never newer
        {"1.0.1", "1.0", 1},
        {"1.0", "1.0.1", -1},
        {"", "1.0.0", 0},  // an empty text never asks for an update
        {"2.0.0", "", 0},
        {"1.x.3", "1.0.3", 0},           // a bad piece counts 0
        {"1..2", "1.0.2", 0},            // so does an empty one
        {"1.2_internal.3", "1.2.3", 0},  // "_internal" anywhere
        {" 2 . 1 ", "2.1", 0},           // blanks around a piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.latest) + " vs " + c.running);
        EXPECT_EQ(VorelVersionUtils::CompareVersions(c.latest, c.running), c.expected);
    }
}

TEST(VorelVersionUtils, ReadsEachPieceInTheAnyNumberStyle) {
    struct Case {
        const char* piece;
        bool reads;
        int value;
    };
    const Case cases[] = {
        {"7", true, 7},
        {"+7", true, 7},
        {"-7", true, -7},
        {"7-", true, -7},
        {"(7)", true, -7},
        {"1,000", true, 1000},
        {"7.0", true, 7},
        {"7.", true, 7},
        {"1e3", true, 1000},
        {"1.5e1", true, 15},
        {"\xC2\xA4"
         "5",
         true, 5},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"7.5", false, 0},
        {"2147483648", false, 0},
        {"1e10", false, 0},
        {",1", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"1e", false, 0},
        {"$5", false, 0},
        {"--7", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.piece);
        int value = -99;
        EXPECT_EQ(VorelVersionUtils::TryParsePiece(c.piece, value), c.reads);
        EXPECT_EQ(value, c.value);
    }
    EXPECT_EQ(VorelVersionUtils::VersionStringToInts("3.bad..1,5_internal"), (std::vector<int>{3, 0, 0, 15}));
    EXPECT_EQ(VorelVersionUtils::VersionPiece({4, 5}, 2), 0);
    EXPECT_TRUE(VorelVersionUtils::IsEqualVersion("1.0", "1.0"));
    EXPECT_FALSE(VorelVersionUtils::IsEqualVersion("1.0", "1.0.0"));
}

}  // namespace
}  // namespace vorel
