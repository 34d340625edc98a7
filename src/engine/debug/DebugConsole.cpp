/*
 * Shows the options of the registered containers as a panel of rows and turns presses and typing
 * into calls of their callbacks. Groups and Arrange rebuild the rows from the containers on each
 * call, and Paint and Press both use them, so what is pressed is what was drawn as long as the
 * options and the size stay the same. At most one field is edited at a time: Press starts the
 * edit, TextInput and Key change it, and Return commits it. Shown texts are cached by entry
 * address, so removing a container must clear its entries there as well.
 */
#include "engine/debug/DebugConsole.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <system_error>

#include "engine/core/Utf8.hpp"
#include "engine/render/CairoTexture.hpp"

namespace engine::debug {

namespace {

// Fills what the four kinds share. The callbacks stay empty here, and each factory sets only those
// of its own kind.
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
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so the conversion fits and its error code need not be looked at.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

// Either callback may be empty: without a getter the field is blank, and without a setter a
// committed number goes nowhere.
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

// The first match wins, whatever its category. The pointer leads into the container's own list and
// must not outlive it.
const OptionEntry* OptionContainer::Find(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.Name == name) return &entry;
    return nullptr;
}

void DebugConsole::AddOptions(std::shared_ptr<OptionContainer> options) {
    // Containers are told apart by address, not content. Adding one twice would list its rows
    // twice.
    if (!options || Contains(*options)) return;
    containers_.push_back(std::move(options));
}

void DebugConsole::RemoveOptions(const OptionContainer& options) {
    // The edit and the cached texts go before the container, because the last step may release the
    // final reference and destroy options with its entries. A cached text left behind could later
    // show up for a new entry at the same address.
    if (edit_ && edit_->Container.get() == &options) edit_.reset();
    for (const auto& entry : options.Entries()) shownTexts_.erase(&entry);
    std::erase_if(containers_, [&](const auto& held) { return held.get() == &options; });
}

bool DebugConsole::Contains(const OptionContainer& options) const {
    return std::any_of(containers_.begin(), containers_.end(),
                       [&](const auto& held) { return held.get() == &options; });
}

// The groups point at entries inside the containers, so they are good only until the options
// change; callers build them afresh and do not store them.
std::vector<DebugConsole::Group> DebugConsole::Groups() const {
    // The map puts the categories in alphabetical (byte) order and merges a category that several
    // containers share.
    std::map<std::string, std::vector<const OptionEntry*>> byCategory;
    for (const auto& container : containers_)
        for (const auto& entry : container->Entries()) byCategory[entry.Category].push_back(&entry);
    std::vector<Group> groups;
    for (auto& [category, entries] : byCategory) {
        // Lower priorities come first. The stable sort keeps entries of equal priority in the
        // order they were added, so rows do not jump about between calls.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const OptionEntry* a, const OptionEntry* b) { return a->Priority < b->Priority; });
        groups.push_back({category, std::move(entries)});
    }
    return groups;
}

namespace {

constexpr double kMargin = 12, kRowHeight = 26, kHeaderHeight = 30, kPadding = 12, kFieldWidth = 150;
constexpr double kFieldInset = 6;  // of the value's text inside its box, on both sides

// A finite number in the whole text, or nothing: no locale, no leading spaces or signs but a minus,
// no trailing rest; out of range ("1e999") is refused rather than taken as infinity or zero.
std::optional<double> ParseNumber(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // Stopping before the end means a trailing rest: "1,5" parses as 1 and stops at the comma, so
    // it is refused. The finite check is needed because from_chars also accepts "inf" and "nan".
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

void DebugConsole::SetOpen(bool open) {
    open_ = open;
    if (open_) return;
    // Closing throws away an unfinished edit without calling its setter.
    edit_.reset();
    // Shown again, the texts are read again.
    shownTexts_.clear();
}

// Numbers are read from their getter on each call, while texts come through the cache and may lag
// behind their source.
std::string DebugConsole::FieldText(const OptionEntry& entry) const {
    if (entry.Kind == OptionKind::Text) return ShownText(entry);
    return entry.GetNumber ? NumberText(entry.GetNumber()) : std::string();
}

// The getter runs once for an entry; later calls return the stored text until the panel closes,
// the options are removed or a commit replaces it.
const std::string& DebugConsole::ShownText(const OptionEntry& entry) const {
    auto shown = shownTexts_.find(&entry);
    if (shown == shownTexts_.end())
        shown = shownTexts_.emplace(&entry, entry.GetText ? entry.GetText() : std::string()).first;
    return shown->second;
}

// Finds the entry by address and returns its container and position. The shared pointer keeps the
// container alive for an edit, and the index can be checked again later, which a bare entry
// pointer could not.
std::optional<std::pair<std::shared_ptr<OptionContainer>, std::size_t>> DebugConsole::Locate(
    const OptionEntry* entry) const {
    for (const auto& container : containers_) {
        const auto& entries = container->Entries();
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (&entries[i] == entry) return std::pair{container, i};
    }
    return std::nullopt;
}

const OptionEntry* DebugConsole::EditedEntry() const {
    // The index is checked on each call, since the container's list may have become shorter since
    // the edit began.
    if (!edit_ || edit_->Index >= edit_->Container->Entries().size()) return nullptr;
    return &edit_->Container->Entries()[edit_->Index];
}

std::string DebugConsole::EditText() const {
    return edit_ ? utf8::Encode(edit_->Text) : std::string();
}

void DebugConsole::BeginEdit(const OptionEntry& entry) {
    // An entry that is in none of the held containers cannot be edited, and an edit already under
    // way is then left alone.
    auto located = Locate(&entry);
    if (!located) return;
    // The edit starts from what the field shows: a text is not read again for it.
    std::u32string text = utf8::Decode(FieldText(entry));
    // The field is a single line, so "a\nb" is edited, and committed, as "ab".
    std::erase_if(text, utf8::IsControl);
    edit_ = Edit{std::move(located->first), located->second, std::move(text), false};
}

// The result says whether an edit took the input, not whether the text changed: input made only of
// control characters is still consumed.
bool DebugConsole::TextInput(std::string_view text) {
    if (!IsEditing()) return false;
    bool changed = false;
    for (char32_t c : utf8::Decode(text)) {
        if (utf8::IsControl(c)) continue;
        edit_->Text.push_back(c);
        changed = true;
    }
    if (changed) edit_->Refused = false;
    return true;
}

bool DebugConsole::Key(EditKey key) {
    if (!IsEditing()) return false;
    switch (key) {
        case EditKey::Backspace:
            if (edit_->Text.empty()) break;
            // Removes one code point, not one visible character: a letter followed by a combining
            // accent loses the accent first.
            edit_->Text.pop_back();
            edit_->Refused = false;
            break;
        case EditKey::Return:
            Commit();
            break;
        case EditKey::Escape:
            edit_.reset();
            break;
    }
    return true;
}

void DebugConsole::Commit() {
    // Callers must make sure that an edit is under way and its entry still exists, as the result
    // is dereferenced unchecked.
    const OptionEntry& entry = *EditedEntry();
    const std::string text = utf8::Encode(edit_->Text);
    std::optional<double> number;
    if (entry.Kind == OptionKind::Number) {
        number = ParseNumber(text);
        if (!number) {
            // A number that does not parse keeps the edit open with its text intact, so it can be
            // corrected; the setter is not called.
            edit_->Refused = true;
            return;
        }
    }
    // The edit ends before the setter runs, and the setter is a copy held here: it may show, hide or
    // remove options (its own included) without pulling anything from under this call.
    const Edit done = std::move(*edit_);
    // done still holds the container's shared pointer, so entry stays valid to the end of this
    // call even if the setter removes its options.
    edit_.reset();
    if (number) {
        if (const auto set = entry.SetNumber) set(*number);
    } else if (const auto set = entry.SetText) {
        // Stored before the setter runs. If the setter removes the options or closes the panel,
        // this text is cleared with the rest; stored afterwards, it would bring back a key for an
        // entry that may be gone.
        shownTexts_[&entry] = text;
        set(text);
    }
}

// Rows point into groups, which must outlive the layout. One group of two entries puts its header
// at y = 24 and the entries at 54 and 80; y ends at 106, so the panel is 106 high and runs from 12
// to 118. A header row is known by its null Entry.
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
    // Only the panel is shortened to fit the window; rows past its bottom stay in the list, where
    // Paint clips their shapes and Press does not reach them.
    layout.Height = std::min(y + kPadding - kMargin, height - 2 * kMargin);
    return layout;
}

bool DebugConsole::Layout::Contains(double x, double y) const {
    return x >= Left && x <= Left + Width && y >= Top && y <= Top + Height;
}

DebugConsole::Bounds DebugConsole::PanelBounds(int width, int height) const {
    // The groups are a temporary that is gone after this statement, so only the layout's numbers
    // may be read here, not its rows.
    const Layout layout = Arrange(Groups(), width, height);
    return {layout.Left, layout.Top, layout.Width, layout.Height};
}

bool DebugConsole::Covers(double x, double y, int width, int height) const {
    return open_ && Arrange(Groups(), width, height).Contains(x, y);
}

// True means the panel took the press, even on a header or empty space.
bool DebugConsole::Press(double x, double y, int width, int height) {
    // Kept in a local because the layout's rows refer to it throughout the call.
    const auto groups = Groups();
    const Layout layout = Arrange(groups, width, height);
    if (!open_ || !layout.Contains(x, y)) {
        // A press elsewhere, or with the panel closed, abandons the edit without committing it.
        edit_.reset();
        return false;
    }
    const OptionEntry* hit = nullptr;
    for (const Row& row : layout.Rows) {
        // The lower edge belongs to the next row: with rows at 54 and 80, a press at exactly 80
        // hits only the second.
        if (row.Entry && y >= row.Top && y < row.Top + kRowHeight) {
            hit = row.Entry;
            break;
        }
    }
    // Pressing the field being edited keeps what was typed; any other row ends the edit
    // uncommitted.
    if (hit == nullptr || hit != EditedEntry()) edit_.reset();
    if (hit == nullptr) return true;
    switch (hit->Kind) {
        case OptionKind::Button:
            // A copy: the operation may remove options (this one's container too).
            if (const auto invoke = hit->Invoke) invoke();
            break;
        case OptionKind::Toggle:
            // Needs both callbacks, as the new value is the opposite of the one just read. The
            // setter is copied for the same reason as a button's operation.
            if (hit->GetToggle && hit->SetToggle) {
                const auto set = hit->SetToggle;
                set(!hit->GetToggle());
            }
            break;
        case OptionKind::Number:
        case OptionKind::Text:
            // An edit that is still open here belongs to this very entry, so starting again would
            // discard the typed text.
            if (!edit_) BeginEdit(*hit);
            break;
    }
    return true;
}

// Draws only the shapes with cairo; texts are appended to labels with position, size and colour
// for the caller to draw.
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
    // The stroke used up the path, so it is built again to serve as the clip. The clip lasts until
    // cairo_restore, which also puts back the caller's cairo state.
    RoundedRectPath(cr, layout.Left, layout.Top, layout.Width, layout.Height, 10);
    cairo_clip(cr);

