#pragma once
// RecentLog: an in-memory record of what a service did or was asked that keeps only its most
// recent entries, oldest first. Records that tests and tools read back (the stand-in analytics'
// events, the stand-in ad network's requests) would otherwise grow for as long as the game runs.

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

template <class T>
class RecentLog {
public:
    // A limit of 0 keeps one entry: the latest is always there to read.
    explicit RecentLog(std::size_t limit) : limit_(limit > 0 ? limit : 1) {}

    // Appends entry; at the limit the oldest entry goes first.
    void Add(T entry) {
        if (entries_.size() >= limit_) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }

    const std::deque<T>& Entries() const { return entries_; }
    std::size_t Limit() const { return limit_; }

private:
    std::size_t limit_;
    std::deque<T> entries_;
};

}  // namespace engine
