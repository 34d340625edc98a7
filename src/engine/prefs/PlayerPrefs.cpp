#include "engine/prefs/PlayerPrefs.hpp"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <ctime>
#include <set>

#include "engine/core/Log.hpp"
#include "engine/json/Json.hpp"
#include "engine/prefs/PosixFileSystem.hpp"

namespace engine {
namespace {

// File layout: {"format":<settings.format>,"version":1,"values":{key:{kind:value}}}
// with kind "int", "float" or "text". The one-member object keeps each value's
// kind explicit, so an int never reads back as a float or the reverse.
constexpr int kVersion = 1;
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kText = "text";
constexpr const char* kTempInfix = ".tmp-";

using Json = json::Value;

bool IsValidUtf8(std::string_view text) {
    // nlohmann's writer is the judge: whatever it accepts, the file can hold.
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%dT%H%M%SZ", &parts);
    return buffer;
}

std::string FolderOf(const PlayerPrefsSettings& settings) {
    return settings.folder.empty() ? "." : settings.folder;
}

// The temporary-file prefixes of the stores open in this process: a file under one of them is a write in
// progress, whatever another store opening on the same folder finds.
std::mutex& OpenStoresMutex() {
    static std::mutex mutex;
    return mutex;
}
std::set<std::string>& OpenStorePrefixes() {
    static std::set<std::string> prefixes;
    return prefixes;
}
std::atomic<std::uint64_t> nextStoreNumber{1};

bool IsOpenStoresWrite(const std::string& path) {
    std::lock_guard lock(OpenStoresMutex());
    for (const std::string& prefix : OpenStorePrefixes()) {
        if (path.starts_with(prefix)) return true;
    }
    return false;
}

}  // namespace

PlayerPrefs::PlayerPrefs(PlayerPrefsSettings settings)
    : settings_(std::move(settings)), ownFileSystem_(std::make_unique<PosixFileSystem>()), fs_(*ownFileSystem_) {
    Open();
}

PlayerPrefs::PlayerPrefs(PlayerPrefsSettings settings, IFileSystem& fileSystem)
    : settings_(std::move(settings)), fs_(fileSystem) {
    Open();
}

PlayerPrefs::~PlayerPrefs() {
    // A write handed over is the player's data: it ends before the store goes.
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    if (io_.joinable()) io_.join();
    Collect();  // a failure nobody waited for is still logged
    std::lock_guard lock(OpenStoresMutex());
    OpenStorePrefixes().erase(tempPrefix_);
}

// ---------------------------------------------------------------------------
// Values

const PlayerPrefs::Entry* PlayerPrefs::Find(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
    const Entry* entry = Find(key);
    const int* value = entry ? std::get_if<int>(entry) : nullptr;
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const Entry* entry = Find(key);
    const float* value = entry ? std::get_if<float>(entry) : nullptr;
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const Entry* entry = Find(key);
    const std::string* value = entry ? std::get_if<std::string>(entry) : nullptr;
    return value ? *value : std::string(defaultValue);
}

void PlayerPrefs::Put(std::string_view key, Entry entry) {
    // A key the file cannot hold would make every later write fail, losing
    // all changes after it; refusing the one value keeps the rest safe.
    if (!IsValidUtf8(key)) {
        Log::Error("PlayerPrefs: refused a key that is not valid UTF-8");
        return;
    }
    if (const auto* text = std::get_if<std::string>(&entry); text && !IsValidUtf8(*text)) {
        Log::Error("PlayerPrefs: refused a text that is not valid UTF-8 under the key " + std::string(key));
        return;
    }
    BeforeChange();
    const auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(entry));
    } else {
        it->second = std::move(entry);
    }
    dirty_ = true;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return;
    BeforeChange();
    entries_.erase(it);
    dirty_ = true;
}

void PlayerPrefs::DeleteAll() {
    BeforeChange();
    entries_.clear();
    dirty_ = true;
}

// ---------------------------------------------------------------------------
// Opening: stale temporary files, then the store or an unreadable file moved aside

void PlayerPrefs::Open() {
    const std::string folder = FolderOf(settings_);
    path_ = folder + "/" + settings_.fileName;
    tempPrefix_ = path_ + kTempInfix + std::to_string(::getpid()) + "-" + std::to_string(nextStoreNumber++) + "-";
    {
        std::lock_guard lock(OpenStoresMutex());
        OpenStorePrefixes().insert(tempPrefix_);
    }

    if (auto made = fs_.CreateDirectories(folder); !made) Log::Error("PlayerPrefs: " + made.message);
    RemoveStaleTemporaryFiles(folder);

    std::string text;
    std::string message;
    std::string problem;
    switch (fs_.ReadFile(path_, settings_.maxFileBytes, text, message)) {
        case IFileSystem::ReadStatus::NotFound:
            return;
        case IFileSystem::ReadStatus::Failed:
            refuseWritesReason_ = "the store could not be read (" + message + ")";
            Log::Error("PlayerPrefs: " + message + "; keeping changes in memory only");
            return;
        case IFileSystem::ReadStatus::TooLarge:
            problem = "it is larger than " + std::to_string(settings_.maxFileBytes) + " bytes";
            break;
        case IFileSystem::ReadStatus::Ok:
            problem = Load(text);
            break;
    }
    if (!problem.empty()) MoveAside(folder, problem);
}

