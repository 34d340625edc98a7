#pragma once
// DailyRewardInstaller: binds DailyRewardService under its own type only.

#include "engine/di/Installer.hpp"

namespace vorel {

class DailyRewardInstaller final : public engine::di::Installer {
public:
    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
