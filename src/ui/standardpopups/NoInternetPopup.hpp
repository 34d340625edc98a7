#pragma once
// NoInternetPopup: says the game needs a connection, and closes itself at the first check that
// finds one: every 0.5 s of game time from when it starts to appear. Its close button closes it
// too; either way the checks end.

#include <memory>
#include <optional>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "ui/panels/BasePopup.hpp"

namespace vorel {

class BaseButton;
class IApplicationPlatform;

class NoInternetPopup final : public BasePopup {
public:
    static constexpr double kCheckIntervalSeconds = 0.5;

    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<BaseButton> closeButton;

    // The platform that tells reachability (the application service's).
    void InjectFrom(engine::di::Container& container) override;
    void SetPlatform(std::shared_ptr<IApplicationPlatform> platform) { platform_ = std::move(platform); }

    // Starts disappearing, then stops the checks.
    void OnCloseButtonPressed();
    bool IsChecking() const { return internetCheckRoutine_.has_value(); }
    // How many times reachability was asked.
    int Checks() const { return checks_; }

protected:
    void PreAppear() override;
    void OnDestroy() override;

private:
    static engine::Task<> InternetCheck(engine::Ref<NoInternetPopup> self, engine::CancellationToken ct);
    bool HasInternet();
    void StopChecks();

    std::weak_ptr<IApplicationPlatform> platform_;
    std::optional<engine::CancellationTokenSource> internetCheckRoutine_;
    engine::HookHandle closeListener_;
    int checks_ = 0;
};

}  // namespace vorel
