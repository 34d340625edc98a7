#include "features/experience/ExperienceService.hpp"

#include "core/save/IUserPrefs.hpp"
#include "engine/di/SignalBus.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

ExperienceService::ExperienceService(engine::di::SignalBus& signalBus, IUserPrefs& saveService,
                                     GameStateHandler& gameStateHandler)
    : signalBus_(signalBus), saveService_(saveService), gameStateHandler_(gameStateHandler) {}

void ExperienceService::Initialize() {
    onCombo_ = signalBus_.Subscribe<ComboSignal>([this](const ComboSignal& s) { OnCombo(s); });
}

void ExperienceService::Dispose() {
    onCombo_.End();
}

void ExperienceService::Load() {
    data_ = saveService_.Get(ExperienceSaveKey, ExperienceSaveData{});
    if (ProgressUpdated) ProgressUpdated(*data_);
}

void ExperienceService::Save() {
    saveService_.Set(ExperienceSaveKey, data_.value_or(ExperienceSaveData{}));
}

void ExperienceService::OnCombo(const ComboSignal& signal) {
    if (gameStateHandler_.CurrentGameMode() != GameMode::Classic) return;
    if (!data_) data_ = ExperienceSaveData{};
    data_->Progress += signal.EarnedScore;
    if (ProgressUpdated) ProgressUpdated(*data_);
}

}  // namespace vorel
