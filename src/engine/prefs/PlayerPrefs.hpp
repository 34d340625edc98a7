#pragma once
// PlayerPrefs: the player's typed key-value store (int, float, text), kept in
// memory and written whole to one file in the data folder, so that a crash at
// any moment leaves either the previous or the new store on disk.
//
// Each write goes through a temporary file of its own beside the store,
// <store>.tmp-<pid>-<store number>-<unique>, renamed over the store once it
// is durable (fsync of the file, rename, fsync of the folder). On opening, the
// temporary files of processes that no longer live are removed, and those of
// this process that no store of it still open is writing (left by an earlier
// process of the same pid); those of a living process, or of another store of
// this one on the same folder, are writes in progress.
//
// Writes run on one I/O thread of the store's (made at its first write): the
// caller hands over a copy of the values and goes on. Two rules keep that as
// safe as writing in place:
//   - the first change after a handover waits for that write to end, so the
//     file is never more than one write behind the values (at the game's pace
//     a write ends long before the next change; only runs faster than real
//     time wait);
//   - results are taken in on the calling thread (Update, Flush, Save,
//     WaitForWrites, the next change): a failed write is logged then, kept in
//     LastError, and its changes count as unsaved again.
// Save, WaitForWrites and FlushAndWait wait for the disk; Update and Flush never do.
//
// A store that does not parse, nests deeper than JSON from outside may, is
// larger than maxFileBytes or holds more than maxKeys keys is unreadable: it
// is moved aside as <store>.corrupt-<time> and an empty store starts. A store
// that cannot be read at all (no regular file, an I/O error) is left where it
// is and never written over; changes then stay in memory.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/Files.hpp"
#include "engine/prefs/IFileSystem.hpp"

namespace engine {

struct PlayerPrefsSettings {
    std::string folder;  // the data folder; made when missing
    std::string fileName = "prefs.json";
    // Written into the file and checked on read: a file of another format is not a store.
    std::string format = "player-prefs";
    double flushIntervalSeconds = 1.0;  // longest a change waits in memory before Update writes it
    // A hundred times what the game stores, and a store of this size opens in
    // milliseconds (bench_prefs): past them a store is taken as hostile.
    std::size_t maxFileBytes = kMaxTextFileBytes;
    std::size_t maxKeys = 10000;
};

class PlayerPrefs {
public:
    // Opens the store on the real file system.
    explicit PlayerPrefs(PlayerPrefsSettings settings);
    // Opens the store on `fileSystem`, which must outlive it.
    PlayerPrefs(PlayerPrefsSettings settings, IFileSystem& fileSystem);
    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    // A getter returns the default when the key is missing or holds another kind.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // A setter replaces whatever the key held. A key or text that is not
    // valid UTF-8 is refused with an error logged (the file could not hold it).
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to disk now, changed or not, and waits until it is
    // durable; false (and an error logged, see LastError) when it could not be.
    bool Save();
    // Hands the unsaved changes to the I/O thread and returns at once; false
    // when the store refuses writes. A write's own failure shows later.
    bool Flush();
    // Waits for the writes on their way, hands over what is still unsaved
    // (a failed write's changes among it) and waits for that too: at pause
    // and at quit. False when the store is not durable on disk.
    bool FlushAndWait();
    // Waits until every write handed over has ended; false when the last one failed.
    bool WaitForWrites();
    // Called every frame with the realtime clock: hands over unsaved changes
    // once they are flushIntervalSeconds old, so a burst of changes costs one
    // write and none waits longer than the interval. After a failed write the
    // next try comes an interval after the failed one.
    void Update(double realtimeSeconds);

    // Changes not yet handed over (a failed write's count again once its result is taken in).
    bool IsDirty() const { return dirty_; }
    const std::string& FilePath() const { return path_; }
    const std::string& LastError() const { return lastError_; }

private:
    using Entry = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Entry, std::less<>>;
    // A copy of the values on its way to the disk.
    struct Job {
        Entries values;
        std::uint64_t generation = 0;
    };
    struct Outcome {
        std::uint64_t generation = 0;
        std::string error;  // empty: durable
    };

    void Open();
    void RemoveStaleTemporaryFiles(const std::string& folder);
    // Takes the values of the store's text; else what is wrong with it.
    std::string Load(const std::string& text);
    void MoveAside(const std::string& folder, const std::string& problem);
    void Put(std::string_view key, Entry entry);
    const Entry* Find(std::string_view key) const;
    // Before a change of a clean store: the write on its way must end first (see above).
    void BeforeChange();
    // Gives the values to the I/O thread; false when the store refuses writes.
    bool HandOver(std::optional<double> at);
    // Takes in the outcomes of finished writes (logs failures, marks their changes unsaved).
    void Collect();
    void WaitIdle();
    void IoLoop();
    // On the I/O thread: encodes and writes durably; what failed, or empty.
    std::string WriteDurably(const Entries& values);

    PlayerPrefsSettings settings_;
    std::unique_ptr<IFileSystem> ownFileSystem_;
    IFileSystem& fs_;
    std::string path_;
    std::string tempPrefix_;
    Entries entries_;
    bool dirty_ = false;
    std::optional<double> dirtySince_;
    // Set when the file on disk could not be read or moved aside: writing
    // would destroy what may still be the player's data.
    std::string refuseWritesReason_;
    bool refusalLogged_ = false;
    std::string lastError_;
    bool lastWriteFailed_ = false;
    std::uint64_t handedOver_ = 0;        // generation of the last handover
    std::optional<double> handedOverAt_;  // its realtime, when Update made it

    // Shared with the I/O thread, under mutex_.
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<Job> job_;  // handed over, not yet taken
    bool writing_ = false;    // a job taken and not finished
    bool stop_ = false;
    std::vector<Outcome> outcomes_;
    std::thread io_;  // last: started after everything it reads
};

}  // namespace engine
