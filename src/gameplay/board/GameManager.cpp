/*
 * Drives the board with coroutines that are started and left to run. DeployGame sets up physics
 * and starts a spawn cycle; each cycle waits, checks for a loss, saves, spawns one held piece and
 * ends, and the next begins when that piece is released or skipped. Contacts enter through
 * RequestMerge, whose queue is drained into MergeAsync, which kills the merged pieces and spawns
 * their successor with the same SpawnNewGamePiece. GamePieces holds references that turn null when
 * a piece is destroyed, so its readers test each entry. Cancelling generateCtx_ stops the cycle in
 * flight, so it comes before a replacement cycle is started.
 */
#include "gameplay/board/GameManager.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/haptics/IHapticService.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/app/Random.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/TimeoutAfter.hpp"
#include "engine/task/Waits.hpp"
#include "engine/task/WhenAll.hpp"
#include "gameplay/board/BurstEffect.hpp"
#include "gameplay/board/GameArea.hpp"
#include "gameplay/board/GameAreaBound.hpp"
#include "gameplay/board/INextGamePieceUI.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/contracts/BoardSignals.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/contracts/IExperienceService.hpp"
#include "gameplay/contracts/TypeIndexConstants.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

VOREL_INJECTABLE_DEFINE(vorel::GameManager)

