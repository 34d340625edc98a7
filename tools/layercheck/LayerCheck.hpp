#pragma once
// LayerCheck: compares the include graph of src/ with the modules' declared
// dependencies and the layers of the house. Rules, each reported with the file
// and line that breaks it:
//   - every folder src/<half>/<module>/ (and src/app/) is a module with a module.cmake;
//     its MODULE_DEPS name modules or outside libraries (the VOREL_LIB_ names of the
//     top CMakeLists.txt), nothing else;
//   - a file includes ("...") only headers of its own module or of a declared one;
//   - a module declares only modules of its own layer or a lower one (kLayers below);
//   - the declared dependencies have no cycle, and the halves that share a layer
//     (framework and ui; features, engagement and backend) depend on each other one way only.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace layercheck {

// The layers, lowest first. A module's layer is that of the first entry its name starts with.
struct Layer {
    std::string_view prefix;  // "gameplay_contracts" before "gameplay_": the contracts stand below the rest
    int rank;
    std::string_view name;
};
inline constexpr Layer kLayers[] = {
    {"engine_", 0, "engine"},
    {"core_", 1, "core"},
    {"framework_", 2, "framework/ui"},
    {"ui_", 2, "framework/ui"},
    {"gameplay_contracts", 3, "gameplay contracts"},
    {"gameplay_", 4, "gameplay"},
    {"features_", 5, "features/engagement/backend"},
    {"engagement_", 5, "features/engagement/backend"},
    {"backend_", 5, "features/engagement/backend"},
    {"app", 6, "app"},
};

struct Finding {
    std::filesystem::path file;  // relative to the repository root
    int line = 0;                // 0: the whole file
    std::string message;
};

// Every breach in the tree under repoRoot (which holds src/ and CMakeLists.txt), sorted by file and line.
std::vector<Finding> Check(const std::filesystem::path& repoRoot);

// "src/x/y.cpp:12: error: ..." as compilers print it.
std::string Format(const Finding& finding);

}  // namespace layercheck
