#pragma once
// DailyGameManager: the daily challenge's one life a day. The daily schedule
// comes with the daily feature; this keeps the stored life and spends or gives
// it back.

#include <string_view>

namespace engine::di {
class SignalBus;
}

namespace vorel {

class ContextService;
class DataService;
class IUserPrefs;

class DailyGameManager final {
public:
    static constexpr std::string_view LifeKey = "Vorel.Daily.Game.Mod.Life";

    DailyGameManager(IUserPrefs& saveService, engine::di::SignalBus& signalBus, DataService& dataService,
                     ContextService& contextService);

    // The stored life count (1 when missing) is above 0.
    bool HasLife() const;
    // Spends one life (without touching the last play date), deletes the daily score and board,
    // and unless `init`, resets the daily timer's save when the game scene has one.
    void DeleteScoreAndProgress(bool init);
    // Gives the life back (capped at 1) after deleting the daily score; fires AddDailyLifeSignal.
    void AddLife();

private:
    IUserPrefs& saveService_;
    engine::di::SignalBus& signalBus_;
    DataService& dataService_;
    ContextService& contextService_;
};

}  // namespace vorel