namespace vorel {

namespace {

// Leaves the children of an effect's root to play out on their own, then drops the root.
void DetachChildrenAndDestroy(engine::GameObject& root) {
    // Each detach shortens the child list, so the loop takes the last child until none is left.
    // The root may go only after that, or its children would be destroyed with it.
    auto& t = root.GetTransform();
    while (t.ChildCount() > 0) t.GetChild(t.ChildCount() - 1).SetParent(nullptr, true);
    engine::Destroy(root);
}

}  // namespace

void GameManager::Construct(GameArea& gameArea, GameDataSO& gameData, DataService& dataService,
                            GameStateHandler& gameStateHandler, IGameFlow& gameFlow, IHapticService& hapticService,
                            ScoreService& scoreService, IUserPrefs& saveService, engine::di::SignalBus& signalBus,
                            GamePieceSpawnPoint& spawnPoint, ParticleDatabase& particleDatabase,
                            IExperienceService& experienceService, engine::Physics2D& physics, engine::Time& time,
                            engine::PlayerPrefs& store) {
    gameArea_ = &gameArea;
    gameData_ = &gameData;
    dataService_ = &dataService;
    gameStateHandler_ = &gameStateHandler;
    gameFlow_ = &gameFlow;
    hapticService_ = &hapticService;
    scoreService_ = &scoreService;
    saveService_ = &saveService;
    signalBus_ = &signalBus;
    // Kept as a Ref, unlike the plain pointers around it, so a destroyed spawn point can be
    // noticed; SpawnPosition then falls back to the origin.
    spawnPoint_ = spawnPoint;
    particleDatabase_ = &particleDatabase;
    experienceService_ = &experienceService;
    physics_ = &physics;
    time_ = &time;
    store_ = &store;
}

// ---- Lifecycle --------------------------------------------------------------------------------------------------

void GameManager::Awake() {
    if (GamePieceLayer == 0) {
        // CheckIfFail filters its ray by this mask, so it has to be set before the first spawn
        // cycle runs.
        if (physics_) GamePieceLayer = physics_->GetMask({GamePieceLayerName});
    }
}

void GameManager::OnEnable() {
    if (signalBus_) {
        // Declared by the main scene; a board composed without it (a test scope) simply has no daily lives.
        if (signalBus_->IsDeclared<AddDailyLifeSignal>())
            onAddLife_ = signalBus_->Subscribe<AddDailyLifeSignal>([this](const AddDailyLifeSignal&) { OnAddLife(); });
        onGameStateChanged_ =
            signalBus_->Subscribe<GameStateSignal>([this](const GameStateSignal& s) { OnGameStateChanged(s); });
    }
    // Reported last, so that a state signal fired in answer to the report already finds the board
    // subscribed.
    if (gameFlow_) gameFlow_->ReportBoardReady(*this);
}

// Ends just what OnEnable subscribed, so enabling the board again does not handle a signal twice.
// refreshAllGamePieces_ belongs to the deployment and lasts until OnDestroy.
void GameManager::OnDisable() {
    onAddLife_.End();
    onGameStateChanged_.End();
}

void GameManager::OnDestroy() {
    // A pending cycle ends silently.
    if (generateCtx_) generateCtx_->Cancel();
    generateCtx_.reset();
    refreshAllGamePieces_.End();
}

void GameManager::DeployGame() {
    // Set before Init, so that the type drawn there and the pieces loaded there are asked of
    // gameData_ with the player's collection already in place.
    gameData_->GetThemeSettings().themeData.collectionType = dataService_->LastPlayedGamePieceType();
    PreInit();
    Init();
}

void GameManager::PreInit() {
    // Drops the references only; the objects of the pieces are not destroyed here.
    GamePieces.clear();
    const auto& settings = gameData_->GameSettings().Data();
    gameData_->SoftBodyGamePieceMaterial.bounciness = settings.SoftBodyBounciness;
    if (physics_) {
        // The factor scales the project's gravity, not the world's current value:
        // the world outlives the scene, so scaling what the last deployment left
        // would compound with every run.
        engine::Vector2 gravity = projectGravity_ * settings.GravityFactor;
        const auto& rb = gameData_->RigidbodySettings().Data();
        // Rigid pieces ignore the factor: RigidbodyGravity replaces the vertical part outright.
        // For soft ones, a project gravity of -9.81 with a factor of 2 gives -19.62 on every
        // deployment.
        if (!rb.IsSoftBody) gravity = {0.0f, rb.RigidbodyGravity};
        physics_->World().SetGravity(gravity);
    }
    refreshAllGamePieces_ =
        signalBus_->Subscribe<GameStateSignal>([this](const GameStateSignal& s) { RefreshAllGamePieces(s); });
}

void GameManager::Init() {
    // The cycle of an earlier run may still be waiting. Without the cancel it would go on beside
    // the new one and both would spawn a held piece. The link to DestroyToken ends the cycle with
    // the board.
    if (generateCtx_) generateCtx_->Cancel();
    generateCtx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    // Forced, so listeners hear of the draw even when it equals the value already held.
    NextTypeIndex.SetValueAndForceNotify(gameData_->GetRandomTypeIndex());
    // The half second lets LoadLevelContent below run before the cycle reaches its fail check and
    // its save.
    StartSpawnCycle(0.5);
    LoadLevelContent();
}

// ---- Pieces -----------------------------------------------------------------------------------------------------

GamePiece* GameManager::SpawnNewGamePiece(int typeIndex, engine::Vector2 spawnPosition, bool isInstant) {
    if (typeIndex == -1) typeIndex = gameData_->GetRandomTypeIndex();
    const std::string templateName = gameData_->GetGamePiecePrefab(typeIndex);
    if (templateName.empty()) return nullptr;
    // Pieces live under the board, so they stay in its scene and go with it.
    engine::GameObject& object = GetSceneManager().Instantiate(
        templateName, engine::Vector3{spawnPosition.x, spawnPosition.y, 0}, 0.0f, &GetTransform());
    GamePiece* piece = object.GetComponent<GamePiece>();
    if (!piece) {
        engine::Log::Error("GameManager: template " + templateName + " has no GamePiece");
        engine::Destroy(object);
        return nullptr;
    }
    piece->Init(typeIndex);
    object.GetTransform().SetPosition({spawnPosition.x, spawnPosition.y, 0});
    if (gameData_->RigidbodySettings().Data().IsSoftBody) {
        piece->AddSoftBody();
    } else {
        piece->DisableSoftBody();
    }
    // Not awaited, so the caller gets the piece while it may still be growing.
    piece->ExpandAsync(isInstant).Forget();
    // Listed before the signal is fired, so a listener that reads GamePieces finds the new piece
    // there.
    GamePieces.emplace_back(*piece);
    signalBus_->TryFire(PieceSpawnedSignal{piece->TypeIndex});
    return piece;
}

void GameManager::RemoveGamePiece(const GamePiece& piece) {
    // Null entries go too, so pieces destroyed without a call to this are swept out at the next
    // removal. The piece itself is not destroyed here.
    std::erase_if(GamePieces, [&piece](const engine::Ref<GamePiece>& p) { return !p || p.Get() == &piece; });
}

engine::Task<> GameManager::ClearAllGamePieces(bool clearSaveData, bool isInstant) {
    const engine::CancellationToken ct = DestroyToken();
    if (clearSaveData) saveService_->Delete(ClassicSaveKey);
    std::vector<engine::Ref<GamePiece>> sorted;
    for (const auto& p : GamePieces) {
        if (p) sorted.push_back(p);
    }
    // Rising y here and the reverse walk below kill the pieces from the top down: heights 1, 3 and
    // 2 die in the order 3, 2, 1.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return a->GetTransform().Position().y < b->GetTransform().Position().y;
    });
    GamePieces = sorted;
    // Walks the local copy, because each death calls RemoveGamePiece, which erases from GamePieces
    // and would invalidate an iterator into it.
    for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
        GamePiece* piece = it->Get();
        // A piece can disappear during the wait of an earlier turn.
        if (!piece) continue;
        piece->Die(piece->GetTransform().Position(), true, false).Forget();
        if (!isInstant) {
            piece->TogglePhysics(true);
            // One piece every 0.05 s, so 20 pieces take about a second; the token ends the wait if
            // the board is destroyed.
            co_await engine::Delay(0.05, engine::Clock::Scaled, ct);
        }
    }
}

