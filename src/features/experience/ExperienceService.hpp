#pragma once
// ExperienceService: the player's experience record, loaded and saved with the
// Classic board (IExperienceService), growing by the Classic combo bonus. Level-ups
// and the bar come with the experience feature; this keeps the record and its points.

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

    void Initialize() override;
    void Dispose() override;

    // Reads the stored record (a new one when nothing is stored) and reports it to ProgressUpdated.
    void Load() override;
    // Stores the current record (a new one when none was loaded).
    void Save() override;
    // In Classic adds the bonus to the record's progress; other modes earn nothing.
    void OnCombo(const ComboSignal& signal);

    const std::optional<ExperienceSaveData>& Data() const { return data_; }
    std::function<void(const ExperienceSaveData&)> ProgressUpdated;

private:
    engine::di::SignalBus& signalBus_;
    IUserPrefs& saveService_;
    GameStateHandler& gameStateHandler_;
    std::optional<ExperienceSaveData> data_;
    engine::di::Subscription onCombo_;
};

}  // namespace vorel