void PlayerPrefs::RemoveStaleTemporaryFiles(const std::string& folder) {
    const std::string ownPrefix = settings_.fileName + kTempInfix;
    for (const std::string& name : fs_.ListFolder(folder)) {
        // The one fixed name of earlier versions, then <store>.tmp-<pid>-<unique>.
        bool stale = name == settings_.fileName + ".tmp";
        if (!stale && name.starts_with(ownPrefix)) {
            const std::string_view rest = std::string_view(name).substr(ownPrefix.size());
            pid_t pid = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
            if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-') continue;
            // Ours: stale unless a store open in this process is writing it (then it is under that
            // store's prefix); else kill with no signal asks only whether the process exists (EPERM:
            // it does, as another user's).
            stale = pid == ::getpid() ? !IsOpenStoresWrite(folder + "/" + name) : ::kill(pid, 0) != 0 && errno == ESRCH;
        }
        if (!stale) continue;
        // A temporary file is only ever a write that did not finish; the store
        // it was meant to replace is still in place.
        const std::string path = folder + "/" + name;
        if (auto removed = fs_.Remove(path)) {
            Log::Warning("PlayerPrefs: removed the unfinished write " + path);
        } else {
            Log::Error("PlayerPrefs: " + removed.message);
        }
    }
}

std::string PlayerPrefs::Load(const std::string& text) {
    // Read unordered: the values go into a sorted map anyway, and the ordered
    // object's linear search per key would make opening quadratic in the keys.
    std::string problem;
    const nlohmann::json root = json::Parse<nlohmann::json>(text, &problem);
    if (root.is_discarded()) return problem;
    if (!root.is_object() || !root.contains("format") || root.at("format") != settings_.format)
        return "it is not a prefs store";
    if (!root.contains("version") || root.at("version") != kVersion) return "its version is unknown";
    if (!root.contains("values") || !root.at("values").is_object()) return "it has no values";
    const nlohmann::json& values = root.at("values");
    if (values.size() > settings_.maxKeys) return "it holds more than " + std::to_string(settings_.maxKeys) + " keys";

    std::map<std::string, Entry, std::less<>> loaded;
    for (const auto& [key, item] : values.items()) {
        if (!item.is_object() || item.size() != 1) return "the value of " + key + " has no kind";
        const auto only = item.begin();
        const std::string& kind = only.key();
        const Json value(only.value());  // a scalar: copied for the store's readers
        int intValue = 0;
        float floatValue = 0;
        if (kind == kInt && json::Read(value, intValue)) {
            loaded.emplace(key, intValue);
        } else if (kind == kFloat && json::Read(value, floatValue)) {
            loaded.emplace(key, floatValue);
        } else if (kind == kText && value.is_string()) {
            loaded.emplace(key, value.get<std::string>());
        } else {
            return "the value of " + key + " does not fit its kind";
        }
    }
    entries_ = std::move(loaded);
    return {};
}

void PlayerPrefs::MoveAside(const std::string& folder, const std::string& problem) {
    // Never write over a store we could not read: it may be mendable by hand.
    std::string aside = path_ + ".corrupt-" + UtcStamp();
    for (int n = 2; fs_.Exists(aside); ++n) aside = path_ + ".corrupt-" + UtcStamp() + "-" + std::to_string(n);
    auto moved = fs_.Rename(path_, aside);
    if (moved) moved = fs_.SyncDirectory(folder);
    if (moved) {
        Log::Error("PlayerPrefs: " + path_ + " does not parse (" + problem + "); moved it to " + aside +
                   " and started an empty store");
    } else {
        refuseWritesReason_ = path_ + " does not parse and could not be moved aside (" + moved.message + ")";
        Log::Error("PlayerPrefs: " + refuseWritesReason_ + "; keeping changes in memory only");
    }
}

// ---------------------------------------------------------------------------
// Writing: handed to the I/O thread; temporary file, fsync, rename over the
// store, fsync of the folder there

void PlayerPrefs::BeforeChange() {
    // A clean store's values are what is on its way to the disk (or already there); changing them before
    // that write ends could leave the file two writes behind.
    if (dirty_) return;
    WaitIdle();
    Collect();
}