void GameManager::SpawnPopParticle(engine::Vector3 position) {
    const std::string& name = particleDatabase_->popParticlePrefab;
    if (name.empty() || !GetSceneManager().HasTemplate(name)) return;
    DetachChildrenAndDestroy(GetSceneManager().Instantiate(name, position, 0.0f));
}

bool GameManager::IsEveryGamePieceReady() const {
    // A destroyed piece counts as ready so that it cannot hold up the answer, and an empty board
    // is ready as well.
    return std::all_of(GamePieces.begin(), GamePieces.end(), [](const auto& p) { return !p || p->IsStable(); });
}

// ---- Held piece -------------------------------------------------------------------------------------------------

void GameManager::TryReleaseSpawnedGamePiece() {
    GamePiece* piece = SpawnedGamePiece.Get();
    // A finger may be lifted while a skip kills the held piece: a dying piece is
    // never brought back to life, and a released one is not dropped twice.
    if (!piece || piece->IsReleased || piece->IsDying()) return;
    // An x of 0 marks that no drag has begun, so the next piece's drag starts from its own touch
    // point in TryMoveWithDragDelta.
    touchDown_ = {};
    hapticService_->PlayHaptic(HapticPresetType::LightImpact);
    piece->IsReleased = true;
    // CheckIfFail counts only live pieces that have touched something, so from here on the dropped
    // piece can lose the run once it has landed.
    piece->IsAlive = true;
    piece->TogglePhysics(false);
    piece->Throw();
    piece->RefreshTriggerAsync().Forget();
    if (ReleaseAction.ListenerCount() > 0) ReleaseAction.Invoke();
    // Cleared after ReleaseAction, whose listeners can still read the dropped piece here, and
    // before the next cycle, so input between two drops finds nothing to move.
    SpawnedGamePiece = nullptr;
    StartSpawnCycle(0.2);
    signalBus_->Fire(AudioSignal{AudioSignalType::ReleaseItem});
}

