#pragma once
// EventBusInstaller: the scope's one IEventBus.

#include "engine/di/Installer.hpp"

namespace vorel {

class EventBusInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
