#pragma once
// MusicServiceInstaller: binds the scope's MusicService, and the shared MusicSwitch in
// the first (outermost) scope that installs it; a child scope reuses its parent's switch.
// Needs IUserPrefs and engine::AudioDevice bound in the scope or a parent.

#include "engine/di/Installer.hpp"

namespace vorel {

class MusicServiceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
