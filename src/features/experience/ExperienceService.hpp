#pragma once
// ExperienceService: the player's experience record, loaded when the game scene's
// services start and saved with the Classic board (IExperienceService), growing by the
// Classic combo bonus. Level-ups and the bar come with the experience feature; this
// keeps the record and its points.
//
// The record outlives every run, while the board is deleted at a give-up and missing on
// many launches: so the record is read at start, not only with a restored board, and a
// service that has not read it never writes over it.

#include <functional>
#include <optional>
#include <string_view>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "features/experience/ExperienceSaveData.hpp"
#include "gameplay/contracts/IExperienceService.hpp"

namespace engine::di {
class SignalBus;
}

namespace vorel {

class GameStateHandler;
class IUserPrefs;
struct ComboSignal;

class ExperienceService final : public IExperienceService,
                                public engine::di::IInitializable,
                                public engine::di::IDisposable {
public:
    static constexpr std::string_view ExperienceSaveKey = "experience_save_data";

    ExperienceService(engine::di::SignalBus& signalBus, IUserPrefs& saveService, GameStateHandler& gameStateHandler);

    // Loads the stored record, then listens to the combos.
    void Initialize() override;
    void Dispose() override;

    // Reads the stored record and reports it to ProgressUpdated. Nothing stored (or JSON null)
    // is a new record (0, 0). A field that is not a whole number from 0 to the int maximum
    // reads as 0 with a warning, the other field as stored; a text that is no record at all
    // reads as a new record with a warning (and is replaced at the next save).
    void Load() override;
    // Stores the current record; nothing at all before a record was loaded.
    void Save() override;
    // In Classic adds the bonus to the record's progress, held at the int limits; other modes
    // earn nothing.
    void OnCombo(const ComboSignal& signal);

    const std::optional<ExperienceSaveData>& Data() const { return data_; }
    std::function<void(const ExperienceSaveData&)> ProgressUpdated;

private:
    engine::di::SignalBus& signalBus_;
    IUserPrefs& saveService_;
    GameStateHandler& gameStateHandler_;
    std::optional<ExperienceSaveData> data_;  // none until loaded
    engine::di::Subscription onCombo_;
};

}  // namespace vorel
