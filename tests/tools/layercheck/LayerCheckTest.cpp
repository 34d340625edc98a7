// The layering check on small source trees: a tree that keeps the rules passes, and each
// kind of breach is reported once, naming the file and line that makes it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "LayerCheck.hpp"

namespace {

namespace fs = std::filesystem;

// A repository of a few modules in a temporary folder; every module keeps the rules.
class Tree {
public:
    // Every write goes below root_, so the folder must exist and root_ must be set before the
    // first Write. The modules written here depend only downwards or, for the board on its
    // contracts, within gameplay, so a test that changes one of them sees the effect of that
    // change alone.
    Tree() {
        // mkdtemp replaces the six X's in place with characters that make the name unique, hence
        // the writable string handed over through data().
        std::string pattern = (fs::temp_directory_path() / "layercheck-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        Write("CMakeLists.txt",
              "set(VOREL_LIB_json nlohmann_json::nlohmann_json)\nset(VOREL_LIB_sdl PkgConfig::SDL2)\n");
        Module("engine/core", "");
        Module("core/save", "engine_core json");
        Module("framework/settings", "core_save");
        Module("ui/panels", "engine_core core_save");
        Module("gameplay/contracts", "engine_core");
        // The line break inside the list puts gameplay_contracts on its own line of module.cmake,
        // so the tree that must pass also covers a list spread over lines.
        Module("gameplay/board", "core_save ui_panels\n    gameplay_contracts");
        // These include its own module, a system header, a declared module, an outside library and
        // a plain file name, and none may be reported. Board.hpp and Save.hpp are not written
        // here, so the check has to work from the include's path and not from the file being
        // there.
        Write("src/gameplay/board/Board.cpp",
              "#include \"gameplay/board/Board.hpp\"\n#include <vector>\n#include \"core/save/Save.hpp\"\n"
              "#include \"nlohmann/json.hpp\"\n#include \"Local.hpp\"\n");
        Write("src/app/module.cmake", "set(MODULE_DEPS gameplay_board)\n");
        Write("src/app/main.cpp", "#include \"gameplay/board/Board.hpp\"\n#include \"app/Root.hpp\"\n");
    }
    ~Tree() {
        // The overload with an error code reports a failed removal there instead of throwing,
        // which a destructor must not do.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    // Missing parent folders are made first, and a file already there is replaced, which is how a
    // case changes a module of the finished tree. The stream is a temporary, so the file is closed
    // before the check can read it.
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((root_ / path).parent_path());
        std::ofstream(root_ / path) << text;
    }
    void Module(const std::string& folder, const std::string& deps) {
        Write("src/" + folder + "/module.cmake", "# " + folder + "\nset(MODULE_DEPS " + deps + ")\n");
        Write("src/" + folder + "/Header.hpp", "#pragma once\n");
    }
    // The tree is checked anew from disk at each call, so call this after the last Write.
    std::vector<std::string> Findings() const {
        std::vector<std::string> lines;
        for (const auto& finding : layercheck::Check(root_)) lines.push_back(layercheck::Format(finding));
        return lines;
    }

private:
    fs::path root_;
};

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(LayerCheck, ATreeThatKeepsTheRulesPasses) {
    Tree tree;
    EXPECT_EQ(Joined(tree.Findings()), "");
}

// Expected holds only the start of a finding. Breaking two rules with one include, as the upward
// case does, must still give a single finding that names both.
TEST(LayerCheck, EachBreachIsReportedOnceWithItsFileAndLine) {
    const struct {
        const char* what;
        std::function<void(Tree&)> breach;
        std::string expected;  // the one finding, from its start
    } cases[] = {
        {"an include of a module that is not declared",
         [](Tree& t) {
             // The new module declares its own dependency properly, which leaves the missing
             // declaration in ui_panels as the only breach. The include is the third line of
             // Panel.cpp, hence the 3 in the finding.
             t.Module("core/helpers", "engine_core");
             t.Write("src/ui/panels/Panel.cpp", "#pragma once\n\n#include \"core/helpers/Text.hpp\"\n");
         },
         "src/ui/panels/Panel.cpp:3: error: includes core/helpers/Text.hpp of core_helpers, which the module.cmake "
         "of ui_panels does not declare"},
        {"an include upwards, undeclared too",
         [](Tree& t) { t.Write("src/core/save/Save.cpp", "#include \"gameplay/board/Board.hpp\"\n"); },
         "src/core/save/Save.cpp:1: error: includes gameplay/board/Board.hpp of gameplay_board, which the module.cmake "
         "of core_save does not declare, and whose layer (gameplay) stands above core_save's (core)"},
        {"the engine reaching into the game",
         [](Tree& t) {
             // core_save gives up engine_core in the same step; otherwise the two would also
             // depend on each other and the case would hold a cycle besides the upward dependency.
             t.Module("engine/core", "core_save");
             t.Module("core/save", "json");
         },
         "src/engine/core/module.cmake:2: error: engine_core (layer engine) declares core_save (layer core), which "
         "stands above it"},
        {"the contracts leaning on the rest of gameplay",
         [](Tree& t) {
             // The pieces lean on the engine alone, so contracts depending on them makes no cycle.
             // Only the order of the two gameplay layers is broken.
             t.Module("gameplay/pieces", "engine_core");
             t.Module("gameplay/contracts", "engine_core\n    gameplay_pieces");
         },
         "src/gameplay/contracts/module.cmake:3: error: gameplay_contracts (layer gameplay contracts) declares "
         "gameplay_pieces (layer gameplay), which stands above it"},
        {"a cycle inside one layer",
         [](Tree& t) {
             // Both modules of the loop exist and stay in one layer, so only the loop is wrong. It
             // is reported once, starting from the board, not once for each member.
             t.Module("gameplay/pieces", "gameplay_contracts gameplay_board");
             t.Module("gameplay/board", "core_save ui_panels gameplay_contracts gameplay_pieces");
         },
         "src/gameplay/board/module.cmake:2: error: the declared dependencies form a cycle: gameplay_board -> "
         "gameplay_pieces -> gameplay_board"},
        {"a dependency that names nothing",
         [](Tree& t) { t.Module("ui/panels", "engine_core core_save gamepaly_board"); },
         "src/ui/panels/module.cmake:2: error: ui_panels declares gamepaly_board, which is neither a module nor an "
         "outside library"},
        {"a module with no module.cmake", [](Tree& t) { t.Write("src/core/art/Art.hpp", "#pragma once\n"); },
         "src/core/art: error: module core_art has no module.cmake declaring its dependencies"},
        {"an include of a module that does not exist",
         [](Tree& t) { t.Write("src/gameplay/board/Board.hpp", "#include \"gameplay/scene/Scene.hpp\"\n"); },
         "src/gameplay/board/Board.hpp:1: error: includes gameplay/scene/Scene.hpp, but there is no module "
         "gameplay_scene"},
        {"a relative include out of the folder",
         [](Tree& t) {
             // The board does declare gameplay_contracts, so the dependency is allowed and only
             // the form of the path is at fault.
             t.Write("src/gameplay/board/Board.hpp", "#pragma once\n#include \"../contracts/Header.hpp\"\n");
         },
         "src/gameplay/board/Board.hpp:2: error: includes ../contracts/Header.hpp by a relative path out of its "
         "folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Tree tree;
        c.breach(tree);
        const auto findings = tree.Findings();
        // This stops the test before findings[0] is read from an empty list, and prints the
        // findings when there are too many.
        ASSERT_EQ(findings.size(), 1u) << Joined(findings);
        EXPECT_EQ(findings[0].substr(0, c.expected.size()), c.expected);
    }
}

TEST(LayerCheck, FrameworkAndUiMayNotLeanOnEachOtherEvenWithoutAModuleCycle) {
    Tree tree;
    // Settings lean on ui_panels and widgets on validation, but neither target leads back, so no
    // module is in a cycle. Only when the modules are grouped by half do the two edges oppose each
    // other, and the finding therefore names src rather than one file.
    tree.Module("framework/settings", "core_save ui_panels");
    tree.Module("framework/validation", "core_save");
    tree.Module("ui/widgets", "framework_validation");
    EXPECT_EQ(Joined(tree.Findings()),
              "src: error: the halves framework and ui of one layer depend on each other: framework_settings -> "
              "ui_panels, ui_widgets -> framework_validation\n");
}

}  // namespace
