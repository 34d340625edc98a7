#pragma once
// SoundServiceInstaller: binds SoundService under itself and its interfaces,
// then declares SoundStatusChangedSignal.

#include "engine/di/Installer.hpp"

namespace vorel {

class SoundServiceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
