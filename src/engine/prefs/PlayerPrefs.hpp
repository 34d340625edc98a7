#pragma once
// PlayerPrefs: the player's typed key-value store (int, float, text), kept in
// memory and written whole to one file in the data folder, so that a crash at
// any moment leaves either the previous or the new store on disk.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/prefs/IFileSystem.hpp"

namespace engine {

struct PlayerPrefsSettings {
    std::string folder;  // the data folder; made when missing
    std::string fileName = "prefs.json";
    // Written into the file and checked on read: a file of another format is not a store.
    std::string format = "player-prefs";
    double flushIntervalSeconds = 1.0;  // longest a change waits in memory before Update writes it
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
    bool Write();
    bool Fail(std::string message);
    void Put(std::string_view key, Entry entry);
    const Entry* Find(std::string_view key) const;

    PlayerPrefsSettings settings_;
    std::unique_ptr<IFileSystem> ownFileSystem_;
    IFileSystem& fs_;
    std::string path_;
    std::string tempPath_;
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
