#include "engine/app/DataFolder.hpp"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Files.hpp"
#include "engine/core/Log.hpp"

namespace engine {

std::filesystem::path DataFolder::Resolve(const std::optional<std::string>& override, std::string_view folderName) {
    if (override && !override->empty()) return std::filesystem::path(*override);
    // A bare XDG folder would mix the game's files with every other program's.
    if (folderName.empty()) throw std::runtime_error("no data folder: the game names none (use --data-dir)");
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        std::filesystem::path base(xdg);
        if (base.is_absolute()) return base / folderName;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("no data folder: HOME is not set (use --data-dir)");
    return std::filesystem::path(home) / ".local" / "share" / folderName;
}

std::filesystem::path DataFolder::Prepare(const std::optional<std::string>& override, std::string_view folderName) {
    std::filesystem::path folder = Resolve(override, folderName);
    std::string error;
    // The message may reach standard error unlogged: the path in it is outside text.
    if (!MakeOwnerOnlyFolders(folder.string(), error)) throw std::runtime_error(Log::Escape(error));
    return folder;
}

}  // namespace engine