void GameManager::TryMoveSpawnedGamePiece(engine::Vector3 worldPosition) {
    GamePiece* piece = SpawnedGamePiece.Get();
    if (!piece || piece->IsTouchedAnotherGamePieceOrTheGround) return;
    // The range is symmetric about x 0. At the default width of 7 and a radius of 0.5 the limit is
    // 3.5 + 0.5 = 4, so a finger at x 6 puts the piece at 4. The limit must not be negative, as
    // std::clamp needs ordered bounds; at width 7 that holds for radii up to 4.5.
    const float limit = HorizontalLimit(piece->GetColliderRadius());
    const engine::Vector3 p = piece->GetTransform().Position();
    const float x = std::clamp(worldPosition.x, -limit, limit);
    piece->MoveToPosition({x, p.y, p.z}, true);
    // Remembered so that a drag which follows goes on from where this placed the piece.
    touchDown_ = {x, p.y, p.z};
}

void GameManager::TryMoveWithDragDelta(float delta, engine::Vector3 worldPosition) {
    GamePiece* piece = SpawnedGamePiece.Get();
    if (!piece || piece->IsTouchedAnotherGamePieceOrTheGround) return;
    if (touchDown_.x == 0.0f) touchDown_ = worldPosition;
    const float limit = HorizontalLimit(piece->GetColliderRadius());
    const double dt = time_->DeltaTime();
    const float speed = gameData_->GameSettings().Data().SwipeSpeedFactor;
    // The step is scaled by frame time: with dt 0.02, speed 5 and delta 10 the piece moves by 1,
    // from x 1 to x 2.
    const float x = std::clamp(touchDown_.x + static_cast<float>(dt) * speed * delta, -limit, limit);
    // The clamped value is stored, so a drag pushed past the limit turns back at once instead of
    // first making up the overshoot.
    touchDown_.x = x;
    const engine::Vector3 p = piece->GetTransform().Position();
    piece->MoveToPosition({x, p.y, p.z}, true);
}

void GameManager::NoDragDirectSet(engine::Vector3 worldPosition) {
    GamePiece* piece = SpawnedGamePiece.Get();
    if (!piece || piece->IsTouchedAnotherGamePieceOrTheGround) return;
    const float limit = HorizontalLimit(piece->GetColliderRadius());
    const engine::Vector3 p = piece->GetTransform().Position();
    // Leaves touchDown_ alone, unlike TryMoveSpawnedGamePiece, so this placement does not become
    // the start of a later drag.
    piece->MoveToPosition({std::clamp(worldPosition.x, -limit, limit), p.y, p.z}, true);
}

void GameManager::SkipSpawnedGamePiece() {
    if (GamePiece* piece = SpawnedGamePiece.Get()) piece->Die(piece->GetTransform().Position(), true, true).Forget();
    // A cycle may already be under way; cancelled here, it cannot spawn a second held piece beside
    // the one the new cycle makes. SpawnedGamePiece keeps the dying piece until that cycle
    // replaces it, which is why the release checks IsDying.
    if (generateCtx_) generateCtx_->Cancel();
    generateCtx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    StartSpawnCycle(0.0);
}

// ---- Spawn loop -------------------------------------------------------------------------------------------------

void GameManager::StartSpawnCycle(double delay) {
    if (!generateCtx_) generateCtx_.emplace(engine::CancellationTokenSource::CreateLinked({DestroyToken()}));
    // Nobody awaits the cycle; it is stopped through the token, so whoever replaces a running
    // cycle has to cancel the source first.
    GenerateGamePieceForPlayerAsync(delay, generateCtx_->Token()).Forget();
}

