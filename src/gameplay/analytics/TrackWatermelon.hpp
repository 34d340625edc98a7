#pragma once
// TrackWatermelon: counts the largest pieces created in each play attempt, stored per
// attempt, and sends "reached_object" for each. Game scene; the container initialises
// and disposes it.

#include <string>
#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class ClassicModeTimer;
class DataService;
class GameStateHandler;
class IEventTracker;
class IUserPrefs;
class ScoreService;
struct PieceCreatedByMergeSignal;

class TrackWatermelon final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    static constexpr std::string_view kReachedObjectEvent = "reached_object";
    static constexpr std::string_view kAttemptKeyPrefix = "Vorel.Reach.Watermelon.Total.Attempt.";

    TrackWatermelon(engine::di::SignalBus& signalBus, ScoreService& scoreService, GameStateHandler& gameStateHandler,
                    DataService& dataService, ClassicModeTimer& classicModeTimer, IUserPrefs& saveService,
                    IEventTracker& eventTracker);

    // Subscribes OnMerge to PieceCreatedByMergeSignal.
    void Initialize() override;
    // Ends the subscription; nothing happens when there is none.
    void Dispose() override;

    // For a created piece that is the largest of its collection: counts it in the current
    // attempt and sends "reached_object". A piece already gone is ignored.
    void OnMerge(const PieceCreatedByMergeSignal& signal);

    // The stored count of the attempt (0 when none is stored).
    int GetAttempt(int attempt);
    // Stores the attempt's count plus one.
    void AddAttempt(int attempt);
    // "Vorel.Reach.Watermelon.Total.Attempt.{attempt}".
    static std::string AttemptKey(int attempt);

private:
    engine::di::SignalBus& signalBus_;
    ScoreService& scoreService_;
    GameStateHandler& gameStateHandler_;
    DataService& dataService_;
    ClassicModeTimer& classicModeTimer_;
    IUserPrefs& saveService_;
    IEventTracker& eventTracker_;
    engine::di::Subscription onMerge_;
};

}  // namespace vorel
