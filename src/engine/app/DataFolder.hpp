#pragma once
// The user data folder: --data-dir if given, else $XDG_DATA_HOME/vorel-merge,
// else ~/.local/share/vorel-merge. Created if missing.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolder {
    static constexpr const char* kAppFolder = "vorel-merge";
    static constexpr const char* kLogFile = "engine.log";

    // The folder to use (not created). An XDG_DATA_HOME that is not absolute
    // is ignored, as the XDG rules say.
    static std::filesystem::path Resolve(const std::optional<std::string>& override);
    // Resolves and creates it; throws std::runtime_error if it cannot be made.
    static std::filesystem::path Prepare(const std::optional<std::string>& override);
};

}  // namespace engine
