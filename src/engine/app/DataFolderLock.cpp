#include "engine/app/DataFolderLock.hpp"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>

#include "engine/app/DataFolder.hpp"
#include "engine/core/Log.hpp"

namespace engine {

std::optional<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / DataFolder::kLockFile;
    // Read-only is all flock needs, and it still opens in a folder that became read-only.
    // Close-on-exec: a program the game starts (a browser) must not keep the folder locked after it quits.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0600));
    if (!fd.IsOpen()) {
        Log::Warning("DataFolderLock: cannot open " + path.string() + ": " + std::strerror(errno) +
                     "; running without the one-game-per-folder lock");
        return std::nullopt;
    }
    int result = 0;
    do {
        result = ::flock(fd.Get(), LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        if (errno == EWOULDBLOCK) {
            throw DataFolderInUse(Log::Escape("another game is running on the data folder " + folder.string() +
                                              " (it holds " + path.string() +
                                              "); quit it first or give this one another --data-dir"));
        }
        Log::Warning("DataFolderLock: cannot lock " + path.string() + ": " + std::strerror(errno) +
                     "; running without the one-game-per-folder lock");
        return std::nullopt;
    }
    return DataFolderLock(path, std::move(fd));
}

}  // namespace engine
