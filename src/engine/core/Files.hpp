#pragma once
// The engine's few file operations that meet outside input or the player's
// private data, each in one place so every caller gets the same care:
//   ReadTextFile         a regular file only, never more than a cap: a path that
//                        names a FIFO or a device (/dev/zero) is refused at once,
//                        neither waited on nor read for ever
//   WriteWholeFile       every write and the close checked; a regular file left
//                        half-written is removed, so a failure never looks like
//                        a (short) success
//   WriteNewOwnerOnlyFile  the same for a new file of the player's own (0600),
//                        made durable, never over anything already there
//   AppendFile           an owner-only file (0600) that lines are appended to
//   MakeOwnerOnlyFolders creates each missing folder of a path 0700
//   FileDescriptor, WriteAll  what these (and the store's file system) build on
// Files and folders the engine creates in the data folder hold account
// identifiers, so they are made for their owner alone, whatever the umask.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// What ReadTextFile found.
struct TextFileRead {
    enum class Status {
        Ok,
        NotFound,    // the path names nothing
        NotRegular,  // a folder, FIFO, device or socket: not read at all
        TooLarge,    // larger than the cap: not read past it
        Failed,      // could not be opened or read (permissions, I/O error)
    };
    Status status = Status::Failed;
    std::string text;     // the whole file when Ok, else empty
    std::string message;  // what failed and why, naming the path (empty when Ok)

    bool Ok() const { return status == Status::Ok; }
};

// Generous for the files the engine reads (settings, the player's store), far
// above what they hold, low enough that reading one costs little time.
inline constexpr std::size_t kMaxTextFileBytes = 4u << 20;

// The whole regular file at `path` when it holds at most `maxBytes` bytes.
TextFileRead ReadTextFile(const std::string& path, std::size_t maxBytes = kMaxTextFileBytes);

// Creates or truncates `path` (mode 0666 less the umask) and writes `data`.
// False with `error` set when any write or the close fails; a regular file is
// then removed rather than left torn or empty.
bool WriteWholeFile(const std::string& path, std::string_view data, std::string& error);

// Creates `path` as a new file only its owner may read and write (0600,
// whatever the umask), writes `data` and syncs it, checked as WriteWholeFile
// is. False with `error` set when anything already has that name (it is left
// as it is) or a step fails (nothing is left then).
bool WriteNewOwnerOnlyFile(const std::string& path, std::string_view data, std::string& error);

// Owns a file descriptor and closes it when it goes.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    int Release();
    // The result of close: some file systems report write-back errors only
    // here, so a writer checks it (0 when nothing was open).
    int Close();

private:
    int fd_;
};

// Writes all of `data` to the descriptor, resuming after short writes and
// signals; false (errno set) on the first failed write.
bool WriteAll(int fd, std::string_view data);

// Creates each missing folder of `path` with mode 0700; false with `error` set
// when one cannot be made or `path` is not a folder. Existing folders keep
// their mode.
bool MakeOwnerOnlyFolders(const std::string& path, std::string& error);

// A file opened for appending, created 0600 when missing (an existing file
// keeps its mode). Every write lands at the end of the file, wherever other
// writers of it have got to. A path that names no regular file (a FIFO, a
// device) is refused.
class AppendFile {
public:
    // False with `error` set when the file cannot be opened (the old one is closed either way).
    bool Open(const std::string& path, std::string& error);
    void Close() { fd_.Close(); }
    bool IsOpen() const { return fd_.IsOpen(); }
    // False when the data could not be written whole (disk full, file gone bad).
    bool Append(std::string_view data);

private:
    FileDescriptor fd_;
};

}  // namespace engine
