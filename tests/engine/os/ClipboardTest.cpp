/*
 * Checks that a clipboard without a desktop behind it keeps the last text set.
 */
#include <gtest/gtest.h>

#include "engine/os/Clipboard.hpp"

namespace engine {
namespace {

TEST(Clipboard, HeadlessRecordsTheTextWithoutTheDesktopClipboard) {
    Clipboard clipboard;
    EXPECT_FALSE(clipboard.UsesSystemClipboard());
    EXPECT_EQ(clipboard.Text(), "");
    EXPECT_TRUE(clipboard.SetText("account-42"));
    EXPECT_EQ(clipboard.Text(), "account-42");
    // Setting an empty text succeeds and replaces the old one; it is not ignored.
    EXPECT_TRUE(clipboard.SetText(""));
    EXPECT_EQ(clipboard.Text(), "");
}

}  // namespace
}  // namespace engine
