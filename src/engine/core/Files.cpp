#include "engine/core/Files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {

std::string Failure(std::string_view what, const std::string& path, int error) {
    return std::string(what) + " " + path + ": " + std::strerror(error);
}

}  // namespace

// ---------------------------------------------------------------------------
// Descriptors

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

int FileDescriptor::Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// ---------------------------------------------------------------------------
// Reading

TextFileRead ReadTextFile(const std::string& path, std::size_t maxBytes) {
    using Status = TextFileRead::Status;
    TextFileRead result;
    // Non-blocking, because opening a FIFO for reading waits for a writer; a
    // regular file reads the same either way.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd.IsOpen()) {
        const int error = errno;
        result.status = error == ENOENT ? Status::NotFound : Status::Failed;
        result.message = Failure("cannot open", path, error);
        return result;
    }
    // Asked of the open file, not the path, so nothing can be swapped in between.
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        result.message = Failure("cannot read", path, errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::NotRegular;
        result.message = "cannot read " + path + ": not a regular file";
        return result;
    }
    const auto tooLarge = [&] {
        result.status = Status::TooLarge;
        result.message = "cannot read " + path + ": larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    };
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return tooLarge();

    // The file may grow while it is read: never past the cap.
    std::string text;
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            result.message = Failure("cannot read", path, errno);
            return result;
        }
        if (text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        text.append(buffer, static_cast<std::size_t>(n));
    }
    result.status = Status::Ok;
    result.text = std::move(text);
    return result;
}

// ---------------------------------------------------------------------------
// Writing

namespace {

// Opens with `flags` and `mode`, writes `data`, syncs when asked and checks the close; a regular file it made
// is removed again on failure.
bool WriteFile(const std::string& path, std::string_view data, std::string& error, int flags, mode_t mode, bool sync) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | flags, mode));
    if (!fd.IsOpen()) {
        error = Failure("cannot create", path, errno);
        return false;
    }
    struct stat opened {};
    const bool regular = ::fstat(fd.Get(), &opened) == 0 && S_ISREG(opened.st_mode);
    bool ok = WriteAll(fd.Get(), data);
    if (!ok) error = Failure("cannot write", path, errno);
    if (ok && sync && ::fsync(fd.Get()) != 0) {
        ok = false;
        error = Failure("cannot sync", path, errno);
    }
    if (fd.Close() != 0 && ok) {
        ok = false;
        error = Failure("cannot close", path, errno);
    }
    if (!ok && regular) {
        // Only the file written here: never what a symbolic link of that name
        // points at, nor a file put in its place meanwhile.
        struct stat named {};
        if (::lstat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
            ::unlink(path.c_str());
        }
    }
    return ok;
}

}  // namespace

bool WriteWholeFile(const std::string& path, std::string_view data, std::string& error) {
    return WriteFile(path, data, error, O_TRUNC, 0666, /*sync=*/false);
}

bool WriteNewOwnerOnlyFile(const std::string& path, std::string_view data, std::string& error) {
    // O_EXCL also refuses a symbolic link of that name, wherever it points.
    return WriteFile(path, data, error, O_EXCL, 0600, /*sync=*/true);
}

bool MakeOwnerOnlyFolders(const std::string& path, std::string& error) {
    std::filesystem::path built;
    for (const auto& part : std::filesystem::path(path)) {
        built /= part;
        if (::mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
            error = Failure("cannot create folder", built.string(), errno);
            return false;
        }
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        error = "cannot create folder " + path + ": not a folder";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Appending

bool AppendFile::Open(const std::string& path, std::string& error) {
    fd_.Close();
    // Non-blocking, because opening a FIFO for writing waits for a reader.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0600));
    if (!fd.IsOpen()) {
        error = Failure("cannot open", path, errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "cannot open " + path + ": not a regular file";
        return false;
    }
    fd_ = std::move(fd);
    return true;
}

bool AppendFile::Append(std::string_view data) {
    return fd_.IsOpen() && WriteAll(fd_.Get(), data);
}

}  // namespace engine
