#include "engine/prefs/PosixFileSystem.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

FileResult Failure(std::string_view what, const std::string& path, int error) {
    return FileResult::Failed(std::string(what) + " " + path + ": " + std::strerror(error));
}

// Closes the descriptor on every path out of a function.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Closing reports write-back errors on some file systems, so the writer checks it.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

FileResult SyncPath(const std::string& path, int flags, std::string_view what) {
    Descriptor fd(::open(path.c_str(), flags | O_CLOEXEC));
    if (fd.Get() < 0) return Failure(what, path, errno);
    if (::fsync(fd.Get()) != 0) return Failure(what, path, errno);
    return FileResult::Ok();
}

}  // namespace

IFileSystem::ReadStatus PosixFileSystem::ReadFile(const std::string& path, std::string& out, std::string& message) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) {
        const int error = errno;
        if (error == ENOENT) return ReadStatus::NotFound;
        message = Failure("cannot open", path, error).message;
        return ReadStatus::Failed;
    }
    out.clear();
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            message = Failure("cannot read", path, errno).message;
            return ReadStatus::Failed;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    return ReadStatus::Ok;
}

FileResult PosixFileSystem::WriteFile(const std::string& path, std::string_view data) {
    // Owner-only: the store holds account identifiers.
    Descriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (fd.Get() < 0) return Failure("cannot create", path, errno);
    while (!data.empty()) {
        const ssize_t n = ::write(fd.Get(), data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return Failure("cannot write", path, errno);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    if (fd.Close() != 0) return Failure("cannot close", path, errno);
    return FileResult::Ok();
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
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return Failure("cannot remove", path, errno);
    return FileResult::Ok();
}

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

FileResult PosixFileSystem::CreateDirectories(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return FileResult::Failed("cannot create folder " + folder + ": " + error.message());
    return FileResult::Ok();
}

}  // namespace engine
