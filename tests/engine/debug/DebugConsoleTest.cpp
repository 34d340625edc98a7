/*
 * Drives the debug console as a window would: containers of options go in, presses, keys and text
 * are sent by surface position or focus, and the results are read from the option callbacks, the
 * returned labels and the painted pixels. A press on a field starts an edit filled with its value,
 * typing changes only the edit's text, and Return hands it to the setter or marks it refused.
 * Fields supplies one console with counting callbacks for the editing tests. The positions used
 * follow from the panel's padding, header and row heights, so a change of layout must be carried
 * through here.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/debug/DebugConsole.hpp"

namespace engine::debug {
namespace {

// Flattens the groups into headers in brackets followed by their entry names, so that one
// comparison checks the order of both groups and entries.
std::vector<std::string> Layout(const DebugConsole& console) {
    std::vector<std::string> lines;
    for (const auto& group : console.Groups()) {
        lines.push_back("[" + group.Category + "]");
        for (const OptionEntry* entry : group.Entries) lines.push_back(entry->Name);
    }
    return lines;
}

// Ads is added last but shown first, so categories are sorted and not kept in order of arrival.
// Within Save, the two entries of priority 1 come from different containers and both stand before
// Wipe with its 5.
TEST(DebugConsole, GroupsByCategoryAndSortsByPriorityAcrossContainers) {
    DebugConsole console;
    auto game = std::make_shared<OptionContainer>();
    game->Add(OptionEntry::Button("z-----z", "Spacer", [] {}));
    game->Add(OptionEntry::Button(
        "Save", "Wipe", [] {}, 5));
    game->Add(OptionEntry::Button(
        "Save", "Backup", [] {}, 1));
    auto extra = std::make_shared<OptionContainer>();
    extra->Add(OptionEntry::Toggle(
        "Ads", "Skip", [] { return false; }, [](bool) {}));
    extra->Add(OptionEntry::Button(
        "Save", "Restore", [] {}, 1));
    console.AddOptions(game);
    console.AddOptions(extra);
    // Adding the same container a second time changes nothing: the count stays 2 and Skip and
    // Restore are listed once.
    console.AddOptions(extra);
    EXPECT_EQ(console.ContainerCount(), 2u);
    EXPECT_EQ(Layout(console), (std::vector<std::string>{"[Ads]", "Skip", "[Save]", "Backup", "Restore", "Wipe",
                                                         "[z-----z]", "Spacer"}));

    // The Ads group goes with its only entry, so no empty header stays, while Save loses just the
    // entry that came from this container.
    console.RemoveOptions(*extra);
    EXPECT_FALSE(console.Contains(*extra));
    EXPECT_EQ(Layout(console), (std::vector<std::string>{"[Save]", "Backup", "Wipe", "[z-----z]", "Spacer"}));
}

// Press returns whether the console took the press, which is a separate matter from whether
// anything ran.
TEST(DebugConsole, PressRunsTheButtonOrFlipsTheCheckBoxUnderIt) {
    DebugConsole console;
    int wipes = 0;
    bool skip = false;
    auto options = std::make_shared<OptionContainer>();
    options->Add(OptionEntry::Button("Save", "Wipe", [&] { ++wipes; }));
    options->Add(OptionEntry::Toggle(
        "Ads", "Skip", [&] { return skip; }, [&](bool v) { skip = v; }));
    console.AddOptions(options);
    // Panel at 12 + 12 padding; "Ads" header 30, its row 26, then the "Save" header and row.
    const double skipRow = 24 + 30 + 13, wipeRow = 24 + 30 + 26 + 30 + 13;

    // The presses aim at the middle of a row: Skip covers 54 to 80, so 67, and Wipe covers 110 to
    // 136, so 123. The later press at 30 falls in the first header, 24 to 54.
    EXPECT_TRUE(console.Press(100, wipeRow, 480, 320));
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(console.Press(100, skipRow, 480, 320));
    EXPECT_TRUE(skip);
    EXPECT_TRUE(console.Press(100, 30, 480, 320)) << "a header is the console's, but does nothing";
    EXPECT_EQ(wipes, 1);
    // The panel is 420 wide from x = 12 and so ends at 432; a press at 470 is left for whatever
    // lies beside it, even at the height of a button.
    EXPECT_FALSE(console.Press(470, wipeRow, 480, 320)) << "beside the panel";

    // A console starts open, so one Toggle hides it, and a hidden one takes no press.
    console.Toggle();
    EXPECT_FALSE(console.Press(100, wipeRow, 480, 320));
    EXPECT_EQ(wipes, 1);
}

// Reads one pixel as a 32-bit ARGB value: blue in the low byte, red in bits 16 to 23. The flush
// makes pending drawing reach the memory first, and the stride is in bytes, so the row is found
// before the cast to pixels.
std::uint32_t PixelAt(cairo_surface_t* surface, int x, int y) {
    cairo_surface_flush(surface);
    const auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
}

TEST(DebugConsole, PaintsOnlyWhileOpen) {
    DebugConsole console;
    auto options = std::make_shared<OptionContainer>();
    options->Add(OptionEntry::Button("Save", "Wipe", [] {}));
    console.AddOptions(options);
    // A new image surface starts out all zero, so a pixel still at 0 shows that nothing was drawn
    // there.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 320);
    cairo_t* cr = cairo_create(surface);

    std::vector<DebugConsole::Label> labels;
    console.Toggle();
    EXPECT_FALSE(console.IsOpen());
    console.Paint(cr, 480, 320, labels);
    EXPECT_EQ(PixelAt(surface, 40, 20), 0u) << "a hidden console draws nothing";
    EXPECT_TRUE(labels.empty());

    console.Toggle();
    console.Paint(cr, 480, 320, labels);
    // Paint hands its texts back as labels, from the top down: the category header, then its one
    // entry.
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, "Save");
    EXPECT_EQ(labels[1].Text, "Wipe");
    // Inside the panel, above the first header: the panel's dark fill.
    EXPECT_NE(PixelAt(surface, 40, 20), 0u);
    // Left part of the button row, clear of its label: the button's blue.
    const std::uint32_t button = PixelAt(surface, 400, 12 + 12 + 30 + 13);
    // Compares blue with red instead of naming an exact colour, so that the shade may change. The
    // point at y = 67 is the middle of the row from 54 to 80.
    EXPECT_GT(button & 0xff, (button >> 16) & 0xff) << std::hex << button;

    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// A console with one category: a Number field, a Text field and a button, each counting what the
// console does with it. Rows (surface y, down): the header at 24, Speed at 54, Name at 80, Wipe at
// 106, 26 high; the panel ends at 144.
struct Fields {
    // Each is the middle of its row, such as 54 + 13 = 67 for Speed, except kBelow, which lies
    // past the panel's end at 144.
    static constexpr double kHeader = 39, kSpeed = 67, kName = 93, kWipe = 119, kBelow = 200;

    // The callbacks hold this, so a Fields must stay where it was built: a copy would share the
    // options and they would still change the first object. The priorities 1 and 2 keep Name and
    // Wipe below Speed.
    explicit Fields(std::string liveName = "ab") : name(std::move(liveName)) {
        options->Add(OptionEntry::Number(
            "Fields", "Speed",
            [this] {
                ++speedReads;
                return speed;
            },
            [this](double v) { speedSets.push_back(speed = v); }));
        options->Add(OptionEntry::Text(
            "Fields", "Name",
            [this] {
                ++nameReads;
                return name;
            },
            [this](const std::string& v) { nameSets.push_back(name = v); }, 1));
        options->Add(OptionEntry::Button(
            "Fields", "Wipe", [this] { ++wipes; }, 2));
        console.AddOptions(options);
    }
    // x = 100 is left of the field's box, which starts at 270, so a press anywhere along the row's
    // label is enough to start an edit.
    bool PressAt(double y) { return console.Press(100, y, 480, 320); }
    // Empties the edited field, then types text.
    void Retype(const std::string& text) {
        while (!console.EditText().empty()) console.Key(EditKey::Backspace);
        console.TextInput(text);
    }
    // A word in place of the null entry lets the tests compare plain strings and print them when
    // they differ.
    std::string EditedName() const { return console.EditedEntry() ? console.EditedEntry()->Name : "(none)"; }
    // Paints on a surface that is thrown away, for the tests that care about getter calls and
    // labels and not about pixels. Each call stands for one frame.
    std::vector<DebugConsole::Label> Paint() const {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 320);
        cairo_t* cr = cairo_create(surface);
        std::vector<DebugConsole::Label> labels;
        console.Paint(cr, 480, 320, labels);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
        return labels;
    }

    DebugConsole console;
    std::shared_ptr<OptionContainer> options = std::make_shared<OptionContainer>();
    double speed = 1;
    std::string name;
    int speedReads = 0, nameReads = 0, wipes = 0;
    std::vector<double> speedSets;
    std::vector<std::string> nameSets;
};

using Step = std::variant<std::string, EditKey>;

// Every step must be taken by the console, even one that changes nothing, such as Backspace on an
// empty field or a dropped byte: true means that the edit has the focus, not that the text
// changed.
void Play(DebugConsole& console, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        if (const auto* text = std::get_if<std::string>(&step)) {
            EXPECT_TRUE(console.TextInput(*text));
        } else {
            EXPECT_TRUE(console.Key(std::get<EditKey>(step)));
        }
    }
}

TEST(DebugConsole, ATextFieldIsFilledWithItsValueEditedByCodePointAndSetOnReturn) {
    using enum EditKey;
    struct Case {
        const char* name;
        std::string live;
        std::vector<Step> steps;  // Return is the last
        std::string set;
    };
    // Backspace removes a whole code point. After the three-byte and the four-byte letter are
    // typed, one Backspace takes the last four bytes and leaves ab with the three-byte letter; the
    // live value of four bytes in the last-letter case loses two and becomes Zo.
    const Case cases[] = {
        {"typing appends to the live value", "ab", {std::string("c"), Return}, "abc"},
        {"backspace takes a two-byte letter whole", "ab", {std::string("\xC3\xA9"), Backspace, Return}, "ab"},
        {"and a three- or four-byte one",
         "ab",
         {std::string("\xE2\x82\xAC\xF0\x9F\x98\x80"), Backspace, Return},
         "ab\xE2\x82\xAC"},
        {"a multi-byte live value is edited whole", "Zo\xC3\xAB", {Backspace, Return}, "Zo"},
        {"backspace on an empty field does nothing", "a", {Backspace, Backspace, std::string("x"), Return}, "x"},
        {"malformed bytes and control codes are dropped",
         "ab",
         {std::string("\xC3"), std::string("\t\n"), std::string("\xE2\x82"), std::string("z"), Return},
         "abz"},
        {"an empty text is a text", "ab", {Backspace, Backspace, Return}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f(c.live);
        EXPECT_TRUE(f.PressAt(Fields::kName));
        ASSERT_EQ(f.EditedName(), "Name");
        EXPECT_EQ(f.console.EditText(), c.live);
        Play(f.console, c.steps);
        // Exactly one value is expected, which also shows that typing by itself sets nothing
        // before Return.
        EXPECT_EQ(f.nameSets, std::vector<std::string>{c.set});
        EXPECT_FALSE(f.console.IsEditing());
    }
}

TEST(DebugConsole, ANumberFieldTakesOnlyAFiniteNumberAndStaysOpenMarkedWrongOtherwise) {
    struct Case {
        std::string typed;
        std::optional<double> set;  // none: refused
    };
    // The whole text must be a finite decimal number: 1e999 overflows a double, 1,5 has a comma,
    // 2x has a rest after the number and 0x10 is hexadecimal. An empty field is refused too,
    // unlike in a text field.
    const Case cases[] = {
        {"0.5", 0.5}, {"-2", -2},  {"1e3", 1000}, {"1e999", {}}, {"-1e999", {}}, {"abc", {}},
        {"", {}},     {"inf", {}}, {"nan", {}},   {"1,5", {}},   {"2x", {}},     {"0x10", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.typed + "\"");
        Fields f;
        EXPECT_TRUE(f.PressAt(Fields::kSpeed));
        // The live double 1 is shown in its short form, with no trailing zeros.
        EXPECT_EQ(f.console.EditText(), "1") << "filled with the live value";
        f.Retype(c.typed);
        f.console.Key(EditKey::Return);
        if (c.set) {
            EXPECT_EQ(f.speedSets, std::vector<double>{*c.set});
            EXPECT_FALSE(f.console.IsEditing());
            // An accepted number has closed the edit, so the checks below for a refused one do not
            // apply.
            continue;
        }
        EXPECT_TRUE(f.speedSets.empty());
        EXPECT_EQ(f.EditedName(), "Speed");
        EXPECT_TRUE(f.console.EditRefused());
        EXPECT_EQ(f.console.EditText(), c.typed) << "what was typed stays to be put right";
    }

    // Putting the text right clears the mark, and the next Return sets it.
    Fields f;
    f.PressAt(Fields::kSpeed);
    f.Retype("abc");
    f.console.Key(EditKey::Return);
    // Backspace leaves ab, still no number, and yet the mark goes: changing the text clears it,
    // and only the next Return judges the text again.
    f.console.Key(EditKey::Backspace);
    EXPECT_FALSE(f.console.EditRefused());
    f.Retype("4");
    f.console.Key(EditKey::Return);
    EXPECT_EQ(f.speedSets, std::vector<double>{4});
}

TEST(DebugConsole, EscapeOrAnythingElseThatTakesTheFocusCancelsWithoutSetting) {
    struct Case {
        const char* name;
        std::function<void(Fields&)> act;
        std::string editedAfter;
    };
    // Each action meets an edit that holds a valid 7, so an empty speedSets afterwards shows that
    // it was thrown away and not merely refused. The press off the panel ends the edit and still
    // returns false, so it is free to act elsewhere.
    const Case cases[] = {
        {"escape", [](Fields& f) { EXPECT_TRUE(f.console.Key(EditKey::Escape)); }, "(none)"},
        {"a press on a button, which runs",
         [](Fields& f) {
             EXPECT_TRUE(f.PressAt(Fields::kWipe));
             EXPECT_EQ(f.wipes, 1);
         },
         "(none)"},
        {"a press on a header", [](Fields& f) { EXPECT_TRUE(f.PressAt(Fields::kHeader)); }, "(none)"},
        {"a press off the panel", [](Fields& f) { EXPECT_FALSE(f.PressAt(Fields::kBelow)); }, "(none)"},
        {"a press on another field, which is edited then", [](Fields& f) { f.PressAt(Fields::kName); }, "Name"},
        {"hiding the console", [](Fields& f) { f.console.Toggle(); }, "(none)"},
        {"removing the field's options", [](Fields& f) { f.console.RemoveOptions(*f.options); }, "(none)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fields f;
        f.PressAt(Fields::kSpeed);
        f.Retype("7");
        c.act(f);
        EXPECT_TRUE(f.speedSets.empty());
        EXPECT_EQ(f.EditedName(), c.editedAfter);
        // A press on Name moves the edit there, so the console still takes typing and the checks
        // below would not hold.
        if (c.editedAfter != "(none)") continue;
        EXPECT_FALSE(f.console.TextInput("8")) << "typed text is no longer the console's";
        // With no edit open the console must turn text and keys down, so that they can reach the
        // rest of the program.
        EXPECT_FALSE(f.console.Key(EditKey::Return));
        EXPECT_TRUE(f.speedSets.empty());
    }
}

TEST(DebugConsole, ATextFieldIsReadOncePerOpeningAndShowsWhatWasSetThroughIt) {
    Fields f;
    // Three paints stand for three frames: Speed's getter runs in each, while the text read in the
    // first frame is kept for the others.
    for (int frame = 0; frame < 3; ++frame) f.Paint();
    EXPECT_EQ(f.nameReads, 1) << "a text getter may do more than read: once while the console is open";
    EXPECT_EQ(f.speedReads, 3) << "numbers are live";

    // The edit is filled from the text already kept by the paints, which is why the count of reads
    // is still 1 further down.
    f.PressAt(Fields::kName);
    f.console.TextInput("c");
    f.console.Key(EditKey::Return);
    ASSERT_EQ(f.nameSets, std::vector<std::string>{"abc"});
    // A getter that clears what it returns (as the icon field's does) must not undo the set before
    // anything uses it.
    f.name = "cleared";
    std::vector<std::string> shown;
    for (const auto& label : f.Paint()) shown.push_back(label.Text);
    EXPECT_EQ(f.nameReads, 1);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "abc"), shown.end()) << "the field shows what was set";

    // Hiding the console drops the kept text, so the next paint asks the getter again.
    f.console.SetOpen(false);
    f.console.SetOpen(true);
    f.Paint();
    EXPECT_EQ(f.nameReads, 2) << "shown again, read again";
}

TEST(DebugConsole, AnEditedFieldReadsItsValueOnceAndShowsWhatIsTyped) {
    Fields f;
    // Here the press comes before any paint, so it is the press that reads the value; the three
    // paints after it use the edit's text.
    f.PressAt(Fields::kName);
    f.console.TextInput("c");
    for (int frame = 0; frame < 3; ++frame) f.Paint();
    EXPECT_EQ(f.nameReads, 1) << "read once, to fill the field";
    EXPECT_EQ(f.speedReads, 3) << "the other fields show their live values";
    // A second press must not fill the field afresh, or the typed c would be lost.
    f.PressAt(Fields::kName);
    EXPECT_EQ(f.console.EditText(), "abc") << "a press on the edited field keeps the edit";
    EXPECT_EQ(f.nameReads, 1);

    std::vector<std::string> carets;
    for (const auto& label : f.Paint())
        if (label.Caret) carets.push_back(label.Text);
    // Only the edited field's label carries a caret, and it shows the text as typed, not the live
    // value ab.
    EXPECT_EQ(carets, std::vector<std::string>{"abc"});

    f.console.Key(EditKey::Return);
    f.Paint();
    EXPECT_EQ(f.nameReads, 1) << "after the edit the field shows what it set";
}

TEST(DebugConsole, TheEditedFieldIsOutlinedAndTurnsRedWhenRefused) {
    Fields f;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 320);
    // Clears the surface before each frame. Painting over the last one would blend with it
    // wherever the console is translucent, and the pixels could not be compared between frames.
    auto paint = [&] {
        cairo_t* cr = cairo_create(surface);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        std::vector<DebugConsole::Label> labels;
        f.console.Paint(cr, 480, 320, labels);
        cairo_destroy(cr);
    };
    // The top edges of the Speed and Name boxes (fields end 12 px inside the 420 px panel, 150 wide).
    const int edgeX = 345, speedEdge = 57, nameEdge = 83;
    auto red = [](std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); };
    auto blue = [](std::uint32_t p) { return static_cast<int>(p & 0xff); };

    paint();
    // The box runs from 432 - 12 - 150 = 270 to 420, so x = 345 is its middle; its top edge lies 3
    // px below the row's top, 54 + 3 for Speed and 80 + 3 for Name.
    const std::uint32_t idle = PixelAt(surface, edgeX, speedEdge);
    f.PressAt(Fields::kSpeed);
    paint();
    const std::uint32_t focused = PixelAt(surface, edgeX, speedEdge);
    EXPECT_GT(blue(focused), blue(idle) + 100) << std::hex << focused;
    // Both boxes look alike when idle, so Speed's earlier pixel serves as the measure for Name.
    EXPECT_EQ(PixelAt(surface, edgeX, nameEdge), idle) << "only the edited field";

    f.Retype("abc");
    f.console.Key(EditKey::Return);
    paint();
    // The edit stays open after the refusal, so the outline is still there and only its colour
    // changes. The margin of 100 tells a clear red from a slight tint.
    const std::uint32_t refused = PixelAt(surface, edgeX, speedEdge);
    EXPECT_GT(red(refused), blue(refused) + 100) << std::hex << refused;
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace engine::debug