// One turn of the spawn loop, ending with one held piece. Cancellation can take effect at the
// waits; from the spawn onward nothing suspends, so the piece, the move count, the next type and
// the signal change together.
engine::Task<> GameManager::GenerateGamePieceForPlayerAsync(double delay, engine::CancellationToken token) {
    co_await engine::Delay(delay, engine::Clock::Scaled, token);
    co_await FailCheckAsync(token);
    SaveLevelContent();
    co_await WaitForPreviewAsync(token);
    // The type is read after the waits, so one set in the meantime, as SpawnLock does, is the one
    // that spawns.
    GamePiece* piece = SpawnNewGamePiece(NextTypeIndex.Value(), SpawnPosition(), true);
    SpawnedGamePiece = piece;
    // Physics is toggled with true while the piece is held and with false at the drop in
    // TryReleaseSpawnedGamePiece.
    if (piece) piece->TogglePhysics(true);
    // Raised before ChooseNextTypeIndex compares it with the obstacle settings: in a fresh run the
    // first cycle chooses with a count of 1. It rises even if no piece could be made.
    ++moveCountSinceTheBeginning_;
    NextTypeIndex.SetValueAndForceNotify(ChooseNextTypeIndex());
    // Fired even when the spawn failed; the reference is then null and listeners have to test it.
    signalBus_->Fire(PieceSpawnedForPlayerSignal{SpawnedGamePiece});
}

engine::Task<> GameManager::FailCheckAsync(engine::CancellationToken token) {
    // The usual case, nothing landed at the fail height, goes on without any delay.
    if (!CheckIfFail()) co_return;
    // Lost only when every re-check, about a second of them, still sees a landed piece.
    for (int i = 0; i < kFailRecheckCount; ++i) {
        co_await engine::Delay(kFailRecheckInterval, engine::Clock::Scaled, token);
        if (!CheckIfFail()) co_return;
    }
    // A run that ended meanwhile (lost by an earlier check, quit or retried behind its interstitial) is not lost
    // again: a second loss would start a second reload over the first.
    switch (gameStateHandler_->CurrentGameState()) {
        case GameState::Won:
        case GameState::Failed:
        case GameState::Skipped:
        case GameState::Quited:
            co_return;
        default:
            break;
    }
    hapticService_->PlayHaptic(HapticPresetType::Failure);
    gameFlow_->FailGame();
}

engine::Task<> GameManager::WaitForPreviewAsync(engine::CancellationToken token) {
    // Bounded waits: a missing or stuck preview delays the held piece, never stops the run.
    double waited = 0.0;
    // Tests the object's Ref and not nextGamePieceUI_, since the plain pointer would stay set
    // after the widget is destroyed.
    while (!nextGamePieceUIObject_) {
        if (waited >= kPreviewWaitLimitSeconds) {
            engine::Log::Warning("GameManager: no next-piece preview registered; spawning without it");
            co_return;
        }
        co_await engine::NextFrame(engine::FramePoint::Update, token);
        // Sums frame times, so at 0.02 s a frame the loop gives up after about 50 frames.
        waited += time_->DeltaTime();
    }
    const bool inTime = co_await engine::TimeoutAfter(nextGamePieceUI_->MoveToSpawnPointAsync(),
                                                      kPreviewMoveLimitSeconds, engine::Clock::Scaled, token);
    if (!inTime) engine::Log::Warning("GameManager: the next-piece preview did not finish in time");
}

void GameManager::SetNextGamePieceUI(INextGamePieceUI* pieceUI) {
    nextGamePieceUI_ = pieceUI;
    // The interface pointer cannot tell that its widget was destroyed, so the same object is also
    // held as a Ref. The cross-cast gives null for something that is not an engine::Object.
    nextGamePieceUIObject_ = pieceUI ? engine::Ref<engine::Object>(dynamic_cast<engine::Object*>(pieceUI)) : nullptr;
    // An interface on something that is not a scene object is kept as long as it is set.
    if (pieceUI && !nextGamePieceUIObject_) nextGamePieceUIObject_ = engine::Ref<engine::Object>(*this);
}

