#pragma once
// ClassicScoreManager: the score of a Classic run and its stored best score.
// Each piece a merge creates in Classic adds 2 x its type + 2; the best score is
// stored only when a run is lost with a strictly better score.

#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/reactive/ReactiveProperty.hpp"
#include "gameplay/contracts/IScoreManager.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class GameStateHandler;
class IUserPrefs;
struct GameStateSignal;
struct PieceCreatedByMergeSignal;

class ClassicScoreManager final : public IScoreManager,
                                  public engine::di::IInitializable,
                                  public engine::di::IDisposable {
public:
    static constexpr std::string_view BestScoreKey = "high-score-score-manager";

    ClassicScoreManager(engine::di::SignalBus& signalBus, IUserPrefs& saveService, GameStateHandler& gameStateHandler);

    int CurrentScore() const override { return ReactiveCurrentScore.Value(); }
    // The stored best score (0 when missing, or when what is stored is no score).
    int HighScore() const override;
    void SetHighScore(int score);
    bool IsHighScoreBroke() const override { return isHighScoreBroke_; }
    void SetIsHighScoreBroke(bool value) { isHighScoreBroke_ = value; }

    // Sets the current score (the board restore).
    void LoadScore(int exactScore);
    // Adds to the current score (the combo bonus), stopping at the largest int.
    void UpdateScore(int earnedScore);
    void IncreasePopCount();
    void GetAndSetHighScoreText();
    int PopCount() const { return reactivePopCount_.Value(); }
    // The best score as read at scene start (not updated when a new best is stored).
    const engine::ReactiveProperty<int>& ReactiveHighScore() const { return reactiveHighScore_; }
    engine::ReactiveProperty<int>& ReactivePopCount() { return reactivePopCount_; }

    void SaveScore(const GameStateSignal& signal);
    void OnPieceCreated(const PieceCreatedByMergeSignal& signal);

    void Initialize() override;
    void Dispose() override;

    engine::ReactiveProperty<int> ReactiveCurrentScore{0};

private:
    engine::di::SignalBus& signalBus_;
    IUserPrefs& saveService_;
    GameStateHandler& gameStateHandler_;
    engine::ReactiveProperty<int> reactiveHighScore_{0};
    engine::ReactiveProperty<int> reactivePopCount_{0};
    bool isHighScoreBroke_ = false;
    engine::di::Subscription onPieceCreated_;
    engine::di::Subscription onGameState_;
};

}  // namespace vorel
