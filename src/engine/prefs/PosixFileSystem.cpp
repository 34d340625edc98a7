/*
 * Carries out the file steps behind a durable store write, turning failed system calls into a
 * FileResult whose message names the action, the path and the strerror text. A write runs through
 * CreateTempFile, SyncFile, Rename and SyncDirectory in that order: the data must be on disk
 * before the new name points at it, and the folder sync makes the rename itself last. No state is
 * kept between calls, so the caller carries the temporary path from step to step.
 */
#include "engine/prefs/PosixFileSystem.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Files.hpp"

namespace engine {
namespace {

FileResult Failure(std::string_view what, const std::string& path, int error) {
    return FileResult::Failed(std::string(what) + " " + path + ": " + std::strerror(error));
}

FileResult SyncPath(const std::string& path, int flags, std::string_view what) {
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (!fd.IsOpen()) return Failure(what, path, errno);
    if (::fsync(fd.Get()) != 0) return Failure(what, path, errno);
    return FileResult::Ok();
}

}  // namespace

IFileSystem::ReadStatus PosixFileSystem::ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                                                  std::string& message) {
    TextFileRead read = ReadTextFile(path, maxBytes);
    // Moved out before the switch so that each status carries its message; out is assigned only on
    // Ok.
    message = std::move(read.message);
    switch (read.status) {
        case TextFileRead::Status::Ok:
            out = std::move(read.text);
            return ReadStatus::Ok;
        case TextFileRead::Status::NotFound:
            return ReadStatus::NotFound;
        case TextFileRead::Status::TooLarge:
            return ReadStatus::TooLarge;
        // A path that is not a regular file joins Failed, not NotFound: PlayerPrefs answers
        // NotFound with an empty store it may write, but Failed by refusing writes.
        case TextFileRead::Status::NotRegular:
        case TextFileRead::Status::Failed:
            break;
    }
    return ReadStatus::Failed;
}

FileResult PosixFileSystem::CreateTempFile(const std::string& prefix, std::string_view data, std::string& path) {
    // mkostemp makes the file owner-only (the store holds account identifiers) and never opens one that exists.
    std::string name = prefix + "XXXXXX";
    // mkostemp fills in the six X characters in place, so name then holds the real path:
    // "prefs.json.tmp-812-1-XXXXXX" may become "prefs.json.tmp-812-1-aB3xZ9".
    FileDescriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (!fd.IsOpen()) return Failure("cannot create", name, errno);
    FileResult result = FileResult::Ok();
    if (!WriteAll(fd.Get(), data)) result = Failure("cannot write", name, errno);
    // Close runs even after a failed write, but its error is recorded only if the write succeeded,
    // so the first cause is the one reported.
    if (fd.Close() != 0 && result) result = Failure("cannot close", name, errno);
    if (!result) {
        ::unlink(name.c_str());
        return result;
    }
    // Set only on success; after a failure the caller's path stays as it was, and WriteDurably
    // takes an empty one as nothing to remove.
    path = std::move(name);
    return result;
}

FileResult PosixFileSystem::SyncFile(const std::string& path) {
    // On Linux fsync through any descriptor of a file flushes all of its
    // written pages, so the writer need not keep its descriptor open.
    return SyncPath(path, O_RDONLY, "cannot sync");
}

FileResult PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return FileResult::Failed("cannot rename " + from + " to " + to + ": " + std::strerror(errno));
    }
    return FileResult::Ok();
}

FileResult PosixFileSystem::SyncDirectory(const std::string& folder) {
    return SyncPath(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY, "cannot sync folder");
}

FileResult PosixFileSystem::Remove(const std::string& path) {
    // A file already gone counts as removed, as when another process swept it first.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure("cannot remove", path, errno);
    return FileResult::Ok();
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::vector<std::string> PosixFileSystem::ListFolder(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return names;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

FileResult PosixFileSystem::CreateDirectories(const std::string& folder) {
    std::string error;
    if (!MakeOwnerOnlyFolders(folder, error)) return FileResult::Failed(error);
    return FileResult::Ok();
}

}  // namespace engine