// Gives a random type unless every obstacle rule lets an obstacle through. The rules run in order:
// the highest type on the board, obstacles already there, the exact move, the minimum move count,
// and last the draw.
int GameManager::ChooseNextTypeIndex() {
    const auto& special = gameData_->SpecialSettings().Data();
    if (special.ActiveObstacleType <= 0 || gameStateHandler_->CurrentGameMode() != GameMode::Classic)
        return gameData_->GetRandomTypeIndex();
    bool any = false;
    int highest = 0;
    bool obstacleOnBoard = false;
    // The list includes the piece just spawned for the player, so an obstacle still being held
    // counts as one on the board.
    for (const auto& p : GamePieces) {
        if (!p) continue;
        // The first piece sets the value instead of being compared with the initial 0, so the
        // result is a type really present.
        highest = any ? std::max(highest, p->TypeIndex) : p->TypeIndex;
        any = true;
        if (p->TypeIndex == TypeIndexConstants::Lock || p->TypeIndex == TypeIndexConstants::Crate)
            obstacleOnBoard = true;
    }
    if (any && highest >= special.StopObstacle) return gameData_->GetRandomTypeIndex();
    if (obstacleOnBoard && !special.MoreThanOneObstacle) return gameData_->GetRandomTypeIndex();
    const int obstacle = special.ActiveObstacleType == 1 ? TypeIndexConstants::Crate : TypeIndexConstants::Lock;
    // Tested before the minimum, so it wins over it: with an exact move of 3 and a minimum of 10,
    // count 3 gives the obstacle while counts 4 to 9 give random types.
    if (moveCountSinceTheBeginning_ == special.ExactObstacleAfterMove) return obstacle;
    if (moveCountSinceTheBeginning_ < special.MinimumMoveCountBeforeSpawn) return gameData_->GetRandomTypeIndex();
    const float draw = engine::Random::Global().Range(0.0f, 1.0f);
    // With a probability of 0.25, a draw of 0.2 gives the obstacle and one of 0.6 a random type.
    return draw <= special.ObstacleProbability ? obstacle : gameData_->GetRandomTypeIndex();
}

// ---- Merge ------------------------------------------------------------------------------------------------------

void GameManager::RequestMerge(std::vector<engine::Ref<GamePiece>> pieces) {
    // All or nothing: one missing piece drops the whole request before any flag is changed, so the
    // others stay alive and can merge later.
    for (const auto& p : pieces) {
        if (!p) return;
    }
    // Out of the game at once: the partner's handling of the same contact (and any
    // later one before the merge runs) finds them dead.
    for (const auto& p : pieces) p->IsAlive = false;
    pendingMerges_.push_back(std::move(pieces));
    // One drain serves every request queued before it runs: three contacts in a step start a
    // single DrainMergesAsync.
    if (!drainScheduled_) {
        drainScheduled_ = true;
        DrainMergesAsync(DestroyToken()).Forget();
    }
}

engine::Task<> GameManager::DrainMergesAsync(engine::CancellationToken token) {
    // Contacts are handed out after the physics step; the fixed-step point comes
    // after the whole dispatch, so no piece is made or removed while it runs.
    co_await engine::Yield(engine::FramePoint::FixedUpdate, token);
    drainScheduled_ = false;
    // The queue is taken and the flag cleared before the merges start, so a request made while one
    // runs goes into a fresh queue with its own drain and does not change the vector being walked.
    auto merges = std::exchange(pendingMerges_, {});
    for (auto& pieces : merges) MergeAsync(std::move(pieces)).Forget();
}

engine::Task<> GameManager::AwaitDeath(engine::Task<> death) {
    // Without this, one cancelled death would surface in MergeAsync and stop it before the new
    // piece is spawned. Other exceptions still pass through.
    try {
        co_await std::move(death);
    } catch (const engine::OperationCanceled&) {
        // A piece destroyed while dying (a scene going) counts as dead.
    }
}

