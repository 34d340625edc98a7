#include "features/experience/ExperienceService.hpp"

#include <string>

#include "core/helpers/Saturating.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/json/Json.hpp"
#include "gameplay/combo/ComboSignal.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"

namespace vorel {

namespace {

// Each field of the stored record on its own, so one bad value costs that value only. A count
// is a whole number from 0 to the int maximum; a negative one, one past the limit, a fraction
// or a text is the default. A missing field (a record older than it) is the default silently.
ExperienceSaveData ReadRecord(const engine::json::Value& stored) {
    ExperienceSaveData record;
    engine::json::VisitFields<ExperienceSaveData>([&](const char* name, auto member, const auto&...) {
        const auto it = stored.find(name);
        if (it == stored.end()) return;
        int value = 0;
        if (engine::json::Read(*it, value) && value >= 0) {
            record.*member = value;
            return;
        }
        engine::Log::Warning("ExperienceService: stored " + std::string(name) + " " + it->dump() +
                             " is not a count; read as " + std::to_string(record.*member));
    });
    return record;
}

}  // namespace

ExperienceService::ExperienceService(engine::di::SignalBus& signalBus, IUserPrefs& saveService,
                                     GameStateHandler& gameStateHandler)
    : signalBus_(signalBus), saveService_(saveService), gameStateHandler_(gameStateHandler) {}

void ExperienceService::Initialize() {
    Load();
    onCombo_ = signalBus_.Subscribe<ComboSignal>([this](const ComboSignal& s) { OnCombo(s); });
}

void ExperienceService::Dispose() {
    onCombo_.End();
}

void ExperienceService::Load() {
    ExperienceSaveData record;
    const std::string text = saveService_.GetText(ExperienceSaveKey);
    if (!text.empty()) {
        const engine::json::Value stored = engine::json::Parse(text);
        if (stored.is_object()) {
            record = ReadRecord(stored);
        } else if (!stored.is_null()) {
            engine::Log::Warning(
                "ExperienceService: the stored experience record does not read; starting from level 0");
        }
    }
    data_ = record;
    if (ProgressUpdated) ProgressUpdated(*data_);
}

void ExperienceService::Save() {
    if (!data_) return;
    saveService_.Set(ExperienceSaveKey, *data_);
}

void ExperienceService::OnCombo(const ComboSignal& signal) {
    if (gameStateHandler_.CurrentGameMode() != GameMode::Classic) return;
    // Points are added to the stored record, never to a new one that a save would put over it.
    if (!data_) Load();
    // Points pile up over the player's whole life; past the int limit they stay there.
    data_->Progress = SaturatingAdd(data_->Progress, signal.EarnedScore);
    if (ProgressUpdated) ProgressUpdated(*data_);
}

}  // namespace vorel
