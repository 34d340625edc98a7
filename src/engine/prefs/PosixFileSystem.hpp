/*
 * Declares the file system that PlayerPrefs creates for itself when its caller passes none. The
 * class has no data members, so calls share nothing but the disk, and PlayerPrefs can use one
 * object from both its calling thread and its I/O thread.
 */
#pragma once
// PosixFileSystem: IFileSystem on the POSIX calls (open, write, fsync, rename).

#include "engine/prefs/IFileSystem.hpp"

namespace engine {

class PosixFileSystem final : public IFileSystem {
public:
    ReadStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& message) override;
    FileResult CreateTempFile(const std::string& prefix, std::string_view data, std::string& path) override;
    FileResult SyncFile(const std::string& path) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult SyncDirectory(const std::string& folder) override;
    FileResult Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    std::vector<std::string> ListFolder(const std::string& folder) override;
    FileResult CreateDirectories(const std::string& folder) override;
};

}  // namespace engine