engine::Task<> GameManager::MergeAsync(std::vector<engine::Ref<GamePiece>> mergedGamePieces) {
    const engine::CancellationToken ct = DestroyToken();
    std::erase_if(mergedGamePieces, [](const auto& p) { return !p; });
    // Also keeps the division by the piece count below from dividing by zero.
    if (mergedGamePieces.empty()) co_return;
    // Type, radius and centre are read now, because the pieces may be gone after the deaths are
    // awaited. The type comes from the first piece, so all must be equal: two of type 3 at x 1 and
    // x 3 make a type 4 at x 2.
    const int newType = mergedGamePieces.front()->TypeIndex + 1;
    const float firstRadius = mergedGamePieces.front()->GetColliderRadius();
    engine::Vector3 sum;
    for (const auto& p : mergedGamePieces) sum += p->GetTransform().Position();
    const engine::Vector3 centre = sum / static_cast<float>(mergedGamePieces.size());
    const int score = ScoreService::CalculateScore(newType);

    std::vector<engine::Task<>> deaths;
    for (const auto& p : mergedGamePieces) {
        if (!p) continue;  // a listener of the signal below may have removed one
        deaths.push_back(AwaitDeath(p->Die(centre, false, true)));
        // Fired once per piece, each time with the full score of the new type, so a pair gives two
        // signals with the same number.
        signalBus_->TryFire(MatchHappenedSignal{p, centre, score});
    }
    // Awaited together, so the merge waits for the longest death and not for the sum of them.
    co_await engine::WhenAll(std::move(deaths));
    if (ct.IsCancellationRequested()) co_return;  // the board went while they died

    // Types run from 0 to the count less one: with 11 pieces, two of type 9 make type 10, while
    // two of type 10 would make 11 and pop instead.
    if (newType < gameData_->GetPieceCount()) {
        GamePiece* created = SpawnNewGamePiece(newType, centre, false);
        if (created) {
            signalBus_->TryFire(PieceCreatedByMergeSignal{engine::Ref<GamePiece>(*created), centre, newType});
            // This piece was never held or dropped, so the flags a drop and a landing would give
            // are set by hand. CheckIfFail needs both to count it.
            created->IsAlive = true;
            created->IsTouchedAnotherGamePieceOrTheGround = true;
            const std::string& particle = particleDatabase_->mergeParticlePrefab;
            if (!particle.empty() && GetSceneManager().HasTemplate(particle)) {
                engine::GameObject& effect = GetSceneManager().Instantiate(particle, centre, 0.0f);
                // Sized by the first merged piece: a radius of 0.5 gives (0.5 + 1) * 2 = 3. It is
                // set on the children because the root is dropped, and BurstEffect::Start reads
                // the scale from there.
                const float scale = (firstRadius + 1.0f) * 2.0f;
                for (int i = 0; i < effect.GetTransform().ChildCount(); ++i) {
                    auto& child = effect.GetTransform().GetChild(i);
                    child.SetLocalScale(child.LocalScale() * scale);
                    // The burst takes the colour of the piece the merge made.
                    if (auto* burst = child.GetComponent<BurstEffect>()) burst->Tint(created->PieceColor());
                }
                DetachChildrenAndDestroy(effect);
            }
        }
        signalBus_->Fire(AudioSignal{AudioSignalType::Merge});
    } else {
        scoreService_->GetClassicScoreManager().IncreasePopCount();
        // Two of the largest leave nothing behind but a burst bigger than any merge's.
        SpawnPopParticle(centre);
        signalBus_->Fire(AudioSignal{AudioSignalType::LastItemMerge});
    }
    // Reached after a merge and after a pop alike, so the score text appears once in either case.
    scoreService_->SpawnScoreText(centre, score);
    hapticService_->PlayHaptic(HapticPresetType::LightImpact);
}

// ---- Fail check -------------------------------------------------------------------------------------------------

float GameManager::FailHeight() const {
    // The y of the vertical area is the fail line's height: a line at 4 with 0.5 extra puts the
    // ray at 4.5.
    return gameArea_->GetVerticalArea().y + ExtraFailHeight;
}

