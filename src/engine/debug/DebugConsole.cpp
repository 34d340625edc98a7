#include "engine/debug/DebugConsole.hpp"

#include <algorithm>
#include <charconv>
#include <map>

#include "engine/render/CairoTexture.hpp"

namespace engine::debug {

namespace {

OptionEntry Make(std::string category, std::string name, OptionKind kind, int priority) {
    OptionEntry entry;
    entry.Name = std::move(name);
    entry.Category = std::move(category);
    entry.Kind = kind;
    entry.Priority = priority;
    return entry;
}

// Shortest round-trip text, whatever the process locale says about decimal marks.
std::string NumberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

OptionEntry OptionEntry::Number(std::string category, std::string name, std::function<double()> get,
                                std::function<void(double)> set, int priority) {
    OptionEntry entry = Make(std::move(category), std::move(name), OptionKind::Number, priority);
    entry.GetNumber = std::move(get);
    entry.SetNumber = std::move(set);
    return entry;
}

OptionEntry OptionEntry::Text(std::string category, std::string name, std::function<std::string()> get,
                              std::function<void(const std::string&)> set, int priority) {
    OptionEntry entry = Make(std::move(category), std::move(name), OptionKind::Text, priority);
    entry.GetText = std::move(get);
    entry.SetText = std::move(set);
    return entry;
}

OptionEntry OptionEntry::Toggle(std::string category, std::string name, std::function<bool()> get,
                                std::function<void(bool)> set, int priority) {
    OptionEntry entry = Make(std::move(category), std::move(name), OptionKind::Toggle, priority);
    entry.GetToggle = std::move(get);
    entry.SetToggle = std::move(set);
    return entry;
}

OptionEntry OptionEntry::Button(std::string category, std::string name, std::function<void()> invoke, int priority) {
    OptionEntry entry = Make(std::move(category), std::move(name), OptionKind::Button, priority);
    entry.Invoke = std::move(invoke);
    return entry;
}

const OptionEntry* OptionContainer::Find(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.Name == name) return &entry;
    return nullptr;
}

void DebugConsole::AddOptions(std::shared_ptr<OptionContainer> options) {
    if (!options || Contains(*options)) return;
    containers_.push_back(std::move(options));
}

void DebugConsole::RemoveOptions(const OptionContainer& options) {
    std::erase_if(containers_, [&](const auto& held) { return held.get() == &options; });
}

bool DebugConsole::Contains(const OptionContainer& options) const {
    return std::any_of(containers_.begin(), containers_.end(),
                       [&](const auto& held) { return held.get() == &options; });
}

std::vector<DebugConsole::Group> DebugConsole::Groups() const {
    std::map<std::string, std::vector<const OptionEntry*>> byCategory;
    for (const auto& container : containers_)
        for (const auto& entry : container->Entries()) byCategory[entry.Category].push_back(&entry);
    std::vector<Group> groups;
    for (auto& [category, entries] : byCategory) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const OptionEntry* a, const OptionEntry* b) { return a->Priority < b->Priority; });
        groups.push_back({category, std::move(entries)});
    }
    return groups;
}

namespace {

constexpr double kMargin = 12, kRowHeight = 26, kHeaderHeight = 30, kPadding = 12, kFieldWidth = 150;

}  // namespace

DebugConsole::Layout DebugConsole::Arrange(const std::vector<Group>& groups, int width, int height) const {
    Layout layout{kMargin, kMargin, std::min(420.0, width - 2 * kMargin), 0, {}};
    double y = kMargin + kPadding;
    for (const auto& group : groups) {
        layout.Rows.push_back({nullptr, &group.Category, y});
        y += kHeaderHeight;
        for (const OptionEntry* entry : group.Entries) {
            layout.Rows.push_back({entry, &group.Category, y});
            y += kRowHeight;
        }
    }
    layout.Height = std::min(y + kPadding - kMargin, height - 2 * kMargin);
    return layout;
}

