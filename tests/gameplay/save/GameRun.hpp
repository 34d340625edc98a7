#pragma once
// GameRun: the headless game on a data folder the test keeps, so one folder can
// be opened by several runs in turn (a relaunch) or by a child process and then
// its parent. The folder is made by TempFolder and removed by its owner.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/TempFolder.hpp"
#include "gameplay/HeadlessGame.hpp"
#include "gameplay/pieces/GamePiece.hpp"

namespace vorel::testing {

// A temporary folder, removed with its content when this goes.
using TempFolder = testing_files::TempFolder;

// The game on a folder of the caller's, started until the board is deployed (restore included);
// the held piece may not be there yet. Unlike HeadlessGame it reports a failed start through
// Started() rather than a test expectation, so a forked child can use it too.
class GameRun : public HeadlessGame {
public:
    GameRun(const std::filesystem::path& folder, std::uint64_t seed)
        : HeadlessGame(seed, /*waitForRun=*/false, folder) {
        started_ = RunUntil([this] { return IsBoardReady() && Flow().IsGamePlaying(); }, kStartLimitSeconds);
    }

    bool Started() const { return started_; }

    // The held piece, once one is ready to drop.
    GamePiece* Held() {
        GamePiece* piece = Board().SpawnedGamePiece.Get();
        return piece && !piece->IsDying() && !piece->IsReleased ? piece : nullptr;
    }

private:
    bool started_ = false;
};

}  // namespace vorel::testing
