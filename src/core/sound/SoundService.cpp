/*
 * Keeps a list of the enabled sound components and plays effects by name through the first idle
 * one. Components add and remove themselves, so the list holds plain pointers it does not own, and
 * an entry must leave before its component is destroyed. The sound switch lives in the user
 * preferences and is read on each query rather than cached here. The installer at the end binds
 * the service and the signal it fires.
 */
#include "core/sound/SoundService.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "core/save/IUserPrefs.hpp"
#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundServiceInstaller.hpp"
#include "core/sound/SoundStatusChangedSignal.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"

namespace vorel {

namespace {

// Changing this key would leave a player's stored choice behind, and the switch would read as its
// default, on.
std::string EnabledKey() {
    return std::string(SoundService::SaveKeyPrefix) + ".IsSoundEnabled";
}

}  // namespace

SoundService::SoundService(IUserPrefs& saveService, engine::di::SignalBus& signalBus, engine::AudioDevice& device,
                           SoundSettings settings)
    : settings_(settings), saveService_(saveService), signalBus_(signalBus), device_(device) {}

bool SoundService::IsSoundEnabled() const {
    return saveService_.Get(EnabledKey(), true);
}

// The flag is stored before the signal goes out, so a subscriber that asks IsSoundEnabled gets the
// new value, and by the time StopAll runs new plays are already blocked. Switching sound on
// restarts nothing here.
void SoundService::SetIsSoundEnabled(bool enabled) {
    saveService_.Set(EnabledKey(), enabled);
    signalBus_.TryFire(SoundStatusChangedSignal{enabled});
    if (!enabled) StopAll();
}

void SoundService::Add(SoundComponent& component) {
    if (std::find(soundList_.begin(), soundList_.end(), &component) != soundList_.end()) return;
    const std::string_view name = component.TrimmedName();
    // At debug: the pool handler registers many copies of one name on purpose.
    if (Has(name)) engine::Log::Debug("Multiple sound items added: " + std::string(name));
    soundList_.push_back(&component);
}

void SoundService::Remove(SoundComponent& component) {
    // Erasing an unlisted component changes nothing, and the others keep their order, on which Get
    // depends.
    std::erase(soundList_, &component);
}

bool SoundService::Has(std::string_view name) const {
    // Only the asked name needs trimming, since components hold theirs already trimmed.
    const std::string_view trimmed = SoundComponent::Trim(name);
    return std::any_of(soundList_.begin(), soundList_.end(),
                       [&](const SoundComponent* c) { return c->TrimmedName() == trimmed; });
}

// With three components of one name and the first two sounding, the third is returned. With all
// three sounding the result is null, and Play then drops the request instead of layering it on a
// busy voice.
SoundComponent* SoundService::Get(std::string_view name) const {
    const std::string_view trimmed = SoundComponent::Trim(name);
    for (SoundComponent* component : soundList_) {
        if (component->TrimmedName() == trimmed && !component->IsPlaying()) return component;
    }
    return nullptr;
}

void SoundService::Play(std::string_view name) {
    if (SoundComponent* component = Get(name)) component->Play();
}

// Over a copy: a component may leave the registry while it is reached.
void SoundService::PauseAll() {
    for (SoundComponent* component : std::vector<SoundComponent*>(soundList_)) component->Pause();
}

void SoundService::UnPauseAll() {
    for (SoundComponent* component : std::vector<SoundComponent*>(soundList_)) component->UnPause();
}

void SoundService::StopAll() {
    for (SoundComponent* component : std::vector<SoundComponent*>(soundList_)) component->Stop();
}

void SoundService::TransitionToSnapshot(const MixerSnapshot& snapshot, float duration) {
    // Real time: a snapshot is often asked for while the pause popup holds the time scale at 0.
    device_.Music().FadeTo(snapshot.MusicVolume, duration, engine::FadeClock::Unscaled);
    device_.Effects().FadeTo(snapshot.EffectsVolume, duration, engine::FadeClock::Unscaled);
}

void SoundServiceInstaller::InstallBindings(engine::di::Container& container) {
    // The scope's sound settings (its VorelSettings), else the defaults.
    container.Bind<SoundService, ISoundService>()
        .FromMethod([](engine::di::Container& c) {
            // Only the settings are optional. The service keeps plain references to the other
            // three objects, so they must outlive it.
            auto settings = c.TryResolve<SoundSettings>();
            return std::make_shared<SoundService>(*c.Resolve<IUserPrefs>(), *c.Resolve<engine::di::SignalBus>(),
                                                  *c.Resolve<engine::AudioDevice>(),
                                                  settings ? *settings : SoundSettings{});
        })
        .AsSingle();
    container.DeclareSignal<SoundStatusChangedSignal>().OptionalSubscriber();
}

}  // namespace vorel
