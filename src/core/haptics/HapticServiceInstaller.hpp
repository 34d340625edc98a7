#pragma once
// HapticServiceInstaller: binds HapticService under itself and its interfaces,
// then declares HapticStatusChangedSignal.

#include "engine/di/Installer.hpp"

namespace vorel {

class HapticServiceInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
