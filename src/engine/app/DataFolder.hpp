#pragma once
// The user data folder: --data-dir if given, else $XDG_DATA_HOME/<name>, else
// ~/.local/share/<name>, where the game gives the name. Created if missing,
// owner-only (0700), as every folder above it that had to be made: it holds
// account identifiers.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct DataFolder {
    static constexpr const char* kLogFile = "engine.log";
    // Held locked by the one game running on the folder (see DataFolderLock).
    static constexpr const char* kLockFile = "instance.lock";

    // The folder to use (not created). An XDG_DATA_HOME that is not absolute
    // is ignored, as the XDG rules say. Throws std::runtime_error when there is
    // no override and no folder name (or no HOME to put it in).
    static std::filesystem::path Resolve(const std::optional<std::string>& override, std::string_view folderName);
    // Resolves and creates it; throws std::runtime_error if it cannot be made.
    static std::filesystem::path Prepare(const std::optional<std::string>& override, std::string_view folderName);
};

}  // namespace engine
