/*
 * Ties the stored level number, the level set and the enabled level handler together for one
 * scene. Initialize picks the set before the level, because SetCurrentLevel reads the cached set;
 * a handler may register earlier or later, as its routine waits until CurrentLevel is filled. From
 * then on the handler's events drive the service: a start becomes a signal, a completion becomes a
 * signal followed by the end of the run. Dispose cancels the token that waiting routines hold and
 * detaches the listeners.
 */
#include "gameplay/levels/LevelService.hpp"

#include <cstdint>
#include <utility>
#include <vector>

#include "core/appservices/SceneService.hpp"
#include "core/helpers/IEnumerableExtensions.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/save/SaveKeys.hpp"
#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/task/Waits.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/levels/LevelSignals.hpp"
#include "gameplay/player/DataService.hpp"

namespace vorel {

namespace {

// Turns the raw pointer a handler gives into shared ownership for a signal; null when there is no
// level or no shared pointer owns it.
std::shared_ptr<LevelBase> Shared(LevelBase* level) {
    return level ? level->weak_from_this().lock() : nullptr;
}

// n mod count, never negative: a stored number below 0 still names a level.
int Wrap(int n, int count) {
    // The remainder takes the sign of n: -1 % 5 is -1, which becomes 4.
    const int r = n % count;
    return r < 0 ? r + count : r;
}

}  // namespace

LevelService::LevelService(Settings& settings, const VorelFrameworkSettings& frameworkSettings, IUserPrefs& saveService,
                           engine::di::SignalBus& signalBus, SceneService& sceneService, DataService& dataService,
                           GameService& gameService, engine::di::Container& container)
    : settings_(settings),
      frameworkSettings_(frameworkSettings),
      saveService_(saveService),
      signalBus_(signalBus),
      sceneService_(sceneService),
      dataService_(dataService),
      gameService_(gameService),
      container_(container) {}

LevelService::~LevelService() {
    // Cancelled here as well as in Dispose, because the wait in a registration routine captures
    // this.
    lifetime_.Cancel();
}

// ---- State and lifecycle -------------------------------------------------------------------

void LevelService::Initialize() {
    // The remote setup text is later written into this copy, not into the setup object the
    // settings hold. Without a setup the instance is null, and GetCurrentLevelSet then warns and
    // returns null.
    std::shared_ptr<LevelSetup> instance;
    if (settings_.levelSetup) {
        instance = std::make_shared<LevelSetup>(*settings_.levelSetup);
        instance->Construct(dataService_);
    }
    settings_._levelSetupInstance = instance;
    if (std::shared_ptr<LevelSet> set = CurrentLevelSet()) {
        for (const auto& level : set->GetLevels()) {
            if (level) level->InjectFrom(container_);
        }
    }
    GetCurrentLevelSet();  // its result is not used; it logs again
    SetCurrentLevel();
    // A new user goes straight to the level even when the meta scene is set to load. If no level
    // could be chosen, LoadLevel returns at once.
    if (!sceneService_.ShouldLoadMetaScene || dataService_.IsNewUser()) {
        LoadLevel(CurrentLevel, {}).Forget();
    } else {
        sceneService_.LoadMetaScene(false).Forget();
    }
}

void LevelService::Dispose() {
    settings_.testLevel.reset();
    // Cancelled before the handles are reset, so that a registration still waiting for a level is
    // not left to attach listeners afterwards.
    lifetime_.Cancel();
    onLevelStart_.Reset();
    onMiniGameStart_.Reset();
    onMiniGameComplete_.Reset();
    onLevelComplete_.Reset();
    ReleaseLevels();
}

void LevelService::ReleaseLevels() {
    // Reads the cached member directly: CurrentLevelSet() would look a set up, and log, only to
    // release it.
    if (!currentLevelSet_) return;
    for (const auto& level : currentLevelSet_->GetLevels()) {
        if (level) level->Release(*this);
    }
}

// ---- The level number and the set ----------------------------------------------------------

int LevelService::CurrentLevelNumber() const {
    return saveService_.Get(SaveKeys::kCurrentLevelNumber, 0);
}

void LevelService::SetCurrentLevelNumber(int number) {
    saveService_.Set(SaveKeys::kCurrentLevelNumber, number);
}

std::shared_ptr<LevelSet> LevelService::CurrentLevelSet() {
    // A null result is not kept, so a failed lookup is repeated, with its warnings, on the next
    // call.
    if (!currentLevelSet_) currentLevelSet_ = GetCurrentLevelSet();
    return currentLevelSet_;
}

std::shared_ptr<LevelSet> LevelService::GetCurrentLevelSet() {
    const std::shared_ptr<LevelSetup>& setup = settings_._levelSetupInstance;
    if (!setup) {
        engine::Log::Warning("Level setup instance is null!");
        return nullptr;
    }
    setup->SetLevelSetupJson(frameworkSettings_.ActiveGameSetup());
    std::shared_ptr<LevelSet> set = setup->Set();
    if (!set) {
        engine::Log::Warning("Level set is null!");
        return nullptr;
    }
    // An empty set is reported as null, so callers get either null or a set with at least one
    // entry, though an entry may itself be null.
    if (!set->GetLevels().empty()) {
        engine::Log::Info("Current level set id: " + set->ID());
        return set;
    }
    engine::Log::Warning("Level set is empty!");
    return nullptr;
}

void LevelService::SetCurrentLevel() {
    const std::shared_ptr<LevelSet> set = CurrentLevelSet();
    if (!set) {
        engine::Log::Warning("Level set is null!");
        return;
    }
    const LevelSet::Levels& levels = set->GetLevels();
    if (levels.empty()) {
        engine::Log::Warning("There are no levels!");
        return;
    }
    const int n = CurrentLevelNumber();
    const int count = static_cast<int>(levels.size());
    LevelSet::Levels repeatable;
    for (const auto& level : levels) {
        if (level && level->CanRepeat()) repeatable.push_back(level);
    }
    const int k = static_cast<int>(repeatable.size());
    // Past this line k is at least 1 and n at least count, so the divisions below have a divisor
    // and m is not negative.
    if (k == 0 || n < count) {
        CurrentLevel = levels[static_cast<std::size_t>(Wrap(n, count))];
        return;
    }
    // With 5 levels, 4 of them repeatable, number 11 gives m = 6, cycle = 1 and seed 23471; m % k
    // = 2 then takes the first level of the shuffled later half.
    const int m = n - count;
    const int cycle = m / k;
    // Unsigned, so a cycle far out wraps instead of overflowing.
    const std::uint32_t seed = static_cast<std::uint32_t>(kReplaySeedFactor) * static_cast<std::uint32_t>(cycle) +
                               static_cast<std::uint32_t>(kReplaySeedBase);
    engine::Random& random = engine::Random::Global();
    // The global generator is copied, seeded and put back, so both shuffles have to stay between
    // Seed and the restore.
    const engine::Random saved = random;
    random.Seed(seed);
    // For an odd k the earlier half is the smaller: 5 splits into 2 and 3. As the halves are
    // shuffled apart, the last level of one cycle and the first of the next come from different
    // halves whenever k is 2 or more.
    const auto half = repeatable.begin() + k / 2;
    LevelSet::Levels first(repeatable.begin(), half);
    IEnumerableExtensions::Shuffle(first);
    LevelSet::Levels second(half, repeatable.end());
    IEnumerableExtensions::Shuffle(second);
    random = saved;
    first.insert(first.end(), second.begin(), second.end());
    CurrentLevel = first[static_cast<std::size_t>(m % k)];
}

// ---- Loading -------------------------------------------------------------------------------

engine::Task<> LevelService::LoadLevel(std::shared_ptr<LevelBase> level, LevelBase::Progress progress) {
    // The level is taken by value, so the coroutine keeps it alive while it loads, even if
    // CurrentLevel changes meanwhile.
    if (!level) co_return;
    (void)co_await level->LoadLevel(std::move(progress));
}

engine::Task<> LevelService::UnloadLevel(std::shared_ptr<LevelBase> level) {
    if (!level) co_return;
    (void)co_await level->UnloadLevel();
}

// ---- The handler ---------------------------------------------------------------------------

void LevelService::RegisterLevelHandler(ILevelHandler* levelHandler) {
    RegisterLevelHandlerRoutine(engine::Ref<ILevelHandler>(levelHandler), lifetime_.Token()).Forget();
}

engine::Task<> LevelService::RegisterLevelHandlerRoutine(engine::Ref<ILevelHandler> handler,
                                                         engine::CancellationToken ct) {
    // Stored before the null check, so registering null clears the current handler.
    CurrentLevelHandler = handler;
    if (!handler) co_return;
    co_await engine::WaitUntil([this] { return CurrentLevel != nullptr; }, engine::FramePoint::Update, ct);
    // It may have gone while the level was not chosen yet.
    if (!handler) co_return;
    // The handler gets the level first, then the level gets the handler, and only then are the
    // listeners attached: an event raised inside either call does not reach this service.
    handler->Initialize(*CurrentLevel);
    CurrentLevel->Init(*handler);
    onLevelStart_ = handler->OnLevelStart().AddListener(
        [this](int index, ILevelHandler& levelHandler) { OnLevelStarted(index, levelHandler); });
    onMiniGameStart_ = handler->OnMiniGameStart().AddListener(
        [this](int index, IMiniGameHandler& miniGame) { OnMiniGameStarted(index, miniGame); });
    onMiniGameComplete_ = handler->OnMiniGameComplete().AddListener(
        [this](int index, IMiniGameHandler& miniGame, bool isFail) { OnMiniGameCompleted(index, miniGame, isFail); });
    onLevelComplete_ = handler->OnLevelComplete().AddListener(
        [this](int index, ILevelHandler& levelHandler, bool isFail) { OnLevelCompleted(index, levelHandler, isFail); });
    if (OnInitializationComplete.ListenerCount() > 0) OnInitializationComplete.Invoke();
    // Raised last, when the handler is initialised and the listeners are on, so a level that
    // starts once loading ends is heard here.
    sceneService_.IsSceneActivated = true;
}

void LevelService::OnLevelStarted(int /*levelIndex*/, ILevelHandler& levelHandler) {
    signalBus_.Fire(LevelStartedSignal{Shared(levelHandler.Level()), engine::Ref<ILevelHandler>(levelHandler)});
}

void LevelService::OnMiniGameStarted(int /*miniGameIndex*/, IMiniGameHandler& /*miniGameHandler*/) {}

void LevelService::OnMiniGameCompleted(int /*miniGameIndex*/, IMiniGameHandler& /*miniGameHandler*/, bool /*isFail*/) {}

void LevelService::OnLevelCompleted(int /*levelIndex*/, ILevelHandler& levelHandler, bool isFail) {
    // Detached before the signal goes out, so a further completion from this handler, even one
    // caused by a receiver of the signal, does not end the run again.
    onLevelStart_.Reset();
    onLevelComplete_.Reset();
    signalBus_.Fire(LevelCompletedSignal{Shared(levelHandler.Level()), engine::Ref<ILevelHandler>(levelHandler)});
    // Read before the run is ended, so nothing that changes with the win or loss affects the ad
    // for this level. A failed level can show the ad too, as isFail plays no part in it.
    const bool showAd = frameworkSettings_.HasAdOnLevelComplete();
    LevelCompleteOperations(isFail);
    if (showAd)
        VorelFramework::ShowInterstitial(
            kLevelCompletePlacement, [](bool) {}, {}, /*shouldCheckRating=*/true);
}

void LevelService::LevelCompleteOperations(bool isFail) {
    if (isFail) {
        gameService_.FailGame();
    } else {
        gameService_.WinGame();
    }
}

void LevelService::SkipLevel() {
    if (ILevelHandler* handler = CurrentLevelHandler.Get()) {
        // Called directly, so only the signal goes out: the handler itself is not started, and no
        // completion signal is sent from here.
        OnLevelStarted(CurrentLevelNumber(), *handler);
    } else {
        // No handler to take the level from: the current level, with none.
        signalBus_.Fire(LevelStartedSignal{CurrentLevel, {}});
    }
    gameService_.SkipGame();
}

}  // namespace vorel
