#pragma once
// IFileSystem: the few file operations a durable store needs, one call per
// step, so a test double can fail or "crash" at each of them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    // TooLarge: a regular file of more than the asked bytes. Failed: anything
    // else that cannot be read, a path that is no regular file among them.
    enum class ReadStatus { Ok, NotFound, TooLarge, Failed };

    virtual ~IFileSystem() = default;

    // Whole regular file of at most `maxBytes` into `out`; NotFound only when
    // the file does not exist.
    virtual ReadStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                std::string& message) = 0;
    // Creates a new file whose name is `prefix` and a few characters that make
    // it unique, owner-only, and writes `data`; its name goes to `path`.
    // Nothing is durable yet. On failure no such file is left.
    virtual FileResult CreateTempFile(const std::string& prefix, std::string_view data, std::string& path) = 0;
    // Makes the file's written data durable (fsync).
    virtual FileResult SyncFile(const std::string& path) = 0;
    // Atomically puts `from` in the place of `to`, replacing it.
    virtual FileResult Rename(const std::string& from, const std::string& to) = 0;
    // Makes the folder's entries (creations, renames, removals) durable.
    virtual FileResult SyncDirectory(const std::string& folder) = 0;
    // Removes the file; a file that is already gone counts as removed.
    virtual FileResult Remove(const std::string& path) = 0;
    virtual bool Exists(const std::string& path) = 0;
    // The names (not paths) of the folder's entries; empty when it cannot be read.
    virtual std::vector<std::string> ListFolder(const std::string& folder) = 0;
    // Makes the folder and those above it that are missing (owner-only).
    virtual FileResult CreateDirectories(const std::string& folder) = 0;
};

}  // namespace engine
