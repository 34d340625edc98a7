#include "core/sound/SoundService.hpp"

#include "core/save/IUserPrefs.hpp"
#include "core/sound/SoundServiceInstaller.hpp"
#include "core/sound/SoundStatusChangedSignal.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"

namespace vorel {

namespace {
std::string EnabledKey() {
    return std::string(SoundService::SaveKeyPrefix) + ".IsSoundEnabled";
}
}  // namespace

SoundService::SoundService(IUserPrefs& saveService, engine::di::SignalBus& signalBus)
    : saveService_(saveService), signalBus_(signalBus) {}

bool SoundService::IsSoundEnabled() const {
    return saveService_.Get(EnabledKey(), true);
}

void SoundService::SetIsSoundEnabled(bool enabled) {
    saveService_.Set(EnabledKey(), enabled);
    signalBus_.TryFire(SoundStatusChangedSignal{enabled});
    if (!enabled) StopAll();
}

bool SoundService::Has(std::string_view) const {
    return false;
}

void SoundService::Play(std::string_view name) {
    if (!IsSoundEnabled()) return;
    played_.emplace_back(name);
    engine::Log::Debug("Sound: " + std::string(name));
}

void SoundService::TransitionToSnapshot(std::string_view snapshot, float duration) {
    engine::Log::Debug("Sound: snapshot " + std::string(snapshot) + " over " + std::to_string(duration) + " s");
}

void SoundServiceInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<SoundService, ISoundService>().FromNew<IUserPrefs, engine::di::SignalBus>().AsSingle();
    container.DeclareSignal<SoundStatusChangedSignal>().OptionalSubscriber();
}

}  // namespace vorel
