#pragma once
// VorelPopupInstaller: the close signal of the framework's popups (unless the scope already has
// it) and the factory that makes them. Needs engine::SceneManager bound in the scope or a parent.

#include "engine/di/Installer.hpp"

namespace vorel {

class VorelPopupInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
