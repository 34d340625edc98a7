#pragma once
// HeadlessEngine: a headless engine on the virtual clock with a data folder of its own (removed
// when it goes) and no audio, for tests of framework parts that need the engine's store, clock
// and scenes without the game.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/TempFolder.hpp"
#include "engine/runtime/Engine.hpp"

namespace vorel::testing {

class HeadlessEngine {
public:
    // configure may set more options (names, version) before the engine is made.
    explicit HeadlessEngine(const std::string& prefix,
                            const std::function<void(engine::EngineOptions&)>& configure = {})
        : folder_(prefix) {
        engine::EngineOptions options;
        options.Line.Headless = true;
        options.Line.DataDir = (folder_.Path() / "data").string();
        options.Product.DataFolderName = prefix;
        options.Audio = engine::AudioOutput::None;
        if (configure) configure(options);
        engine_ = std::make_unique<engine::Engine>(std::move(options));
    }
    ~HeadlessEngine() { engine_.reset(); }
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Engine& Engine() { return *engine_; }
    engine::Engine* operator->() { return engine_.get(); }
    // A folder beside the data folder, for the test's own files.
    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    testing_files::TempFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace vorel::testing
