#pragma once
// IFileSystem: the few file operations a durable store needs, one call per
// step, so a test double can fail or "crash" at each of them.

#include <string>
#include <string_view>

namespace engine {

// The outcome of one file operation; `message` says what failed and why.
struct FileResult {
    bool ok = true;
    std::string message;

    static FileResult Ok() { return {}; }
    static FileResult Failed(std::string message) { return {false, std::move(message)}; }
    explicit operator bool() const { return ok; }
};

class IFileSystem {
public:
    enum class ReadStatus { Ok, NotFound, Failed };

    virtual ~IFileSystem() = default;

    // Whole file into `out`; NotFound only when the file does not exist.
    virtual ReadStatus ReadFile(const std::string& path, std::string& out, std::string& message) = 0;
    // Creates or truncates the file and writes `data`; nothing is durable yet.
    virtual FileResult WriteFile(const std::string& path, std::string_view data) = 0;
    // Makes the file's written data durable (fsync).
    virtual FileResult SyncFile(const std::string& path) = 0;
    // Atomically puts `from` in the place of `to`, replacing it.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Makes the folder's entries (creations, renames, removals) durable.
    virtual FileResult SyncDirectory(const std::string& folder) = 0;
    // Removes the file; a file that is already gone counts as removed.
    virtual FileResult Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    virtual FileResult CreateDirectories(const std::string& folder) = 0;
};

}  // namespace engine
