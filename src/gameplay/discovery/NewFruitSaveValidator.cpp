#include "gameplay/discovery/NewFruitSaveValidator.hpp"

#include <exception>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/SceneManager.hpp"
#include "gameplay/contracts/GameEnums.hpp"
#include "gameplay/contracts/GameMode.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/contracts/MatchHappenedSignal.hpp"
#include "gameplay/contracts/PieceCreatedByMergeSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/discovery/GamePieceValidation.hpp"
#include "gameplay/discovery/INewFruitPopup.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/panels/BasePanel.hpp"
#include "ui/panels/PanelData.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

namespace {

// The popups, shown by class name: the composition root registers their templates.
constexpr std::string_view kNewFruitPopup = "NewFruitPopup";
constexpr std::string_view kReachedWatermelonPopup = "ReachedWatermelonPopup";

std::string CollectionName(GamePieceCollectionType type) {
    const auto index = static_cast<std::size_t>(type);
    const auto& names = EnumNames<GamePieceCollectionType>::kNames;
    // A value outside the names still needs a key of its own rather than another theme's.
    return index < names.size() ? std::string(names[index]) : std::to_string(index);
}

}  // namespace

NewFruitSaveValidator::NewFruitSaveValidator(IUserPrefs& saveService, PanelService& panelService,
                                             engine::di::SignalBus& signalBus, DataService& dataService,
                                             GameStateHandler& gameStateHandler, GameDataSO& gameData,
                                             ParticleDatabase& particleDatabase, engine::SceneManager& scenes)
    : saveService_(saveService),
      panelService_(panelService),
      signalBus_(signalBus),
      dataService_(dataService),
      gameStateHandler_(gameStateHandler),
      gameData_(gameData),
      particleDatabase_(particleDatabase),
      scenes_(scenes) {}

NewFruitSaveValidator::~NewFruitSaveValidator() {
    Dispose();
}

void NewFruitSaveValidator::Initialize() {
    // The order matters to a reader of the records: the discovery of a size is decided
    // before the largest-piece counters move.
    validateGamePiece_ = signalBus_.Subscribe<PieceCreatedByMergeSignal>(
        [this](const PieceCreatedByMergeSignal& s) { ValidateGamePiece(s); });
    onReachedLastItem_ = signalBus_.Subscribe<PieceCreatedByMergeSignal>(
        [this](const PieceCreatedByMergeSignal& s) { OnReachedLastItem(s); });
    onReachedLastItemOnClassic_ = signalBus_.Subscribe<PieceCreatedByMergeSignal>(
        [this](const PieceCreatedByMergeSignal& s) { OnReachedLastItemOnClassic(s); });
    onTwoWatermelonMerge_ =
        signalBus_.Subscribe<MatchHappenedSignal>([this](const MatchHappenedSignal& s) { OnTwoWatermelonMerge(s); });
}

void NewFruitSaveValidator::Dispose() {
    validateGamePiece_.End();
    onReachedLastItem_.End();
    onReachedLastItemOnClassic_.End();
    onTwoWatermelonMerge_.End();
}

int NewFruitSaveValidator::LastTypeIndex() const {
    return gameData_.GetPieceCount() - 1;
}

std::string NewFruitSaveValidator::GetGamePieceSaveKey(const GamePiece& piece) {
    // "{0}_{1}_{2}" of prefix, collection name and type index.
    return std::string(GamePiecePrefix) + "_" + CollectionName(piece.GamePieceType()) + "_" +
           std::to_string(piece.TypeIndex);
}

void NewFruitSaveValidator::ValidateGamePiece(const PieceCreatedByMergeSignal& signal) {
    const GamePiece* piece = signal.CreatedPiece.Get();
    if (!piece) return;  // an earlier listener may have removed it already
    if (piece->TypeIndex >= kFirstDiscoveredTypeIndex && piece->TypeIndex < LastTypeIndex()) RunDiscovery(*piece);
}

void NewFruitSaveValidator::RunDiscovery(const GamePiece& piece) {
    if (gameStateHandler_.CurrentGameMode() != GameMode::Classic) return;
    try {
        const std::string key = GetGamePieceSaveKey(piece);
        if (saveService_.Get(key, GamePieceValidation::GetDefault()).hasFound) return;
        // Stored only once the player has been shown the piece: a discovery marked found without
        // its popup (none handed back, or one that cannot be filled) would never be celebrated.
        BasePanel* shown = panelService_.Show(kNewFruitPopup);
        auto* popup = dynamic_cast<INewFruitPopup*>(shown);
        if (!popup) {
            if (shown) engine::Log::Error("NewFruitSaveValidator: the NewFruitPopup shown cannot present a piece");
            return;
        }
        popup->Set(piece);
        saveService_.Set(key, GamePieceValidation{true});
    } catch (const std::exception& error) {
        // Not stored, so the next such merge tries again.
        engine::Log::Error(std::string("NewFruitSaveValidator: discovery failed: ") + error.what());
    }
}

void NewFruitSaveValidator::OnReachedLastItem(const PieceCreatedByMergeSignal& signal) {
    const GamePiece* piece = signal.CreatedPiece.Get();
    if (!piece || piece->TypeIndex != LastTypeIndex()) return;
    switch (gameStateHandler_.CurrentGameMode()) {
        case GameMode::DailyChallenge:
            dataService_.SetWatermelonScoreOnDaily(dataService_.WatermelonScoreOnDaily() + 1);
            break;
        case GameMode::Classic:
            dataService_.SetWatermelonScoreOnClassic(dataService_.WatermelonScoreOnClassic() + 1);
            break;
        default:
            break;  // PvP keeps no such count
    }
}

void NewFruitSaveValidator::OnReachedLastItemOnClassic(const PieceCreatedByMergeSignal& signal) {
    const GamePiece* piece = signal.CreatedPiece.Get();
    if (!piece || piece->TypeIndex != LastTypeIndex() || gameStateHandler_.CurrentGameMode() != GameMode::Classic)
        return;
    if (saveService_.Get(ReachedWatermelonClassicKey, false)) return;
    PanelData data;
    data.Delay = kReachedWatermelonPopupDelay;
    // Only a popup that is there uses up the congratulation; it is not waited for.
    if (panelService_.Show(kReachedWatermelonPopup, data)) saveService_.Set(ReachedWatermelonClassicKey, true);
}

void NewFruitSaveValidator::OnTwoWatermelonMerge(const MatchHappenedSignal& signal) {
    const GamePiece* piece = signal.GamePiece.Get();
    if (!piece || piece->TypeIndex != LastTypeIndex()) return;
    const std::string& particle = particleDatabase_.watermelonParticle;
    if (particle.empty() || !scenes_.HasTemplate(particle)) return;
    scenes_.Instantiate(particle, signal.MergePosition, 0.0f);
}

}  // namespace vorel
