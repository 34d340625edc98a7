/*
 * Gives a container its own copy of the settings asset and binds the settings objects inside that
 * copy under their own types. Whatever the container already serves is left as it is, so earlier
 * bindings win. With neither an asset nor an earlier VorelSettings binding, it logs an error and
 * binds nothing.
 */
#include "core/settings/VorelSettingsInstaller.hpp"

#include "core/settings/VorelSettings.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

namespace {

// The object inside the scope's copy of the asset, which it keeps alive.
template <class T>
void BindUnlessServed(engine::di::Container& container, const std::shared_ptr<VorelSettings>& settings,
                      T VorelSettings::*field) {
    // The pointer shares ownership of the whole settings object but points at one field, so a
    // change made through that same object shows here too.
    if (!container.HasBinding<T>()) container.Bind<T>().FromInstance(std::shared_ptr<T>(settings, &(*settings.*field)));
}

}  // namespace

VorelSettingsInstaller::VorelSettingsInstaller() : VorelSettingsInstaller(Vorel::Settings()) {}

VorelSettingsInstaller::VorelSettingsInstaller(std::shared_ptr<const VorelSettings> resource)
    : resource_(std::move(resource)) {}

void VorelSettingsInstaller::InstallBindings(engine::di::Container& container) {
    if (!container.HasBinding<VorelSettings>() && resource_) {
        container.Bind<VorelSettings>().FromInstance(std::make_shared<VorelSettings>(*resource_));
    }
    // Resolved rather than kept from the step above, so a VorelSettings bound earlier supplies the
    // parts as well.
    const std::shared_ptr<VorelSettings> settings = container.TryResolve<VorelSettings>();
    if (!settings) {
        engine::Log::Error(kMissingAsset);
        return;
    }
    // In the asset's order; the services not written yet bring theirs with them.
    BindUnlessServed(container, settings, &VorelSettings::sceneServiceSettings);
    BindUnlessServed(container, settings, &VorelSettings::soundServiceSettings);
    BindUnlessServed(container, settings, &VorelSettings::musicServiceSettings);
    BindUnlessServed(container, settings, &VorelSettings::cameraServiceSettings);
    BindUnlessServed(container, settings, &VorelSettings::luckySpinServiceSettings);
    BindUnlessServed(container, settings, &VorelSettings::tutorialServiceSettings);
}

}  // namespace vorel
