/*
 * Runs a level as a chain of mini-games, one at a time. Initialize binds the level, matches the
 * child handlers to its mini-games and puts them in play order; the Playing signal then calls
 * StartLevel. From there each completion drives the next step: the finished handler's event leads
 * to MiniGameCompleteOperations, which either starts the next handler or completes the level.
 * currentMiniGame_ and miniGameIndex_ carry the position and must move together. The started and
 * complete flags let each end of the sequence happen once.
 */
#include "gameplay/levels/LevelHandlerBase.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/levels/LevelCanvasHandler.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "gameplay/levels/MiniGameHandlerBase.hpp"

namespace vorel {

namespace {

// A lasting empty list, so that MiniGames can return a reference even before a level is set.
const std::vector<std::shared_ptr<MiniGameBase>> kNoMiniGames;

}  // namespace

void LevelHandlerCore::InjectFrom(engine::di::Container& container) {
    Construct(*container.Resolve<GameService>(), *container.Resolve<LevelService>(), container.Bus(),
              *container.Resolve<VorelFrameworkSettings>());
}

void LevelHandlerCore::Construct(GameService& gameService, LevelService& levelService, engine::di::SignalBus& signalBus,
                                 const VorelFrameworkSettings& frameworkSettings) {
    gameService_ = &gameService;
    levelService_ = &levelService;
    signalBus_ = &signalBus;
    frameworkSettings_ = &frameworkSettings;
}

const std::vector<std::shared_ptr<MiniGameBase>>& LevelHandlerCore::MiniGames() const {
    return level_ ? level_->MiniGames() : kNoMiniGames;
}

// ---- Registration --------------------------------------------------------------------------

void LevelHandlerCore::OnEnable() {
    if (!signalBus_ || !levelService_) return;  // not made in a game scene
    onGameState_ = signalBus_->Subscribe<GameStateSignal>([this](const GameStateSignal& s) { OnGameStateChange(s); });
    levelService_->RegisterLevelHandler(this);
}

void LevelHandlerCore::OnDisable() {
    onGameState_.End();
}

void LevelHandlerCore::Initialize(LevelBase& level) {
    // Tested before any member changes, so a refused level leaves the handler as it was.
    if (!IsOfLevelKind(level)) {
        throw std::invalid_argument(levellog::ShortTypeName(typeid(*this)) + " cannot run the level " + level.ID() +
                                    ": it is a " + levellog::ShortTypeName(typeid(level)) + ", not a " +
                                    LevelKindName());
    }
    // Shares ownership, so the level lives as long as this handler needs it. The level must
    // already be held by a shared_ptr, or this throws std::bad_weak_ptr.
    level_ = level.shared_from_this();
    // The order matters: fetching reads level_, and InitializeMiniGames walks the list that
    // fetching builds. Init runs between them, when the handlers are matched but have not yet been
    // given their mini-games.
    FetchMiniGames();
    Init();
    InitializeMiniGames();
    InitializeCanvasHandler();
}

void LevelHandlerCore::InitializeCanvasHandler() {
    LevelCanvasHandler* canvas = GetComponentInChildren<LevelCanvasHandler>(true);
    canvasHandler_ = canvas;
    if (canvas) canvas->Initialize(*this);
}

void LevelHandlerCore::FetchMiniGames() {
    allMiniGameHandlers_.clear();
    currentMiniGameHandlers_.clear();
    const auto& miniGames = MiniGames();
    for (MiniGameHandlerCore* handler : GetComponentsInChildren<MiniGameHandlerCore>(true)) {
        allMiniGameHandlers_.emplace_back(handler);
        bool matched = false;
        for (const auto& miniGame : miniGames) {
            if (miniGame && handler->MiniGameID() == miniGame->MiniGameID()) {
                currentMiniGameHandlers_.emplace_back(handler);  // once per matching mini-game
                matched = true;
            }
        }
        // Handlers the level does not use are switched off, but a level that lists no mini-games
        // leaves them all as authored.
        if (!matched && !miniGames.empty()) handler->SetActiveState(false);
    }
    // Gives the place of the first mini-game with the handler's id. If the level lists A then B
    // and the children are found as B then A, their places are 1 and 0, so the sort puts A first.
    // Being stable, it keeps handlers that share an id in the order they were found.
    const auto position = [&miniGames](const engine::Ref<MiniGameHandlerCore>& handler) {
        const auto it = std::find_if(miniGames.begin(), miniGames.end(), [&handler](const auto& miniGame) {
            return miniGame && miniGame->MiniGameID() == handler->MiniGameID();
        });
        return it - miniGames.begin();
    };
    std::stable_sort(currentMiniGameHandlers_.begin(), currentMiniGameHandlers_.end(),
                     [&position](const auto& a, const auto& b) { return position(a) < position(b); });
    miniGameCountInLevel_ = static_cast<int>(miniGames.size());
    totalMiniGameHandlerCountInLevel_ = static_cast<int>(allMiniGameHandlers_.size());
    currentMiniGameHandlerCountInLevel_ = static_cast<int>(currentMiniGameHandlers_.size());
}

std::shared_ptr<MiniGameBase> LevelHandlerCore::FirstMiniGame(const std::string& id) const {
    for (const auto& miniGame : MiniGames()) {
        if (miniGame && miniGame->MiniGameID() == id) return miniGame;
    }
    return nullptr;
}

void LevelHandlerCore::InitializeMiniGames() {
    for (std::size_t i = 0; i < currentMiniGameHandlers_.size(); ++i) {
        MiniGameHandlerCore* handler = currentMiniGameHandlers_[i].Get();
        if (!handler) continue;
        const std::shared_ptr<MiniGameBase> miniGame = FirstMiniGame(handler->MiniGameID());
        // The dereference relies on FetchMiniGames: a handler is in this list only because its id
        // matched a mini-game, so the ids and the level's list must not change between the two
        // steps.
        handler->Initialize(*this, *miniGame);
        // The first in play order is active from the start; later ones wait for their turn unless
        // their data asks otherwise.
        handler->SetActiveState(i == 0 || miniGame->IsActiveOnInit());
    }
}

// ---- The sequence --------------------------------------------------------------------------

void LevelHandlerCore::OnGameStateChange(const GameStateSignal& signal) {
    if (signal.GameState == GameState::Playing) StartLevel();
}

void LevelHandlerCore::StartLevel() {
    // Playing may be signalled more than once in a run, and only the first starts the level. The
    // flag is set before the event, so a listener that calls StartLevel again returns here.
    if (isStarted_) return;
    isStarted_ = true;
    onLevelStart_.Invoke(levelService_ ? levelService_->CurrentLevelNumber() : 0, *this);
    LevelStarted();
    if (HasMiniGame()) {
        miniGameIndex_ = 0;
        TryStartNextMiniGame();
    }
}

void LevelHandlerCore::TryStartNextMiniGame() {
    if (miniGameIndex_ >= currentMiniGameHandlerCountInLevel_) return;
    currentMiniGame_ = currentMiniGameHandlers_[static_cast<std::size_t>(miniGameIndex_)];
    MiniGameHandlerCore* miniGame = currentMiniGame_.Get();
    if (!miniGame) return;
    // Both listeners are in place before StartMiniGame, so a start or completion raised inside
    // that call is still heard.
    onCurrentMiniGameStart_ =
        miniGame->OnMiniGameStart().AddListener([this](IMiniGameHandler& handler) { OnMiniGameStarted(handler); });
    onCurrentMiniGameComplete_ = miniGame->OnMiniGameComplete().AddListener(
        [this](IMiniGameHandler& handler, bool isFail) { OnMiniGameCompleted(handler, isFail); });
    miniGame->SetActiveState(true);
    miniGame->StartMiniGame();
}

void LevelHandlerCore::OnMiniGameStarted(IMiniGameHandler& /*handler*/) {
    onCurrentMiniGameStart_.Reset();
    if (MiniGameHandlerCore* miniGame = currentMiniGame_.Get()) onMiniGameStart_.Invoke(miniGameIndex_, *miniGame);
}

void LevelHandlerCore::OnMiniGameCompleted(IMiniGameHandler& /*handler*/, bool isFail) {
    onCurrentMiniGameComplete_.Reset();
    // Decided before the sequence moves on, because completing the level runs listeners that could
    // change the current number. Level number 0 needs HasAdInFirstLevel, while number 3 does not;
    // both need HasAdOnMiniGameComplete.
    const bool pastFirstLevel = levelService_ && levelService_->CurrentLevelNumber() > 0;
    const bool showAd = frameworkSettings_ && (pastFirstLevel || frameworkSettings_->HasAdInFirstLevel()) &&
                        frameworkSettings_->HasAdOnMiniGameComplete();
    MiniGameCompleteOperations(isFail);
    if (showAd)
        VorelFramework::ShowInterstitial(
            kMiniGameCompletePlacement, [](bool) {}, {}, /*shouldCheckRating=*/true);
}

void LevelHandlerCore::MiniGameCompleteOperations(bool isFail) {
    if (MiniGameHandlerCore* miniGame = currentMiniGame_.Get()) {
        onMiniGameComplete_.Invoke(miniGameIndex_, *miniGame, isFail);
    }
    // Advanced after the event, so listeners get the index of the mini-game that ended. With two
    // mini-games, finishing index 0 gives 1 and starts the next; finishing index 1 gives 2 and
    // completes the level. A fail at index 0 completes it at once.
    ++miniGameIndex_;
    // Has to precede the next start, which points currentMiniGame_ at another handler.
    TryResetCurrentMiniGame();
    if (miniGameIndex_ >= miniGameCountInLevel_ || isFail) {
        CompleteLevel(isFail);
    } else {
        TryStartNextMiniGame();
    }
}

void LevelHandlerCore::TryResetCurrentMiniGame() {
    MiniGameHandlerCore* miniGame = currentMiniGame_.Get();
    if (!miniGame) return;
    const MiniGameBase* data = miniGame->MiniGame();
    miniGame->SetActiveState(data && data->IsActiveOnComplete());
    onCurrentMiniGameComplete_.Reset();
}

void LevelHandlerCore::CompleteLevel(bool isFail) {
    // The first result stands: a fail reported after a success is ignored. The LevelCompleted hook
    // runs before the listeners, the reverse of StartLevel, where the event goes out first.
    if (isComplete_) return;
    isComplete_ = true;
    LevelCompleted(isFail);
    onLevelComplete_.Invoke(levelService_ ? levelService_->CurrentLevelNumber() : 0, *this, isFail);
}

void LevelHandlerCore::LogStep(std::string_view step, std::optional<bool> isFail, engine::Color colour) const {
    // typeid of the object itself gives the concrete handler's type, and the id is empty until a
    // level is set.
    levellog::Line(typeid(*this), step, level_ ? level_->ID() : std::string(), isFail, colour);
}

}  // namespace vorel
