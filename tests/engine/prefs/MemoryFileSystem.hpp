#pragma once
// MemoryFileSystem: an in-memory IFileSystem that keeps apart what was written
// and what is durable, so a test can fail any step or "crash" the machine at
// it and see what a restart would find. The store writes on a thread of its
// own, so every call takes one lock, and a test can hold a call half-way
// (Hold) to look at what the store does meanwhile.

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/IFileSystem.hpp"

namespace testing_prefs {

class MemoryFileSystem final : public engine::IFileSystem {
public:
    enum class Op { WriteFile, SyncFile, Rename, SyncDirectory, Remove, ReadFile };
    // Fail: the call reports an error and the program goes on.
    // CrashBefore / CrashAfter: the machine stops just before or just after
    // the call (for WriteFile, CrashBefore stops it half-way through).
    enum class Fault { Fail, CrashBefore, CrashAfter };
    // What a crash keeps of what was not synced:
    // LoseUnsynced: nothing (folder entries and file data as last synced).
    // KeepMetadata: every folder entry change, while unsynced file data is
    // torn to its first half (the order some file systems write in).
    enum class CrashMode { LoseUnsynced, KeepMetadata };

    // The next call of `op` meets `fault`.
    void Arm(Op op, Fault fault, CrashMode mode = CrashMode::LoseUnsynced) {
        std::lock_guard lock(mutex_);
        armed_ = Armed{op, fault, mode};
    }

    // The next call of `op` waits before it does anything until Release; WaitUntilHeld returns once one does.
    void Hold(Op op) {
        std::lock_guard lock(mutex_);
        hold_ = op;
    }
    void WaitUntilHeld() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return holding_; });
    }
    void Release() {
        std::lock_guard lock(mutex_);
        hold_.reset();
        changed_.notify_all();
    }

    // Once crashed, every call fails until Reboot, as a dead program makes none.
    bool Crashed() const {
        std::lock_guard lock(mutex_);
        return crashed_;
    }
    void Reboot() {
        std::lock_guard lock(mutex_);
        crashed_ = false;
        armed_.reset();
    }

    // A durable file, as left by an earlier run.
    void Put(const std::string& path, const std::string& data) {
        std::lock_guard lock(mutex_);
        const int id = nextInode_++;
        inodes_[id] = Inode{data, data};
        live_[path] = id;
        durable_[path] = id;
    }
    std::optional<std::string> Contents(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = live_.find(path);
        if (it == live_.end()) return std::nullopt;
        return inodes_.at(it->second).data;
    }
    std::vector<std::string> Paths() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> paths;
        for (const auto& [path, id] : live_) paths.push_back(path);
        return paths;
    }
    int Count(Op op) const {
        std::lock_guard lock(mutex_);
        int n = 0;
        for (Op done : calls_) n += done == op ? 1 : 0;
        return n;
    }

    ReadStatus ReadFile(const std::string& path, std::size_t maxBytes, std::string& out,
                        std::string& message) override {
        std::unique_lock lock(mutex_);
        if (!Begin(Op::ReadFile, lock)) {
            message = "read failed";
            return ReadStatus::Failed;
        }
        const auto it = live_.find(path);
        if (it == live_.end()) return ReadStatus::NotFound;
        if (inodes_[it->second].data.size() > maxBytes) {
            message = "too large";
            return ReadStatus::TooLarge;
        }
        out = inodes_[it->second].data;
        return ReadStatus::Ok;
    }

    // Op::WriteFile. Fail: nothing is left (the contract); CrashBefore: a torn file is.
    engine::FileResult CreateTempFile(const std::string& prefix, std::string_view data, std::string& path) override {
        std::unique_lock lock(mutex_);
        std::string name = prefix + std::to_string(100000 + nextTemp_++);
        if (IsArmed(Op::WriteFile, Fault::CrashBefore)) {
            // A half-written file: the machine stopped.
            Create(name).data = std::string(data.substr(0, data.size() / 2));
        }
        if (!Begin(Op::WriteFile, lock)) return engine::FileResult::Failed("write failed");
        Create(name).data = std::string(data);
        path = name;
        return End();
    }

    engine::FileResult SyncFile(const std::string& path) override {
        std::unique_lock lock(mutex_);
        if (!Begin(Op::SyncFile, lock)) return engine::FileResult::Failed("sync failed");
        const auto it = live_.find(path);
        if (it == live_.end()) return engine::FileResult::Failed("no such file");
        inodes_[it->second].durable = inodes_[it->second].data;
        return End();
    }

    engine::FileResult Rename(const std::string& from, const std::string& to) override {
        std::unique_lock lock(mutex_);
        if (!Begin(Op::Rename, lock)) return engine::FileResult::Failed("rename failed");
        const auto it = live_.find(from);
        if (it == live_.end()) return engine::FileResult::Failed("no such file");
        live_[to] = it->second;
        live_.erase(from);
        return End();
    }

    engine::FileResult SyncDirectory(const std::string&) override {
        // One folder is all a store uses.
        std::unique_lock lock(mutex_);
        if (!Begin(Op::SyncDirectory, lock)) return engine::FileResult::Failed("folder sync failed");
        durable_ = live_;
        return End();
    }

    engine::FileResult Remove(const std::string& path) override {
        std::unique_lock lock(mutex_);
        if (!Begin(Op::Remove, lock)) return engine::FileResult::Failed("remove failed");
        live_.erase(path);
        return End();
    }

    bool Exists(const std::string& path) override {
        std::lock_guard lock(mutex_);
        return !crashed_ && live_.count(path) != 0;
    }

    std::vector<std::string> ListFolder(const std::string& folder) override {
        std::lock_guard lock(mutex_);
        std::vector<std::string> names;
        if (crashed_) return names;
        const std::string prefix = folder + "/";
        for (const auto& [path, id] : live_) {
            if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) {
                names.push_back(path.substr(prefix.size()));
            }
        }
        return names;
    }

    engine::FileResult CreateDirectories(const std::string&) override {
        std::lock_guard lock(mutex_);
        return crashed_ ? engine::FileResult::Failed("crashed") : engine::FileResult::Ok();
    }

