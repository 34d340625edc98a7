#pragma once
// PlayerPrefs: the player's typed key-value store (int, float, text), kept in
// memory and written whole to one file in the data folder, so that a crash at
// any moment leaves either the previous or the new store on disk.
//
// Each write goes through a temporary file of its own beside the store,
// <store>.tmp-<pid>-<unique>, renamed over the store once it is durable. On
// opening, the temporary files of processes that no longer live are removed
// (and those of this process: it writes only inside Save or Flush, never while
// a store opens); those of a living process are its write in progress.
//
// A store that does not parse, nests deeper than JSON from outside may, is
// larger than maxFileBytes or holds more than maxKeys keys is unreadable: it
// is moved aside as <store>.corrupt-<time> and an empty store starts. A store
// that cannot be read at all (no regular file, an I/O error) is left where it
// is and never written over; changes then stay in memory.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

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

    // Writes the store to disk now, changed or not; false (and an error
    // logged, see LastError) when it could not be made durable.
    bool Save();
    // Writes the store when it has unsaved changes: at pause and at quit.
    // The destructor does not flush; the owner calls this at quit.
    bool Flush();
    // Called every frame with the realtime clock: writes unsaved changes once
    // they are flushIntervalSeconds old, so a burst of changes costs one write
    // and none waits longer than the interval. After a failed write the next
    // try waits another interval.
    void Update(double realtimeSeconds);

    bool IsDirty() const { return dirty_; }
    const std::string& FilePath() const { return path_; }
    const std::string& LastError() const { return lastError_; }

private:
    using Entry = std::variant<int, float, std::string>;

    void Open();
    void RemoveStaleTemporaryFiles(const std::string& folder);
    // Takes the values of the store's text; else what is wrong with it.
    std::string Load(const std::string& text);
    void MoveAside(const std::string& folder, const std::string& problem);
    bool Write();
    bool Fail(std::string message);
    void Put(std::string_view key, Entry entry);
    const Entry* Find(std::string_view key) const;

    PlayerPrefsSettings settings_;
    std::unique_ptr<IFileSystem> ownFileSystem_;
    IFileSystem& fs_;
    std::string path_;
    std::string tempPrefix_;
    std::map<std::string, Entry, std::less<>> entries_;
    bool dirty_ = false;
    std::optional<double> dirtySince_;
    // Set when the file on disk could not be read or moved aside: writing
    // would destroy what may still be the player's data.
    std::string refuseWritesReason_;
    bool refusalLogged_ = false;
    std::string lastError_;
};

}  // namespace engine
