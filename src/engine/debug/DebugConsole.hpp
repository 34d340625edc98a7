#pragma once
// DebugConsole: an overlay for testers that lists option containers as editable fields and
// buttons, grouped by category (categories by name) and sorted by priority inside each. The
// entries are descriptor tables: each names its getter and setter, or its operation.
//
//   auto options = std::make_shared<engine::debug::OptionContainer>();
//   options->Add(engine::debug::OptionEntry::Button("Save", "Wipe", [&] { prefs.DeleteAll(); }));
//   console.AddOptions(options);

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::debug {

enum class OptionKind { Number, Text, Toggle, Button };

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
    void SetOpen(bool open) { open_ = open; }
    // The hide-and-show key.
    void Toggle() { open_ = !open_; }

    // A line of text of the console; the caller draws it with its own text renderer.
    struct Label {
        std::string Text;
        double Left, Top;  // of the text's box, in the surface's pixels (y down)
        int Size;          // pixels
        float R, G, B;
    };
    // Draws the open console's panel, fields and buttons in the top-left corner of a width x
    // height surface, and gives their texts in labels.
    void Paint(cairo_t* cr, int width, int height, std::vector<Label>& labels) const;
    // A press at (x, y) of that surface (y down): runs the button or flips the check box under
    // it. False when the console is hidden or nothing of it is there.
    bool Press(double x, double y, int width, int height) const;

private:
    struct Row {
        const OptionEntry* Entry;  // null for a category's header
        const std::string* Category;
        double Top;
    };
    struct Layout {
        double Left, Top, Width, Height;
        std::vector<Row> Rows;
    };
    Layout Arrange(const std::vector<Group>& groups, int width, int height) const;

    std::vector<std::shared_ptr<OptionContainer>> containers_;
    bool open_ = true;
};

}  // namespace engine::debug
