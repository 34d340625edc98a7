#pragma once
// PosixFileSystem: IFileSystem on the POSIX calls (open, write, fsync, rename).

#include "engine/prefs/IFileSystem.hpp"

namespace engine {

class PosixFileSystem final : public IFileSystem {
public:
    ReadStatus ReadFile(const std::string& path, std::string& out, std::string& message) override;
    FileResult WriteFile(const std::string& path, std::string_view data) override;
    FileResult SyncFile(const std::string& path) override;
    FileResult Rename(const std::string& from, const std::string& to) override;
    FileResult SyncDirectory(const std::string& folder) override;
    FileResult Remove(const std::string& path) override;
    bool Exists(const std::string& path) override;
    FileResult CreateDirectories(const std::string& folder) override;
};

}  // namespace engine