    // In a panel 420 wide the content runs from 24 to 420 and value boxes start at 270.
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
            // Without a getter the toggle is drawn as off.
            const bool on = entry.GetToggle && entry.GetToggle();
            RoundedRectPath(cr, right - boxHeight, boxTop, boxHeight, boxHeight, 4);
            cairo_set_source_rgb(cr, on ? 0.30 : 0.20, on ? 0.70 : 0.22, on ? 0.40 : 0.26);
            cairo_fill(cr);
            if (on) {
                cairo_set_source_rgb(cr, 1, 1, 1);
                cairo_set_line_width(cr, 2);
                // The tick in box coordinates, for a box 20 high: (4, 10) to (10, 16) to (16, 4).
                cairo_move_to(cr, right - boxHeight + 4, boxTop + boxHeight / 2);
                cairo_line_to(cr, right - boxHeight / 2, boxTop + boxHeight - 4);
                cairo_line_to(cr, right - 4, boxTop + 4);
                cairo_stroke(cr);
            }
            continue;
        }
        // The box less its inset on both sides, 138, passed along with the label as the width its
        // text has.
        const double textWidth = kFieldWidth - 2 * kFieldInset;
        // Compared by address, so a second entry with the same name is not drawn as edited.
        if (&entry == EditedEntry()) {
            // Its getter is not read while it is edited: the box shows what is typed.
            const bool refused = edit_->Refused;
            RoundedRectPath(cr, fieldLeft, boxTop, kFieldWidth, boxHeight, 4);
            cairo_set_source_rgb(cr, refused ? 0.24 : 0.08, 0.09, refused ? 0.10 : 0.12);
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, refused ? 0.95 : 0.36, refused ? 0.33 : 0.62, refused ? 0.33 : 1.0);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            labels.push_back({EditText(), fieldLeft + kFieldInset, y + 5, 13, 1, refused ? 0.62f : 1,
                              refused ? 0.62f : 1, textWidth, true});
            continue;
        }
        const std::string value = FieldText(entry);
        RoundedRectPath(cr, fieldLeft, boxTop, kFieldWidth, boxHeight, 4);
        cairo_set_source_rgb(cr, 0.18, 0.20, 0.24);
        cairo_fill(cr);
        labels.push_back({value, fieldLeft + kFieldInset, y + 5, 13, 0.95f, 0.95f, 0.95f, textWidth});
    }
    cairo_restore(cr);
}

}  // namespace engine::debug
