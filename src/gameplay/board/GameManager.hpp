#pragma once
// GameManager: the board of the game scene. Owns the live pieces, the held
// piece and the next type; spawns, aims and drops; merges equal pieces at their
// mean position (queued from contacts, applied after the physics step); runs
// the fail check, the board save and the spawn loop after every drop.
//
// Index: lifecycle | pieces | held piece | merge | fail check | save | signals.

#include <optional>
#include <string_view>
#include <vector>

#include "core/haptics/IHapticService.hpp"
#include "core/injection/Injectable.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/app/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/physics/CollisionLayers.hpp"
#include "engine/reactive/ReactiveProperty.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/IGameBoard.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/pieces/IGamePieceBoard.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace engine {
class Physics2D;
class PlayerPrefs;
class Time;
}  // namespace engine

namespace vorel {

class IExperienceService;
class GamePiece;
class INextGamePieceUI;
struct GameStateSignal;

class GameManager final : public engine::Component,
                          public IGameBoard,
                          public IGamePieceBoard,
                          public Injectable<GameManager> {
public:
    static constexpr std::string_view ClassicSaveKey = "level_content_save_data";
    static constexpr std::string_view DailyContentSaveKey = "daily_level_content_save_data";
    // The most pieces a restore spawns, more than the box can hold: its inside (9 x 10.9 m up to the wall
    // tops) packed as tight as circles go with the smallest piece (solid radius 0.35 m) takes about 230. A
    // store with more is not the game's, and thousands of pieces spawned on one spot would hold the first
    // frames for minutes.
    static constexpr int kMaxRestoredPieces = 400;
    // The physics layer every piece lies on.
    static constexpr std::string_view GamePieceLayerName = "GamePiece";
    // Gravity as the project configures it; GravityFactor scales this, never the current gravity.
    static constexpr engine::Vector2 kProjectGravity{0.0f, -9.81f};
    // How long the spawn loop waits for a preview widget before spawning without one.
    static constexpr double kPreviewWaitLimitSeconds = 1.0;
    // The preview's shrink-away is awaited at most this long.
    static constexpr double kPreviewMoveLimitSeconds = 1.0;
    static constexpr int kFailRecheckCount = 10;
    static constexpr double kFailRecheckInterval = 0.1;

    // Enabled, the board reports itself to the game flow, which deploys it when a run starts. The
    // engine's physics world, frame clock and store outlive the board; the store is written at the
    // end of the frame of each board save.
    void Construct(GameArea& gameArea, GameDataSO& gameData, DataService& dataService,
                   GameStateHandler& gameStateHandler, IGameFlow& gameFlow, IHapticService& hapticService,
                   ScoreService& scoreService, IUserPrefs& saveService, engine::di::SignalBus& signalBus,
                   GamePieceSpawnPoint& spawnPoint, ParticleDatabase& particleDatabase,
                   IExperienceService& experienceService, engine::Physics2D& physics, engine::Time& time,
                   engine::PlayerPrefs& store);

    // ---- State read by other scene objects --------------------------------------
    std::vector<engine::Ref<GamePiece>> GamePieces;
    engine::Ref<GamePiece> SpawnedGamePiece;
    float HorizontalWidth = 7.0f;
    engine::LayerMask GamePieceLayer = 0;  // from GamePieceLayerName at Awake when left 0
    engine::ReactiveProperty<int> NextTypeIndex{0};
    engine::Event<> ReleaseAction;
    // Added to the fail line's height to give the fail ray's.
    float ExtraFailHeight = 0.0f;

    // ---- Run --------------------------------------------------------------------
    void DeployGame() override;
    bool IsReady() const override { return IsActiveAndEnabled(); }
    // The project gravity the board scales (the scene may configure another).
    void SetProjectGravity(engine::Vector2 gravity) { projectGravity_ = gravity; }

    // ---- Pieces -----------------------------------------------------------------
    // -1 draws a random type. Null (logged) when the theme has no template for it.
    GamePiece* SpawnNewGamePiece(int typeIndex, engine::Vector2 spawnPosition, bool isInstant);
    engine::Task<> ClearAllGamePieces(bool clearSaveData, bool isInstant);
    void SpawnPopParticle(engine::Vector3 position);
    bool IsEveryGamePieceReady() const;
    // Removes a dead piece from GamePieces (its death calls this).
    void RemoveGamePiece(const GamePiece& piece) override;

    // ---- Held piece ---------------------------------------------------------------
    // The drop. Does nothing unless the held piece exists, is not released yet and
    // is not dying (a skip may be killing it while the finger is still down).
    void TryReleaseSpawnedGamePiece();
    void TryMoveSpawnedGamePiece(engine::Vector3 worldPosition);
    void TryMoveWithDragDelta(float delta, engine::Vector3 worldPosition);
    void NoDragDirectSet(engine::Vector3 worldPosition);
    void SkipSpawnedGamePiece();
    // The x range of the held piece: ±(HorizontalWidth / 2 + 1 - radius).
    float HorizontalLimit(float radius) const { return HorizontalWidth * 0.5f + (1.0f - radius); }

    // ---- Merge ----------------------------------------------------------------------
    // Contacts call this: the pieces stop being alive at once (so the partner's own
    // contact finds them dead) and the merge runs after the contact dispatch, before
    // the next physics step.
    void RequestMerge(std::vector<engine::Ref<GamePiece>> pieces) override;
    // The merge itself; one piece turns it into the next type where it is.
    engine::Task<> MergeAsync(std::vector<engine::Ref<GamePiece>> mergedGamePieces);

    // ---- Fail check, save ----------------------------------------------------------
    bool CheckIfFail() const;
    float FailHeight() const;
    engine::Vector3 SpawnPosition() const;
    void SaveLevelContent();
    void LoadLevelContent();
    float GetCurrentScore() const;

    void SetNextGamePieceUI(INextGamePieceUI* pieceUI);
    INextGamePieceUI* NextGamePieceUI() const { return nextGamePieceUI_; }
    int MoveCount() const { return moveCountSinceTheBeginning_; }

    // The next-type rule of the spawn loop (obstacles in Classic).
    int ChooseNextTypeIndex();

    // ---- Debug ---------------------------------------------------------------------
    void SpawnLock();
    void SpawnCrate();
    void TestScore();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PreInit();
    void Init();
    void StartSpawnCycle(double delay);
    engine::Task<> GenerateGamePieceForPlayerAsync(double delay, engine::CancellationToken token);
    engine::Task<> FailCheckAsync(engine::CancellationToken token);
    engine::Task<> WaitForPreviewAsync(engine::CancellationToken token);
    engine::Task<> DrainMergesAsync(engine::CancellationToken token);
    static engine::Task<> AwaitDeath(engine::Task<> death);
    void OnGameStateChanged(const GameStateSignal& signal);
    void RefreshAllGamePieces(const GameStateSignal& signal);
    void OnAddLife();
    std::optional<std::string_view> CurrentSaveKey() const;
    // The board save's parts (BoardSave.cpp): the held piece is no part of the board, and a save waits
    // for running merges.
    bool IsHeldPiece(const GamePiece& piece) const;
    bool IsMergeRunning() const;
    void WriteLevelContent();

    GameArea* gameArea_ = nullptr;
    GameDataSO* gameData_ = nullptr;
    DataService* dataService_ = nullptr;
    GameStateHandler* gameStateHandler_ = nullptr;
    IGameFlow* gameFlow_ = nullptr;
    IHapticService* hapticService_ = nullptr;
    ScoreService* scoreService_ = nullptr;
    IUserPrefs* saveService_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    engine::Ref<GamePieceSpawnPoint> spawnPoint_;
    ParticleDatabase* particleDatabase_ = nullptr;
    IExperienceService* experienceService_ = nullptr;  // saved and restored with the Classic board
    engine::Physics2D* physics_ = nullptr;
    const engine::Time* time_ = nullptr;
    engine::PlayerPrefs* store_ = nullptr;

    INextGamePieceUI* nextGamePieceUI_ = nullptr;
    engine::Ref<engine::Object> nextGamePieceUIObject_;  // reads null once the widget's object is gone
    std::optional<engine::CancellationTokenSource> generateCtx_;
    std::vector<std::vector<engine::Ref<GamePiece>>> pendingMerges_;
    bool drainScheduled_ = false;
    int moveCountSinceTheBeginning_ = 0;
    engine::Vector3 touchDown_;
    engine::Vector2 projectGravity_ = kProjectGravity;
    engine::di::Subscription onAddLife_;
    engine::di::Subscription onGameStateChanged_;
    engine::di::Subscription refreshAllGamePieces_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::GameManager)
