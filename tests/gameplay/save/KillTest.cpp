// A run killed at any moment comes back as the last board a save completed.
//
// A child process plays (drops at random places, merges, saves after every drop,
// retries when it loses) until a timer set to a seeded random delay kills it with
// SIGKILL: between drops, inside a merge or in the middle of the store's write.
// The timer is set after a seeded number of drops (none in some rounds): how much
// a child plays in a given time depends on the machine's load (a loaded disk can
// take a second for one fsync), and the rounds must reach real boards however
// slow the machine is; the moment of the kill stays a real-time one.
// Before the store can write a new board (the store is written at the end of the
// frame), the child appends the board's hash to a side file and syncs it; so the
// board on disk must be the last or the one before the last recorded. The parent
// then opens the folder and relaunches the game on it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/common/VorelProduct.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/app/Random.hpp"
#include "engine/json/Json.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/task/Task.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "support/HeadlessGame.hpp"

namespace vorel {
namespace {

using testing::HeadlessGame;
using testing::TempFolder;

constexpr int kRounds = 12;

std::uint64_t Hash(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

void KillSelf(int) {
    kill(getpid(), SIGKILL);
}

// Runs at the late point of every frame: after the spawn loop's save (Update), before the store's write.
engine::Task<> RecordBoardsAsync(IUserPrefs* store, int fd) {
    bool first = true;
    std::string last;
    for (;;) {
        const std::string text = store->GetText(GameManager::ClassicSaveKey);
        if (first || text != last) {
            const std::string line = std::to_string(Hash(text)) + "\n";
            if (write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size()) || fsync(fd) != 0) _exit(4);
            last = text;
            first = false;
        }
        co_await engine::NextFrame(engine::FramePoint::LateUpdate);
    }
}

[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, const std::string& sideFile, std::uint64_t seed,
                                  int dropsBeforeTimer, long killAfterMicros) {
    try {
        HeadlessGame run(seed, HeadlessGame::Until::Deployed, folder);
        // A discovery popup would pause the drops.
        run.SkipDiscoveries();
        const int fd = open(sideFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd < 0) _exit(3);
        // Held by the main scene's container, which outlives every game scene.
        IUserPrefs* store = &run.Resolve<IUserPrefs>();
        RecordBoardsAsync(store, fd).Forget();
        signal(SIGALRM, KillSelf);
        auto armTimer = [killAfterMicros] {
            itimerval timer{};
            timer.it_value.tv_sec = killAfterMicros / 1000000;
            timer.it_value.tv_usec = killAfterMicros % 1000000;
            setitimer(ITIMER_REAL, &timer, nullptr);
        };
        int drops = 0;
        if (dropsBeforeTimer == 0) armTimer();
        for (;;) {
            if (run.Flow().IsGameFailed()) run.Flow().RetryGame();
            if (!run.RunUntil([&] { return run.IsBoardReady() && run.Held() != nullptr; }, 5)) continue;
            GamePiece* held = run.Held();
            const float x = engine::Random::Global().Range(-3.5f, 3.5f);
            const engine::Vector3 at = held->GetTransform().Position();
            run.Board().TryMoveSpawnedGamePiece({x, at.y, at.z});
            run.Board().TryReleaseSpawnedGamePiece();
            if (++drops == dropsBeforeTimer) armTimer();
            run.RunFrames(engine::Random::Global().Range(1, 20));
        }
    } catch (...) {
        _exit(5);
    }
}

std::vector<std::uint64_t> Recorded(const std::string& sideFile) {
    std::vector<std::uint64_t> out;
    std::ifstream in(sideFile);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(std::stoull(line));
    }
    return out;
}

TEST(BoardSaveKill, AKilledRunComesBackAsALastSavedBoard) {
    TempFolder folder;
    const std::string sideFile = (folder.Path() / "boards.txt").string();
    const std::filesystem::path data = folder.Path() / "data";
    std::mt19937_64 draw(20240611);
    std::uniform_int_distribution<int> dropsFirst(0, 6);
    std::uniform_int_distribution<long> killAfter(1000, 900000);  // then 1 ms to 0.9 s
    int restoredBoards = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::filesystem::remove(sideFile);
        const int drops = dropsFirst(draw);
        const long micros = killAfter(draw);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(data, sideFile, 100 + round, drops, micros);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own, status " << status;

        const std::vector<std::uint64_t> recorded = Recorded(sideFile);
        std::string stored;
        {
            engine::PlayerPrefsSettings settings;
            settings.folder = data.string();
            settings.format = VorelProduct().PrefsFormat;
            engine::PlayerPrefs prefs(settings);
            // A store that did not parse would have been moved aside: no file of that kind may appear.
            for (const auto& entry : std::filesystem::directory_iterator(data)) {
                EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
            }
            stored = prefs.GetString(GameManager::ClassicSaveKey, "");
        }
        if (recorded.empty()) {
            // Killed before the child saw its first board: the folder holds what the last round left.
            continue;
        }
        const std::uint64_t h = Hash(stored);
        const bool lastTwo = h == recorded.back() || (recorded.size() >= 2 && h == recorded[recorded.size() - 2]);
        EXPECT_TRUE(lastTwo) << "stored board is none of the last two saved: " << stored;

        LevelContentSaveData record;
        if (!stored.empty()) {
            ASSERT_TRUE(engine::json::TryFromJsonText(stored, record)) << stored;
        }
        HeadlessGame relaunch(1000 + round, HeadlessGame::Until::Deployed, data);
        int alive = 0;
        for (const auto& p : relaunch.Board().GamePieces) alive += p && p.Get() != relaunch.Held() ? 1 : 0;
        EXPECT_EQ(alive, static_cast<int>(record.GamePieceSaveData.size()));
        if (!stored.empty()) {
            EXPECT_EQ(relaunch.Resolve<ScoreService>().GetCurrentClassicScore(), record.Score);
        }
        restoredBoards += record.GamePieceSaveData.empty() ? 0 : 1;
    }
    // The rounds must have restored real boards, not only empty ones.
    EXPECT_GT(restoredBoards, kRounds / 3);
}

}  // namespace
}  // namespace vorel
