#pragma once
// NewFruitSaveValidator: celebrates the pieces a merge creates for the first time.
// In Classic, each size from kFirstDiscoveredTypeIndex up to the second largest of the
// theme in play shows NewFruitPopup once per theme and size; the first largest piece
// shows ReachedWatermelonPopup once per installation. Every largest piece adds to the
// Classic or daily counter, and every merged largest piece leaves a celebration particle.
// A celebration is stored as done only when its popup was there to show it (NewFruitPopup
// handed back and filled through INewFruitPopup); until then it comes again at the next
// such merge.

#include <string>
#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"

namespace engine {
class SceneManager;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class DataService;
class GameDataSO;
class GamePiece;
class GameStateHandler;
class IUserPrefs;
class PanelService;
struct MatchHappenedSignal;
struct ParticleDatabase;
struct PieceCreatedByMergeSignal;

// The game scene's discovery service; see the top of this file.
class NewFruitSaveValidator final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view GamePiecePrefix = "_GamePiece_";
    static constexpr std::string_view ReachedWatermelonClassicKey = "_ReachedWatermelonClassicKey_";
    // Smaller sizes come up in every run, so only from here on is a new one worth a popup.
    static constexpr int kFirstDiscoveredTypeIndex = 5;
    // ReachedWatermelonPopup waits this long (seconds) so the merge is seen first.
    static constexpr float kReachedWatermelonPopupDelay = 1.0f;

    NewFruitSaveValidator(IUserPrefs& saveService, PanelService& panelService, engine::di::SignalBus& signalBus,
                          DataService& dataService, GameStateHandler& gameStateHandler, GameDataSO& gameData,
                          ParticleDatabase& particleDatabase, engine::SceneManager& scenes);
    ~NewFruitSaveValidator() override;

    void Initialize() override;
    void Dispose() override;

    void ValidateGamePiece(const PieceCreatedByMergeSignal& signal);
    void OnReachedLastItem(const PieceCreatedByMergeSignal& signal);
    void OnReachedLastItemOnClassic(const PieceCreatedByMergeSignal& signal);
    void OnTwoWatermelonMerge(const MatchHappenedSignal& signal);

    // "_GamePiece_" + "_" + collection name + "_" + type index: "_GamePiece__Fruit_7".
    static std::string GetGamePieceSaveKey(const GamePiece& piece);

private:
    // The largest type index of the theme in play; -1 when the theme has no pieces.
    int LastTypeIndex() const;
    void RunDiscovery(const GamePiece& piece);

    IUserPrefs& saveService_;
    PanelService& panelService_;
    engine::di::SignalBus& signalBus_;
    DataService& dataService_;
    GameStateHandler& gameStateHandler_;
    GameDataSO& gameData_;
    ParticleDatabase& particleDatabase_;
    engine::SceneManager& scenes_;
    engine::di::Subscription validateGamePiece_;
    engine::di::Subscription onReachedLastItem_;
    engine::di::Subscription onReachedLastItemOnClassic_;
    engine::di::Subscription onTwoWatermelonMerge_;
};

}  // namespace vorel
