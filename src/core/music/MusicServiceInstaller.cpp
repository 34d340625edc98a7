/*
 * Tells the container how to build a scope's music service from the resolved switch, the audio
 * device and, when bound, the scope's own settings.
 */
#include "core/music/MusicServiceInstaller.hpp"

#include <memory>

#include "core/music/MusicService.hpp"
#include "core/music/MusicSwitch.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

void MusicServiceInstaller::InstallBindings(engine::di::Container& container) {
    // A second switch would have its own listeners, so setting it would not pause or resume the
    // tracks of services listening to the first.
    if (!container.HasBinding<MusicSwitch>()) container.Bind<MusicSwitch>().FromNew<IUserPrefs>().AsSingle();
    // The scope's music settings (its VorelSettings), else the defaults.
    container.Bind<MusicService>()
        .FromMethod([](engine::di::Container& c) {
            auto settings = c.TryResolve<MusicService::Settings>();
            return std::make_shared<MusicService>(c.Resolve<MusicSwitch>(), *c.Resolve<engine::AudioDevice>(),
                                                  settings ? *settings : MusicService::Settings{});
        })
        .AsSingle();
}

}  // namespace vorel
