#pragma once
// VorelSettings: the settings asset of the main scene's services, one settings object each,
// authored here as the game ships it. Vorel::Settings() is the asset itself, loaded once and
// kept; VorelSettingsInstaller binds a copy of it and its settings objects into a container.

#include <memory>

#include "core/appservices/CameraService.hpp"
#include "core/appservices/SceneService.hpp"
#include "core/luckyspin/LuckySpinService.hpp"
#include "core/music/MusicService.hpp"
#include "core/settings/TutorialServiceSettings.hpp"
#include "core/sound/SoundSettings.hpp"

namespace vorel {

class VorelSettings {
public:
    // The resource's name.
    static constexpr const char* kResourceName = "VorelSettings";

    // The asset as the game ships it.
    static VorelSettings Resource();

    const SceneService::Settings& SceneServiceSettings() const { return sceneServiceSettings; }
    const SoundSettings& SoundServiceSettings() const { return soundServiceSettings; }
    const MusicService::Settings& MusicServiceSettings() const { return musicServiceSettings; }
    const CameraService::Settings& CameraServiceSettings() const { return cameraServiceSettings; }
    const LuckySpinService::Settings& LuckySpinServiceSettings() const { return luckySpinServiceSettings; }
    // Its templates are the tutorial module's, which stands above this one: the composition root
    // names them into the scope's copy (the shipped asset leaves the list empty).
    const TutorialServiceSettings& TutorialSettings() const { return tutorialServiceSettings; }

    SceneService::Settings sceneServiceSettings;
    SoundSettings soundServiceSettings;
    MusicService::Settings musicServiceSettings;
    CameraService::Settings cameraServiceSettings;
    LuckySpinService::Settings luckySpinServiceSettings;
    TutorialServiceSettings tutorialServiceSettings;
};

// The loaded asset, shared by whoever asks.
class Vorel {
public:
    // The cached asset while it lives, else the resource loaded (not a copy) and cached.
    static std::shared_ptr<const VorelSettings> Settings();

private:
    static std::shared_ptr<const VorelSettings> settings_;
};

}  // namespace vorel
