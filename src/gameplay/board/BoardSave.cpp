// The board's save and restore: GameManager::SaveLevelContent and LoadLevelContent.
//
// The record is one JSON text under one key, so it is replaced whole in the store; the store writes its file
// atomically (temporary file, sync, rename). A board on disk is therefore always one that a save completed.
// Two things make it the right one:
//   - a save asked for while a merge is under way waits (a bounded time) for the merge to finish, so the record
//     never lacks the merged pieces without holding the piece they made and its points;
//   - the store is written at the end of the frame of every board save rather than at its next debounced flush,
//     so a process killed after a drop loses that drop at most.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/IUserPrefs.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/board/LevelContentSaveData.hpp"
#include "gameplay/contracts/IExperienceService.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

namespace {

// A merge takes its pieces' death animation (a few tenths of a second); chains of merges may follow one another.
// Past this the board is saved as it stands, so a merge that never ends cannot stop the saves.
constexpr double kMergeSettleLimitSeconds = 2.0;

// After the other writes of this frame (the experience record is stored right after the board), so the file
// holds them together. The store is the engine's, which outlives every scene.
engine::Task<> WriteStoreAtEndOfFrameAsync(engine::PlayerPrefs* store) {
    co_await engine::Yield(engine::FramePoint::EndOfFrame);
    // Flush writes only when something changed, so several saves in one frame cost one write.
    store->Flush();
}

engine::Task<> SaveWhenSettledAsync(const engine::Time* time, std::function<bool()> settled, std::function<void()> save,
                                    engine::CancellationToken ct) {
    double waited = 0.0;
    while (!settled()) {
        if (waited >= kMergeSettleLimitSeconds) {
            engine::Log::Warning("GameManager: merges still running after " + std::to_string(kMergeSettleLimitSeconds) +
                                 " s; saving the board as it is");
            break;
        }
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        waited += time->DeltaTime();
    }
    save();
}

constexpr std::size_t kMaxSkipWarnings = 10;

bool IsStoredTypeKnown(int typeIndex, int pieceCount) {
    const bool ordinary = typeIndex >= 0 && typeIndex < pieceCount;
    const bool special = typeIndex >= TypeIndexConstants::Rainbow && typeIndex <= TypeIndexConstants::Clock;
    return ordinary || special;
}

}  // namespace

std::optional<std::string_view> GameManager::CurrentSaveKey() const {
    switch (gameStateHandler_->CurrentGameMode()) {
        case GameMode::Classic:
            return ClassicSaveKey;
        case GameMode::DailyChallenge:
            return DailyContentSaveKey;
        default:
            return std::nullopt;
    }
}

bool GameManager::IsHeldPiece(const GamePiece& piece) const {
    // The held piece before its drop is no part of the board; after the drop it is an ordinary piece.
    return SpawnedGamePiece.Get() == &piece && !piece.IsReleased;
}

bool GameManager::IsMergeRunning() const {
    if (!pendingMerges_.empty()) return true;
    for (const auto& p : GamePieces) {
        if (p && p->IsDying() && !IsHeldPiece(*p)) return true;
    }
    return false;
}

void GameManager::WriteLevelContent() {
    const auto key = CurrentSaveKey();
    if (!key) return;
    // A run left for a retry or the home screen keeps the save it had: the scene lives on behind the
    // loading panel for a moment, and its spawn loop must not write back a board a retry deleted.
    if (gameStateHandler_->CurrentGameState() == GameState::Quited) return;
    LevelContentSaveData record;
    for (const auto& p : GamePieces) {
        if (!p || p->IsDying() || IsHeldPiece(*p)) continue;
        // A piece a lock holds is not alive (it takes no part in merges) but is still the player's piece.
        // Pieces waiting for a queued merge are not alive either; a save never runs while one is queued,
        // unless the merges outlasted the wait, and then they are left out as their merge would remove them.
        bool queued = false;
        for (const auto& merge : pendingMerges_) {
            for (const auto& m : merge) queued = queued || m.Get() == p.Get();
        }
        if (!p->IsAlive && queued) continue;
        const engine::Vector3 at = p->GetTransform().Position();
        record.GamePieceSaveData.push_back({p->TypeIndex, {at.x, at.y, 0.0f}});
    }
    record.Score = scoreService_->GetClassicScoreManager().CurrentScore();
    saveService_->Set(*key, record);
    if (*key == ClassicSaveKey && experienceService_) experienceService_->Save();
    if (store_) WriteStoreAtEndOfFrameAsync(store_).Forget();
}

void GameManager::SaveLevelContent() {
    if (!CurrentSaveKey()) return;
    if (!IsMergeRunning()) {
        WriteLevelContent();
        return;
    }
    engine::Ref<GameManager> self(*this);
    SaveWhenSettledAsync(
        time_, [self] { return !self || !self->IsMergeRunning(); },
        [self] {
            if (self) self->WriteLevelContent();
        },
        DestroyToken())
        .Forget();
}

void GameManager::LoadLevelContent() {
    if (!saveService_->Has(ClassicSaveKey) && !saveService_->Has(DailyContentSaveKey)) return;
    LevelContentSaveData record = LevelContentSaveData::GetDefault();
    std::vector<std::string> skipped;
    if (const auto key = CurrentSaveKey()) {
        const std::string text = saveService_->GetText(*key);
        if (text.empty()) {
            // Missing here (only the other mode's board exists): the store keeps the empty board from now on.
            record = saveService_->Get(*key, LevelContentSaveData::GetDefault());
        } else {
            LevelContentRead read = ReadLevelContent(text);
            if (!read.Readable) {
                // The run starts on an empty board, and the text stays stored until the next save replaces it:
                // a copy beside the store keeps it past that.
                engine::Log::Error("GameManager: the stored board under " + std::string(*key) +
                                   " does not read; starting with an empty board");
                saveService_->KeepUnreadableText(*key);
            }
            record = std::move(read.Record);
            skipped = std::move(read.Problems);
        }
        if (*key == ClassicSaveKey && experienceService_) experienceService_->Load();
    }
    const int count = gameData_->GetPieceCount();
    std::size_t overCap = 0;
    int spawned = 0;
    for (const auto& pair : record.GamePieceSaveData) {
        // A stored type the theme has no template for is skipped, not a crash.
        if (!IsStoredTypeKnown(pair.Item1, count)) {
            skipped.push_back("stored piece of unknown type " + std::to_string(pair.Item1) + " skipped");
            continue;
        }
        if (spawned == kMaxRestoredPieces) {
            ++overCap;
            continue;
        }
        if (GamePiece* piece = SpawnNewGamePiece(pair.Item1, {pair.Item2.X, pair.Item2.Y}, true)) {
            piece->IsAlive = true;
            ++spawned;
        }
    }
    // A hostile store may hold thousands of bad pieces: a few lines say what they are, one says how many.
    for (std::size_t i = 0; i < std::min(skipped.size(), kMaxSkipWarnings); ++i) {
        engine::Log::Warning("GameManager: " + skipped[i]);
    }
    if (skipped.size() > kMaxSkipWarnings) {
        engine::Log::Warning("GameManager: " + std::to_string(skipped.size() - kMaxSkipWarnings) +
                             " more stored values skipped");
    }
    if (overCap > 0) {
        engine::Log::Warning("GameManager: the stored board holds more pieces than the box; " +
                             std::to_string(overCap) + " past the first " + std::to_string(kMaxRestoredPieces) +
                             " skipped");
    }
    scoreService_->GetClassicScoreManager().LoadScore(record.Score);
}

}  // namespace vorel
