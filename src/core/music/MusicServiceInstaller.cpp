#include "core/music/MusicServiceInstaller.hpp"

#include "core/music/MusicService.hpp"
#include "core/music/MusicSwitch.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

void MusicServiceInstaller::InstallBindings(engine::di::Container& container) {
    if (!container.HasBinding<MusicSwitch>()) container.Bind<MusicSwitch>().FromNew<IUserPrefs>().AsSingle();
    container.Bind<MusicService>().FromNew<MusicSwitch, engine::AudioDevice>().AsSingle();
}

}  // namespace vorel
