#pragma once
// GameRun: the real game, headless, on a data folder the test keeps, so one
// folder can be opened by several runs in turn (a relaunch) or by a child
// process and then its parent. The folder is made by TempFolder and removed by
// its owner.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "core/composition/ContextService.hpp"
#include "core/composition/SceneContext.hpp"
#include "engine/di/Container.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "gameplay/scene/VorelGame.hpp"

namespace vorel::testing {

// A temporary folder, removed with its content when this goes.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorel-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("TempFolder: no temporary folder");
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

class GameRun {
public:
    static constexpr double kStartLimitSeconds = 10.0;

    // Starts the game on `folder` and runs until the board is deployed (restore included); the held
    // piece may not be there yet.
    GameRun(const std::filesystem::path& folder, std::uint64_t seed) {
        engine::EngineOptions options;
        options.Line.Headless = true;
        options.Line.DataDir = folder.string();
        options.Line.Seed = seed;
        options.Audio = engine::AudioOutput::None;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        RegisterGame(*engine_);
        started_ = RunUntil([this] { return IsBoardReady() && Flow().IsGamePlaying(); }, kStartLimitSeconds);
    }

    bool Started() const { return started_; }
    engine::Engine& Engine() { return *engine_; }
    engine::di::Container& GameContainer() {
        engine::di::Container* top = Context().GetContainer();
        if (!top) throw std::logic_error("GameRun: no container on the stack");
        return *top;
    }
    template <class T>
    T& Resolve(std::string_view id = {}) {
        return *GameContainer().Resolve<T>(id);
    }
    GameManager& Board() { return Resolve<GameManager>(); }
    GameService& Flow() { return Resolve<GameService>(); }

    bool IsBoardReady() {
        ContextService* context = ContextOrNull();
        engine::di::Container* top = context ? context->GetContainer() : nullptr;
        return top && top->Parent() && GameManager::IsGameManagerReady && top->TryResolve<GameManager>();
    }
    void RunFrames(std::int64_t frames) { engine_->RunFrames(frames); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return engine_->RunUntil(predicate, limitSeconds);
    }

    // The held piece, once one is ready to drop.
    GamePiece* Held() {
        GamePiece* piece = Board().SpawnedGamePiece.Get();
        return piece && !piece->IsDying() && !piece->IsReleased ? piece : nullptr;
    }

private:
    ContextService* ContextOrNull() {
        engine::Scene* main = engine_->Scenes().GetSceneByName(kMainSceneName);
        if (!main) return nullptr;
        for (engine::GameObject* root : main->GetRootGameObjects()) {
            if (auto* installer = root->GetComponent<SceneContext>()) {
                if (installer->IsComposed()) return installer->Container().TryResolve<ContextService>().get();
            }
        }
        return nullptr;
    }
    ContextService& Context() {
        ContextService* context = ContextOrNull();
        if (!context) throw std::logic_error("GameRun: the main scene is not composed");
        return *context;
    }

    std::unique_ptr<engine::Engine> engine_;
    bool started_ = false;
};

}  // namespace vorel::testing