private:
    struct Inode {
        std::string data;     // what a reader sees now
        std::string durable;  // what survives a crash
    };
    struct Armed {
        Op op;
        Fault fault;
        CrashMode mode;
    };

    bool IsArmed(Op op, Fault fault) const { return armed_ && armed_->op == op && armed_->fault == fault; }

    Inode& Create(const std::string& path) {
        auto it = live_.find(path);
        if (it == live_.end()) it = live_.emplace(path, nextInode_++).first;
        return inodes_[it->second];
    }

    // False when the call must not happen (failed, crashed before, or dead).
    bool Begin(Op op, std::unique_lock<std::mutex>& lock) {
        if (hold_ == op) {
            holding_ = true;
            changed_.notify_all();
            changed_.wait(lock, [this, op] { return hold_ != op; });
            holding_ = false;
        }
        if (crashed_) return false;
        calls_.push_back(op);
        if (!armed_ || armed_->op != op) return true;
        pending_ = armed_;
        armed_.reset();
        if (pending_->fault == Fault::Fail) {
            pending_.reset();
            return false;
        }
        if (pending_->fault == Fault::CrashBefore) {
            Crash(pending_->mode);
            pending_.reset();
            return false;
        }
        return true;
    }

    engine::FileResult End() {
        if (!pending_) return engine::FileResult::Ok();
        Crash(pending_->mode);
        pending_.reset();
        return engine::FileResult::Failed("crashed");
    }

    void Crash(CrashMode mode) {
        crashed_ = true;
        if (mode == CrashMode::KeepMetadata) durable_ = live_;
        live_ = durable_;
        for (auto& [id, inode] : inodes_) {
            if (inode.durable != inode.data && mode == CrashMode::KeepMetadata) {
                inode.durable = inode.data.substr(0, inode.data.size() / 2);
            }
            inode.data = inode.durable;
        }
    }

    std::map<int, Inode> inodes_;
    std::map<std::string, int> live_;     // folder entries as a reader sees them
    std::map<std::string, int> durable_;  // folder entries that survive a crash
    int nextInode_ = 1;
    int nextTemp_ = 1;
    std::optional<Armed> armed_;
    std::optional<Armed> pending_;
    bool crashed_ = false;
    std::vector<Op> calls_;
    std::optional<Op> hold_;
    bool holding_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace testing_prefs
