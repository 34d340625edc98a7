#pragma once
// DataFolderLock: one running game per data folder. Two games writing one
// store lose the player's progress, so the Application holds an advisory lock
// (flock) on the folder's lock file from before anything in the folder is read
// until it ends. The lock goes with the process, so a game that was killed
// never leaves its folder locked; the lock file itself stays (removing it
// would let two games lock two different files of one name).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Files.hpp"

namespace engine {

// Thrown when another running game holds the folder's lock.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    // Locks <folder>/instance.lock, creating it 0600. Throws DataFolderInUse when
    // another process (or another lock of this one) holds it. Returns no lock,
    // with a warning logged, when the file cannot be made or locked at all (a
    // read-only folder, a file system without locks): the game then runs as
    // before rather than not at all.
    static std::optional<DataFolderLock> Acquire(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return path_; }

private:
    DataFolderLock(std::filesystem::path path, FileDescriptor fd) : path_(std::move(path)), fd_(std::move(fd)) {}

    std::filesystem::path path_;
    FileDescriptor fd_;  // the lock lasts as long as this stays open
};

}  // namespace engine
