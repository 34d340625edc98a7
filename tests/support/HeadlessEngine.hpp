#pragma once
// HeadlessEngine: the engine alone, headless, for tests of parts that live in
// scenes, tasks and tweens: every frame is the engine's own (events, fixed steps
// with physics, Update, LateUpdate with tweens and audio, end of frame) on the
// virtual clock of exactly 1/60 s, with no audio output and a data folder (a
// temporary one, removed with it, unless the caller keeps one).
//
//   HeadlessEngine headless;
//   engine::Scene& scene = headless.Engine().Scenes().CreateScene("Test");
//   ...
//   headless.RunFor(0.5);

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/app/ProductInfo.hpp"
#include "engine/runtime/Engine.hpp"
#include "support/TempFolder.hpp"

namespace vorel::testing {

using TempFolder = testing_files::TempFolder;

class HeadlessEngine {
public:
    // configure may set further options (the app's version, say, or a window for a launch bench) before the
    // engine is made.
    explicit HeadlessEngine(std::uint64_t seed = 1, std::filesystem::path dataFolder = {},
                            engine::ProductInfo product = {},
                            const std::function<void(engine::EngineOptions&)>& configure = {}) {
        if (dataFolder.empty()) {
            ownFolder_.emplace("vorel-engine");
            dataFolder = ownFolder_->Path();
        }
        folder_ = std::move(dataFolder);
        engine::EngineOptions options;
        options.Product = std::move(product);
        options.Line.Headless = true;
        options.Line.DataDir = folder_.string();
        options.Line.Seed = seed;
        options.Audio = engine::AudioOutput::None;
        if (configure) configure(options);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    ~HeadlessEngine() { Stop(); }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Engine& Engine() { return *engine_; }
    const std::filesystem::path& DataFolder() const { return folder_; }
    // Game time since the start (scaled).
    double Now() { return engine_->GetTime().CurrentTime(); }
    // 0 freezes scaled time (tweens on it, scaled waits, physics); unscaled time goes on.
    void SetTimeScale(double scale) { engine_->GetTime().SetTimeScale(scale); }

    void RunFrames(std::int64_t frames) { engine_->RunFrames(frames); }
    // Frames until unscaled time has moved by seconds (whole frames: the last may pass it).
    void RunFor(double seconds) { engine_->App().RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return engine_->RunUntil(predicate, limitSeconds);
    }

    // Ends the engine (its scenes first) before the folder goes: the engine writes its store and
    // log there last. A holder whose services must outlive the scene objects using them calls it
    // in its own destructor.
    void Stop() { engine_.reset(); }

private:
    std::optional<TempFolder> ownFolder_;  // declared first: it goes last
    std::filesystem::path folder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace vorel::testing
