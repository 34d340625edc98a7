/*
 * Turns marked-up label text into a flat list of styled runs in one left-to-right scan. Plain
 * characters gather in a buffer while a stack holds the tags now open; the buffer is flushed as a
 * run in the stack's style just before a recognised tag changes that stack. Whatever does not
 * parse as a tag falls through to the buffer, so no input is rejected.
 */
#include "engine/ui/RichText.hpp"

#include <charconv>
#include <cstdint>

namespace engine::ui {

namespace {

enum class Tag { Bold, Italic, Color, Size };

struct Open {
    Tag tag;
    Color color;
    int size = 0;
};

std::optional<Color> ParseHexColor(std::string_view v) {
    if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
    std::uint32_t hex = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), hex, 16);
    // The parse stops at the first character that is not a hex digit; without the end check
    // #12345G would pass as 12345.
    if (ec != std::errc{} || end != v.data() + v.size()) return std::nullopt;
    return Color::FromHex(hex, v.size() == 9);
}

std::optional<int> ParseSize(std::string_view v) {
    int n = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    // Bounded so a typo cannot ask the font layer for a glyph a million pixels tall.
    if (ec != std::errc{} || end != v.data() + v.size() || n < 1 || n > 1000) return std::nullopt;
    return n;
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view markup) {
    std::vector<TextRun> runs;
    std::vector<Open> stack;
    std::string pending;

    auto style = [&] {
        TextRun r;
        // Runs from the outermost tag to the innermost, so the colour or size opened last wins and
        // closing it brings back the outer one.
        for (const Open& o : stack) {
            switch (o.tag) {
                case Tag::Bold:
                    r.bold = true;
                    break;
                case Tag::Italic:
                    r.italic = true;
                    break;
                case Tag::Color:
                    r.color = o.color;
                    break;
                case Tag::Size:
                    r.size = o.size;
                    break;
            }
        }
        return r;
    };
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun r = style();
        r.text = std::move(pending);
        pending.clear();
        // An empty bold pair between a and b leaves two plain pieces, which join here into the one
        // run ab.
        if (!runs.empty()) {
            TextRun& last = runs.back();
            if (last.bold == r.bold && last.italic == r.italic && last.color == r.color && last.size == r.size) {
                last.text += r.text;
                return;
            }
        }
        runs.push_back(std::move(r));
    };
    // Removes the innermost open tag of this kind even when others were opened after it: closing
    // bold before a nested italic leaves the italic in force.
    auto close = [&](Tag tag) {
        for (size_t i = stack.size(); i-- > 0;) {
            if (stack[i].tag == tag) {
                flush();
                stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    };
    auto tryTag = [&](std::string_view body) {
        auto open = [&](Open o) {
            flush();
            stack.push_back(o);
            return true;
        };
        if (body == "b") return open({Tag::Bold, {}, 0});
        if (body == "i") return open({Tag::Italic, {}, 0});
        if (body == "/b") return close(Tag::Bold);
        if (body == "/i") return close(Tag::Italic);
        if (body == "/color") return close(Tag::Color);
        if (body == "/size") return close(Tag::Size);
        if (body.starts_with("color=")) {
            auto c = ParseHexColor(body.substr(6));
            return c && open({Tag::Color, *c, 0});
        }
        if (body.starts_with("size=")) {
            auto n = ParseSize(body.substr(5));
            return n && open({Tag::Size, {}, *n});
        }
        return false;
    };

    size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] == '<') {
            size_t end = markup.find('>', i + 1);
            if (end != std::string_view::npos && tryTag(markup.substr(i + 1, end - i - 1))) {
                i = end + 1;
                continue;
            }
        }
        // Only this character becomes text, so a valid tag directly behind a stray opening bracket
        // is still recognised.
        pending += markup[i];
        ++i;
    }
    flush();
    return runs;
}

}  // namespace engine::ui