engine::Vector3 GameManager::SpawnPosition() const {
    return spawnPoint_ ? spawnPoint_->GetPosition() : engine::Vector3{};
}

bool GameManager::CheckIfFail() const {
    // Without physics there is nothing to cast against, and the run is not lost.
    if (!physics_) return false;
    // Triggers too: a soft piece's own circle is its trigger.
    engine::QueryFilter filter{GamePieceLayer, true};
    // Casts to the right from the left bound and takes all hits, since the nearest may be a piece
    // that does not count and must not hide a landed one behind it.
    const auto hits = physics_->RaycastAll({gameArea_->GetHorizontalArea().x, FailHeight()}, {1, 0}, 100.0f, filter);
    for (const auto& hit : hits) {
        if (!hit.collider || !hit.transform) continue;
        const GamePiece* piece = hit.transform->GetComponent<GamePiece>();
        // A dropped piece may cross the ray on its way down; it counts only once it has touched
        // another piece or the ground.
        if (piece && hit.transform->CompareTag("GamePiece") && piece->IsAlive &&
            piece->IsTouchedAnotherGamePieceOrTheGround)
            return true;
    }
    return false;
}

// ---- Save ---------------------------------------------------------------------------------------------------

// CurrentSaveKey, SaveLevelContent and LoadLevelContent: BoardSave.cpp.

float GameManager::GetCurrentScore() const {
    switch (gameStateHandler_->CurrentGameMode()) {
        case GameMode::Classic:
            // Whole scores stay exact in a float up to 16,777,216.
            return static_cast<float>(scoreService_->GetCurrentClassicScore());
        case GameMode::DailyChallenge:
            return static_cast<float>(scoreService_->GetCurrentDailyScore());
        case GameMode::Pvp:
            return static_cast<float>(scoreService_->GetCurrentPvPScore());
    }
    // Reached for a mode outside the three above; throwing keeps a made-up score from being used.
    throw std::out_of_range("mode");
}

// ---- Signals ----------------------------------------------------------------------------------------------------

void GameManager::OnGameStateChanged(const GameStateSignal& signal) {
    if (!gameData_->GameSettings().Data().PausePhysics) return;
    if (physics_) {
        // With PausePhysics on, the simulation steps only while Playing or Waiting; any other
        // state freezes the pieces where they are.
        physics_->SetAutoSimulation(signal.GameState == GameState::Playing || signal.GameState == GameState::Waiting);
    }
}

void GameManager::RefreshAllGamePieces(const GameStateSignal& signal) {
    if (signal.GameState != GameState::Playing) return;
    // Walks a copy, so that a change to GamePieces during a refresh cannot invalidate the
    // iteration.
    for (const auto& p : std::vector<engine::Ref<GamePiece>>(GamePieces)) {
        if (p) p->RefreshTriggerAsync().Forget();
    }
}

void GameManager::OnAddLife() {
    // Removes only the stored daily board; pieces now in play stay.
    saveService_->Delete(DailyContentSaveKey);
}

// ---- Debug ------------------------------------------------------------------------------------------------------

void GameManager::SpawnLock() {
    // Replaces the type already chosen; the next cycle to spawn uses it, then chooses anew.
    NextTypeIndex.SetValueAndForceNotify(TypeIndexConstants::Lock);
}
void GameManager::SpawnCrate() {
    NextTypeIndex.SetValueAndForceNotify(TypeIndexConstants::Crate);
}

void GameManager::TestScore() {
    // Both pieces go straight to MergeAsync, past the queue and its fixed-step wait. They make a
    // type 10, or pop if the theme has ten pieces or fewer.
    GamePiece* a = SpawnNewGamePiece(9, {0, 0}, false);
    GamePiece* b = SpawnNewGamePiece(9, {0, 0}, false);
    if (a && b) MergeAsync({engine::Ref<GamePiece>(*a), engine::Ref<GamePiece>(*b)}).Forget();
}

}  // namespace vorel
