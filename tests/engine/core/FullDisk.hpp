#pragma once
// FullDisk: while one lives, no regular file of this process grows past a
// size, and a write that would fails with EFBIG as on a full disk (the signal
// the kernel also sends for it is ignored). Checks of permissions cannot stand
// in for this: tests may run as root, which writes into read-only folders.

#include <signal.h>
#include <sys/resource.h>

namespace testing_files {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        ::getrlimit(RLIMIT_FSIZE, &before_);
        signalBefore_ = ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &before_);
        ::signal(SIGXFSZ, signalBefore_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit before_{};
    sighandler_t signalBefore_ = SIG_DFL;
};

}  // namespace testing_files
