/*
 * Feeds markup strings to ParseRichText and compares the resulting runs with expected ones, field
 * by field through Styled. A run is a stretch of text with one style, so the cases show where runs
 * split, merge and inherit. Markup that cannot be used is expected back as literal text, not
 * dropped and not reported as an error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/RichText.hpp"

namespace {

using engine::Color;
using engine::ui::ParseRichText;
using engine::ui::TextRun;

// Unset colour and size stay empty, which differs from any explicit value: a run compares equal
// only if the parser left them empty as well.
TextRun Styled(std::string text, bool bold = false, bool italic = false, std::optional<Color> color = std::nullopt,
               std::optional<int> size = std::nullopt) {
    TextRun r;
    r.text = std::move(text);
    r.bold = bold;
    r.italic = italic;
    r.color = color;
    r.size = size;
    return r;
}

TEST(RichText, ParsesTheTagSubset) {
    const Color red = Color::FromHex(0xFF0000);
    // Passing true makes the last two digits alpha, so 80 is 128 of 255. It matches the
    // eight-digit form of the colour tag.
    const Color halfBlue = Color::FromHex(0x0000FF80, true);
    struct Case {
        const char* markup;
        std::vector<TextRun> runs;
    };
    // Nested tags add up: the bold run inside the red one is both bold and red. An opening tag
    // that is refused leaves its closing tag as text too, as in the <u> case. Sizes have a lower
    // and an upper limit, since 0 and 99999 are both refused while 60 is accepted. An empty string
    // gives no runs at all, not one empty run.
    const Case cases[] = {
        {"plain", {Styled("plain")}},
        {"", {}},
        {"a <b>bold</b> c", {Styled("a "), Styled("bold", true), Styled(" c")}},
        {"<i>it</i>", {Styled("it", false, true)}},
        {"<b><i>both</i></b>", {Styled("both", true, true)}},
        {"SELECT <color=#FF0000>UPGRADE</color>", {Styled("SELECT "), Styled("UPGRADE", false, false, red)}},
        {"<color=#0000FF80>x</color>", {Styled("x", false, false, halfBlue)}},
        {"<size=60>Big</size> small", {Styled("Big", false, false, std::nullopt, 60), Styled(" small")}},
        {"<color=#FF0000>r<b>rb</b></color>", {Styled("r", false, false, red), Styled("rb", true, false, red)}},
        // Left open: runs to the end.
        {"<b>open", {Styled("open", true)}},
        // Empty tag pairs leave nothing; equal neighbours merge.
        {"a<b></b>b", {Styled("ab")}},
        // Not ours, malformed or closing nothing: kept as text.
        {"<u>x</u>", {Styled("<u>x</u>")}},
        {"<color=red>x", {Styled("<color=red>x")}},
        {"<color=#12345>x", {Styled("<color=#12345>x")}},
        {"<size=0>x", {Styled("<size=0>x")}},
        {"<size=99999>x", {Styled("<size=99999>x")}},
        {"x</b>", {Styled("x</b>")}},
        {"1 < 2 > 0", {Styled("1 < 2 > 0")}},
        {"a <b", {Styled("a <b")}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRichText(c.markup), c.runs) << c.markup;
    }
}

TEST(RichText, ClosingTagEndsTheInnermostOfItsKind) {
    const Color red = Color::FromHex(0xFF0000), green = Color::FromHex(0x00FF00);
    // The first closing tag ends green and brings red back instead of clearing the colour, and the
    // second ends red. The two red runs stay apart because merging applies to neighbours only and
    // the green one lies between them.
    auto runs = ParseRichText("<color=#FF0000>r<color=#00FF00>g</color>r</color>n");
    EXPECT_EQ(runs, (std::vector<TextRun>{Styled("r", false, false, red), Styled("g", false, false, green),
                                          Styled("r", false, false, red), Styled("n")}));
}

}  // namespace
