// bench-deps: engine_prefs engine_json engine_core
// The cost of one prefs flush of 100 keys: on a real folder (encoding, write,
// two fsyncs and a rename) and on a file system that does nothing, which
// leaves the encoding alone. The ratio shows what the disk costs.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/prefs/PosixFileSystem.hpp"

namespace {

// Accepts every call and keeps nothing.
class NullFileSystem final : public engine::IFileSystem {
public:
    ReadStatus ReadFile(const std::string&, std::string&, std::string&) override { return ReadStatus::NotFound; }
    engine::FileResult WriteFile(const std::string&, std::string_view data) override {
        benchmark::DoNotOptimize(data.data());
        return {};
    }
    engine::FileResult SyncFile(const std::string&) override { return {}; }
    engine::FileResult Rename(const std::string&, const std::string&) override { return {}; }
    engine::FileResult SyncDirectory(const std::string&) override { return {}; }
    engine::FileResult Remove(const std::string&) override { return {}; }
    bool Exists(const std::string&) override { return false; }
    engine::FileResult CreateDirectories(const std::string&) override { return {}; }
};

// A store shaped like the game's: a third ints, a third floats, a third JSON texts.
void Fill(engine::PlayerPrefs& prefs) {
    for (int i = 0; i < 100; ++i) {
        const std::string key = "Vorel.Bench.Key." + std::to_string(i);
        if (i % 3 == 0) {
            prefs.SetInt(key, i * 37);
        } else if (i % 3 == 1) {
            prefs.SetFloat(key, static_cast<float>(i) * 0.37f);
        } else {
            prefs.SetString(key, R"({"inUse":false,"isLocked":true,"numberOfAdsToWatch":)" + std::to_string(i) + "}");
        }
    }
}

void RunFlushes(benchmark::State& state, engine::PlayerPrefs& prefs) {
    Fill(prefs);
    int i = 0;
    for (auto _ : state) {
        prefs.SetInt("Vorel.Bench.Key.0", ++i);  // a flush writes only a dirty store
        if (!prefs.Flush()) {
            state.SkipWithError(prefs.LastError().c_str());
            break;
        }
    }
}

void BM_PrefsFlush100KeysRealFolder(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorel-bench-prefs-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::PlayerPrefsSettings settings;
        settings.folder = pattern;
        engine::PlayerPrefs prefs(settings);
        RunFlushes(state, prefs);
    }
    std::filesystem::remove_all(pattern);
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

}  // namespace

BENCHMARK_MAIN();
