// bench-deps: engine_prefs engine_json engine_core
// The cost of one prefs flush of 100 keys, handed to the store's I/O thread
// and waited for: on a real folder (copy, encoding, write, two fsyncs and a
// rename) and on a file system that does nothing, which leaves the copy, the
// encoding and the hand-over. The ratio shows what the disk costs.
// And the cost of opening a store (reading, parsing, checking every value):
// one of 100 keys, and the largest a store may be (as many keys as it may
// hold, as many bytes as it may have), which shows what the caps allow.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/PosixFileSystem.hpp"

namespace {

// Accepts every call and keeps nothing.
class NullFileSystem final : public engine::IFileSystem {
public:
    ReadStatus ReadFile(const std::string&, std::size_t, std::string&, std::string&) override {
        return ReadStatus::NotFound;
    }
    engine::FileResult CreateTempFile(const std::string& prefix, std::string_view data, std::string& path) override {
        benchmark::DoNotOptimize(data.data());
        path = prefix;
        return {};
    }
    engine::FileResult SyncFile(const std::string&) override { return {}; }
    engine::FileResult Rename(const std::string&, const std::string&) override { return {}; }
    engine::FileResult SyncDirectory(const std::string&) override { return {}; }
    engine::FileResult Remove(const std::string&) override { return {}; }
    bool Exists(const std::string&) override { return false; }
    std::vector<std::string> ListFolder(const std::string&) override { return {}; }
    engine::FileResult CreateDirectories(const std::string&) override { return {}; }
};

// A store shaped like the game's: a third ints, a third floats, a third JSON
// texts, each text padded to `textBytes` when that is longer.
void Fill(engine::PlayerPrefs& prefs, std::size_t keys = 100, std::size_t textBytes = 0) {
    for (std::size_t i = 0; i < keys; ++i) {
        const std::string key = "Vorel.Bench.Key." + std::to_string(i);
        if (i % 3 == 0) {
            prefs.SetInt(key, static_cast<int>(i) * 37);
        } else if (i % 3 == 1) {
            prefs.SetFloat(key, static_cast<float>(i) * 0.37f);
        } else {
            std::string text = R"({"inUse":false,"isLocked":true,"numberOfAdsToWatch":)" + std::to_string(i) + "}";
            if (text.size() < textBytes)
                text.insert(1, R"("pad":")" + std::string(textBytes - text.size(), 'x') + R"(",)");
            prefs.SetString(key, text);
        }
    }
}

// A temporary folder for one benchmark, removed afterwards.
struct BenchFolder {
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-prefs-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~BenchFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    std::string path;
};

// Settings of a store in the folder; false (the benchmark skipped) when the folder could not be made.
bool StoreIn(const BenchFolder& folder, benchmark::State& state, engine::PlayerPrefsSettings& settings) {
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return false;
    }
    settings.folder = folder.path;
    return true;
}

void RunFlushes(benchmark::State& state, engine::PlayerPrefs& prefs) {
    Fill(prefs);
    int i = 0;
    for (auto _ : state) {
        prefs.SetInt("Vorel.Bench.Key.0", ++i);  // a flush writes only a dirty store
        if (!prefs.FlushAndWait()) {
            state.SkipWithError(prefs.LastError().c_str());
            break;
        }
    }
}

void BM_PrefsFlush100KeysRealFolder(benchmark::State& state) {
    BenchFolder folder;
    engine::PlayerPrefsSettings settings;
    if (!StoreIn(folder, state, settings)) return;
    engine::PlayerPrefs prefs(settings);
    RunFlushes(state, prefs);
}
BENCHMARK(BM_PrefsFlush100KeysRealFolder)->Unit(benchmark::kMicrosecond);

void BM_PrefsFlush100KeysEncodingOnly(benchmark::State& state) {
    NullFileSystem fs;
    engine::PlayerPrefsSettings settings;
    settings.folder = "/nowhere";
    engine::PlayerPrefs prefs(settings, fs);
    RunFlushes(state, prefs);
}
BENCHMARK(BM_PrefsFlush100KeysEncodingOnly)->Unit(benchmark::kMicrosecond);

// Opens a store written beforehand with `keys` keys, texts padded to `textBytes`.
void RunOpens(benchmark::State& state, std::size_t keys, std::size_t textBytes) {
    BenchFolder folder;
    engine::PlayerPrefsSettings settings;
    if (!StoreIn(folder, state, settings)) return;
    {
        engine::PlayerPrefs prefs(settings);
        Fill(prefs, keys, textBytes);
        if (!prefs.Save()) {
            state.SkipWithError(prefs.LastError().c_str());
            return;
        }
    }
    const auto bytes = std::filesystem::file_size(folder.path + "/" + settings.fileName);
    if (bytes > settings.maxFileBytes) {
        state.SkipWithError("the store is larger than a store may be");
        return;
    }
    for (auto _ : state) {
        engine::PlayerPrefs prefs(settings);
        if (!prefs.HasKey("Vorel.Bench.Key.0")) {
            state.SkipWithError("the store did not open");
            break;
        }
    }
    state.counters["keys"] = static_cast<double>(keys);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PrefsOpen100Keys(benchmark::State& state) {
    RunOpens(state, 100, 0);
}
BENCHMARK(BM_PrefsOpen100Keys)->Unit(benchmark::kMicrosecond);

void BM_PrefsOpenLargestAccepted(benchmark::State& state) {
    const engine::PlayerPrefsSettings limits;
    // A third of the keys are texts; padded so the whole store comes within a few kB of its byte cap.
    const std::size_t texts = limits.maxKeys / 3;
    const std::size_t overhead = limits.maxKeys * 48;  // key names, kinds, numbers and quoting
    const std::size_t textBytes = (limits.maxFileBytes - overhead) / texts;
    RunOpens(state, limits.maxKeys, textBytes);
}
BENCHMARK(BM_PrefsOpenLargestAccepted)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
