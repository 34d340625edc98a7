#include <cairo.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.hpp"

namespace engine::debug {
namespace {

std::vector<std::string> Layout(const DebugConsole& console) {
    std::vector<std::string> lines;
    for (const auto& group : console.Groups()) {
        lines.push_back("[" + group.Category + "]");
        for (const OptionEntry* entry : group.Entries) lines.push_back(entry->Name);
    }
    return lines;
}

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
    console.AddOptions(extra);
    EXPECT_EQ(console.ContainerCount(), 2u);
    EXPECT_EQ(Layout(console), (std::vector<std::string>{"[Ads]", "Skip", "[Save]", "Backup", "Restore", "Wipe",
                                                         "[z-----z]", "Spacer"}));

    console.RemoveOptions(*extra);
    EXPECT_FALSE(console.Contains(*extra));
    EXPECT_EQ(Layout(console), (std::vector<std::string>{"[Save]", "Backup", "Wipe", "[z-----z]", "Spacer"}));
}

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

    EXPECT_TRUE(console.Press(100, wipeRow, 480, 320));
    EXPECT_EQ(wipes, 1);
    EXPECT_TRUE(console.Press(100, skipRow, 480, 320));
    EXPECT_TRUE(skip);
    EXPECT_TRUE(console.Press(100, 30, 480, 320)) << "a header is the console's, but does nothing";
    EXPECT_EQ(wipes, 1);
    EXPECT_FALSE(console.Press(470, wipeRow, 480, 320)) << "beside the panel";

    console.Toggle();
    EXPECT_FALSE(console.Press(100, wipeRow, 480, 320));
    EXPECT_EQ(wipes, 1);
}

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
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].Text, "Save");
    EXPECT_EQ(labels[1].Text, "Wipe");
    // Inside the panel, above the first header: the panel's dark fill.
    EXPECT_NE(PixelAt(surface, 40, 20), 0u);
    // Left part of the button row, clear of its label: the button's blue.
    const std::uint32_t button = PixelAt(surface, 400, 12 + 12 + 30 + 13);
    EXPECT_GT(button & 0xff, (button >> 16) & 0xff) << std::hex << button;

    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace engine::debug