bool PlayerPrefs::HandOver(std::optional<double> at) {
    if (!refuseWritesReason_.empty()) {
        lastError_ = "not writing: " + refuseWritesReason_;
        lastWriteFailed_ = true;
        if (!refusalLogged_) Log::Error("PlayerPrefs: " + lastError_);
        refusalLogged_ = true;
        return false;
    }
    Job job{entries_, ++handedOver_};  // copied here, encoded and written there
    {
        std::lock_guard lock(mutex_);
        // A job not yet taken is replaced: the newer values hold all of it.
        job_ = std::move(job);
        if (!io_.joinable()) io_ = std::thread([this] { IoLoop(); });
    }
    changed_.notify_all();
    handedOverAt_ = at;
    dirty_ = false;
    return true;
}

void PlayerPrefs::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !job_ && !writing_; });
}

void PlayerPrefs::Collect() {
    std::vector<Outcome> finished;
    {
        std::lock_guard lock(mutex_);
        finished.swap(outcomes_);
    }
    for (const Outcome& outcome : finished) {
        lastWriteFailed_ = !outcome.error.empty();
        if (!lastWriteFailed_) {
            lastError_.clear();
            continue;
        }
        lastError_ = outcome.error;
        Log::Error("PlayerPrefs: " + lastError_);
        // Unless newer values are already on their way, these changes are unsaved again, and the next
        // try waits an interval from the one that failed.
        if (outcome.generation == handedOver_ && !dirty_) {
            dirty_ = true;
            dirtySince_ = handedOverAt_;
        }
    }
}

void PlayerPrefs::IoLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || job_; });
        if (!job_) return;  // stopping with nothing left to write
        Job job = std::move(*job_);
        job_.reset();
        writing_ = true;
        lock.unlock();
        std::string error = WriteDurably(job.values);
        lock.lock();
        writing_ = false;
        outcomes_.push_back({job.generation, std::move(error)});
        changed_.notify_all();
    }
}

std::string PlayerPrefs::WriteDurably(const Entries& values) {
    Json members = Json::object();
    // The keys come unique and sorted from the map, so they are appended
    // without the ordered object's linear search for an existing key.
    auto& list = members.get_ref<Json::object_t&>();
    list.reserve(values.size());
    for (const auto& [key, entry] : values) {
        Json& item = list.emplace_back(key, Json::object()).second;
        if (const int* i = std::get_if<int>(&entry)) {
            item[kInt] = *i;
        } else if (const float* f = std::get_if<float>(&entry)) {
            json::WriteFloat(*f, item[kFloat]);
        } else {
            item[kText] = std::get<std::string>(entry);
        }
    }
    std::string text;
    try {
        text = Json{{"format", settings_.format}, {"version", kVersion}, {"values", std::move(members)}}.dump();
    } catch (const Json::exception& error) {
        return std::string("cannot encode the store: ") + error.what();
    }
    text += '\n';

    std::string tempPath;
    auto step = fs_.CreateTempFile(tempPrefix_, text, tempPath);
    if (step) step = fs_.SyncFile(tempPath);
    if (step) step = fs_.Rename(tempPath, path_);
    if (!step) {
        if (!tempPath.empty()) (void)fs_.Remove(tempPath);
        return step.message;
    }
    // Until the folder is synced the rename itself may be lost; the write
    // counts as done only after it.
    if (auto synced = fs_.SyncDirectory(FolderOf(settings_)); !synced) return synced.message;
    return {};
}

bool PlayerPrefs::WaitForWrites() {
    WaitIdle();
    Collect();
    return !lastWriteFailed_;
}

bool PlayerPrefs::Save() {
    Collect();
    return HandOver(std::nullopt) && WaitForWrites();
}

bool PlayerPrefs::Flush() {
    Collect();
    return !dirty_ || HandOver(std::nullopt);
}

bool PlayerPrefs::FlushAndWait() {
    // The write on its way first: if it fails, its changes are unsaved again and go with this flush.
    WaitForWrites();
    if (!dirty_) return !lastWriteFailed_;
    return HandOver(std::nullopt) && WaitForWrites();
}

void PlayerPrefs::Update(double realtimeSeconds) {
    Collect();
    if (!dirty_) {
        dirtySince_.reset();
        return;
    }
    if (!dirtySince_) dirtySince_ = realtimeSeconds;
    if (realtimeSeconds - *dirtySince_ < settings_.flushIntervalSeconds) return;
    if (HandOver(realtimeSeconds)) {
        dirtySince_.reset();
    } else {
        dirtySince_ = realtimeSeconds;
    }
}

}  // namespace engine
