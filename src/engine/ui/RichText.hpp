#pragma once
// The rich-text subset of UI labels: <b>, <i>, <color=#RRGGBB> or
// <color=#RRGGBBAA>, and <size=N>, each closed by its end tag and nestable.
// A tag that is malformed, unknown or closes nothing open stays as text; a
// tag left open runs to the end.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine::ui {

// A stretch of text in one style; unset colour and size mean the label's own.
struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;
    bool operator==(const TextRun&) const = default;
};

// Splits markup into runs (adjacent runs of the same style are merged; no empty runs).
std::vector<TextRun> ParseRichText(std::string_view markup);

}  // namespace engine::ui
