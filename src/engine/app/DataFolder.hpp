#pragma once
// The user data folder: --data-dir if given, else $XDG_DATA_HOME/vorel-merge,
// else ~/.local/share/vorel-merge. Created if missing, owner-only (0700), as
// every folder above it that had to be made: it holds account identifiers.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct DataFolder {
    static constexpr const char* kAppFolder = "vorel-merge";
    static constexpr const char* kLogFile = "engine.log";
    // Held locked by the one game running on the folder (see DataFolderLock).
    static constexpr const char* kLockFile = "instance.lock";

    // The folder to use (not created). An XDG_DATA_HOME that is not absolute
    // is ignored, as the XDG rules say.
    static std::filesystem::path Resolve(const std::optional<std::string>& override);
    // Resolves and creates it; throws std::runtime_error if it cannot be made.
    static std::filesystem::path Prepare(const std::optional<std::string>& override);
};

}  // namespace engine