bool DebugConsole::Press(double x, double y, int width, int height) const {
    if (!open_) return false;
    const auto groups = Groups();
    const Layout layout = Arrange(groups, width, height);
    if (x < layout.Left || x > layout.Left + layout.Width || y < layout.Top || y > layout.Top + layout.Height)
        return false;
    for (const Row& row : layout.Rows) {
        if (!row.Entry || y < row.Top || y >= row.Top + kRowHeight) continue;
        if (row.Entry->Kind == OptionKind::Button && row.Entry->Invoke) row.Entry->Invoke();
        if (row.Entry->Kind == OptionKind::Toggle && row.Entry->GetToggle && row.Entry->SetToggle)
            row.Entry->SetToggle(!row.Entry->GetToggle());
    }
    return true;
}

void DebugConsole::Paint(cairo_t* cr, int width, int height, std::vector<Label>& labels) const {
    if (!open_) return;
    const auto groups = Groups();
    const Layout layout = Arrange(groups, width, height);

    cairo_save(cr);
    RoundedRectPath(cr, layout.Left, layout.Top, layout.Width, layout.Height, 10);
    cairo_set_source_rgba(cr, 0.10, 0.11, 0.14, 0.88);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    RoundedRectPath(cr, layout.Left, layout.Top, layout.Width, layout.Height, 10);
    cairo_clip(cr);

    const double left = layout.Left + kPadding, right = layout.Left + layout.Width - kPadding;
    const double fieldLeft = right - kFieldWidth;
    for (const Row& row : layout.Rows) {
        const double y = row.Top;
        if (!row.Entry) {
            labels.push_back({*row.Category, left, y + 5, 15, 0.98f, 0.76f, 0.30f});
            cairo_set_source_rgba(cr, 0.98, 0.76, 0.30, 0.4);
            cairo_rectangle(cr, left, y + kHeaderHeight - 4, right - left, 1);
            cairo_fill(cr);
            continue;
        }
        const OptionEntry& entry = *row.Entry;
        const double boxTop = y + 3, boxHeight = kRowHeight - 6;
        if (entry.Kind == OptionKind::Button) {
            RoundedRectPath(cr, left, boxTop, right - left, boxHeight, 5);
            cairo_set_source_rgb(cr, 0.24, 0.44, 0.78);
            cairo_fill(cr);
            labels.push_back({entry.Name, left + 8, y + 5, 13, 1, 1, 1});
            continue;
        }
        labels.push_back({entry.Name, left, y + 5, 13, 0.88f, 0.90f, 0.93f});
        if (entry.Kind == OptionKind::Toggle) {
            const bool on = entry.GetToggle && entry.GetToggle();
            RoundedRectPath(cr, right - boxHeight, boxTop, boxHeight, boxHeight, 4);
            cairo_set_source_rgb(cr, on ? 0.30 : 0.20, on ? 0.70 : 0.22, on ? 0.40 : 0.26);
            cairo_fill(cr);
            if (on) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, 2);
                cairo_move_to(cr, right - boxHeight + 4, boxTop + boxHeight / 2);
                cairo_line_to(cr, right - boxHeight / 2, boxTop + boxHeight - 4);
                cairo_line_to(cr, right - 4, boxTop + 4);
                cairo_stroke(cr);
            }
            continue;
        }
        const std::string value = entry.Kind == OptionKind::Number
                                      ? (entry.GetNumber ? NumberText(entry.GetNumber()) : std::string())
                                      : (entry.GetText ? entry.GetText() : std::string());
        RoundedRectPath(cr, fieldLeft, boxTop, kFieldWidth, boxHeight, 4);
        cairo_set_source_rgb(cr, 0.18, 0.20, 0.24);
        cairo_fill(cr);
        labels.push_back({value, fieldLeft + 6, y + 5, 13, 0.95f, 0.95f, 0.95f});
    }
    cairo_restore(cr);
}

}  // namespace engine::debug
