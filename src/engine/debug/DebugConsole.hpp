#pragma once
// DebugConsole: an overlay for testers that lists option containers as editable fields and
// buttons, grouped by category (categories by name) and sorted by priority inside each. The
// entries are descriptor tables: each names its getter and setter, or its operation.
//
//   auto options = std::make_shared<engine::debug::OptionContainer>();
//   options->Add(engine::debug::OptionEntry::Button("Save", "Wipe", [&] { prefs.DeleteAll(); }));
//   console.AddOptions(options);
//
// Number and Text fields are typed into. A press on a field's row focuses it, filled with its
// live value, read once then: while it is edited its getter is not read again (a getter may have
// side effects), and the runtime gives typed text and the editing keys to the console alone.
// Backspace takes the last code point. Return commits: a Text field is set to the text; a Number
// field to the text read as a number whatever the process locale (std::from_chars), and a text
// that is not a finite number is refused: the field stays open, marked wrong, and nothing is set.
// Escape, a press anywhere else (on the panel or off it), hiding the console or removing the
// field's container cancels without setting. One field is edited at a time.

#include <cairo.h>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::debug {

enum class OptionKind { Number, Text, Toggle, Button };

// The keys an edited field answers.
enum class EditKey { Backspace = 0, Return = 1, Escape = 2 };

struct OptionEntry {
    std::string Name;
    std::string Category;
    int Priority = 0;
    OptionKind Kind = OptionKind::Button;
    std::function<double()> GetNumber;
    std::function<void(double)> SetNumber;
    std::function<std::string()> GetText;
    std::function<void(const std::string&)> SetText;
    std::function<bool()> GetToggle;
    std::function<void(bool)> SetToggle;
    std::function<void()> Invoke;

    static OptionEntry Number(std::string category, std::string name, std::function<double()> get,
                              std::function<void(double)> set, int priority = 0);
    static OptionEntry Text(std::string category, std::string name, std::function<std::string()> get,
                            std::function<void(const std::string&)> set, int priority = 0);
    static OptionEntry Toggle(std::string category, std::string name, std::function<bool()> get,
                              std::function<void(bool)> set, int priority = 0);
    static OptionEntry Button(std::string category, std::string name, std::function<void()> invoke, int priority = 0);
};

class OptionContainer {
public:
    void Add(OptionEntry entry) { entries_.push_back(std::move(entry)); }
    const std::vector<OptionEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    // The entry of that name, or null.
    const OptionEntry* Find(const std::string& name) const;
    // Keeps the object whose operations the entries call alive as long as the container.
    void KeepAlive(std::shared_ptr<void> owner) { owner_ = std::move(owner); }

private:
    std::vector<OptionEntry> entries_;
    std::shared_ptr<void> owner_;
};

class DebugConsole {
public:
    struct Group {
        std::string Category;
        std::vector<const OptionEntry*> Entries;
    };

    // A container already shown is not added twice.
    void AddOptions(std::shared_ptr<OptionContainer> options);
    void RemoveOptions(const OptionContainer& options);
    bool Contains(const OptionContainer& options) const;
    std::size_t ContainerCount() const { return containers_.size(); }

    // Categories by name; inside each, entries by priority, then in the order they were added.
    std::vector<Group> Groups() const;

    bool IsOpen() const { return open_; }
    void SetOpen(bool open);
    // The hide-and-show key.
    void Toggle() { SetOpen(!open_); }

    // A field is being edited: typed text and the editing keys are the console's.
    bool IsEditing() const { return EditedEntry() != nullptr; }
    // The entry being edited, or null.
    const OptionEntry* EditedEntry() const;
    // What was typed so far, UTF-8 (empty when nothing is edited).
    std::string EditText() const;
    // The last Return was refused (not a finite number); the next change of the text clears it.
    bool EditRefused() const { return edit_ && edit_->Refused; }
    // Typed text, UTF-8 (malformed bytes and control codes are dropped), to the edited field.
    // False, and nothing done, when no field is edited.
    bool TextInput(std::string_view text);
    // An editing key to the edited field; false, and nothing done, when no field is edited.
    bool Key(EditKey key);

    // A line of text of the console; the caller draws it with its own text renderer.
    struct Label {
        std::string Text;
        double Left, Top;  // of the text's box, in the surface's pixels (y down)
        int Size;          // pixels
        float R, G, B;
        double MaxWidth = 0;  // pixels the text may take; what is wider is cut (0: no limit)
        // An edit caret after the text; a text wider than MaxWidth then shows its end, as typed.
        bool Caret = false;
    };
    // Draws the open console's panel, fields and buttons in the top-left corner of a width x
    // height surface, and gives their texts in labels.
    void Paint(cairo_t* cr, int width, int height, std::vector<Label>& labels) const;
    // Where the panel lies on a width x height surface (y down): Paint draws nothing outside it but its
    // outline's half pixel.
    struct Bounds {
        double Left, Top, Width, Height;
    };
    Bounds PanelBounds(int width, int height) const;
    // The open console's panel is at (x, y) of a width x height surface (y down).
    bool Covers(double x, double y, int width, int height) const;
    // A press at (x, y) of that surface (y down): runs the button, flips the check box or focuses
    // the field under it; any press but one on the edited field cancels that edit. False when the
    // console is hidden or the press is off its panel: the press is then not the console's.
    bool Press(double x, double y, int width, int height);

private:
    struct Row {
        const OptionEntry* Entry;  // null for a category's header
        const std::string* Category;
        double Top;
    };
    struct Layout {
        double Left, Top, Width, Height;
        std::vector<Row> Rows;
        bool Contains(double x, double y) const;
    };
    Layout Arrange(const std::vector<Group>& groups, int width, int height) const;
    // The container that holds the entry, and its place there.
    std::optional<std::pair<std::shared_ptr<OptionContainer>, std::size_t>> Locate(const OptionEntry* entry) const;
    void BeginEdit(const OptionEntry& entry);
    const std::string& ShownText(const OptionEntry& entry) const;
    // What a number or text field shows when it is not being edited.
    std::string FieldText(const OptionEntry& entry) const;
    void Commit();

    // The edited field, by its container and place: entries stay where they are while their
    // container lives, and the container is held so a setter that removes it is safe.
    struct Edit {
        std::shared_ptr<OptionContainer> Container;
        std::size_t Index = 0;
        std::u32string Text;
        bool Refused = false;
    };

    std::vector<std::shared_ptr<OptionContainer>> containers_;
    std::optional<Edit> edit_;
    // What each text field shows, read once while the console is open (a text getter may do more than
    // read) and replaced by what is set through the field; numbers are read live.
    mutable std::map<const OptionEntry*, std::string> shownTexts_;
    bool open_ = true;
};

}  // namespace engine::debug
