/*
 * Polls reachability while the popup is up and starts its disappearance at the first positive
 * answer. PreAppear starts the polling task with a token from a fresh source; the close button, a
 * positive check and destruction all lead to StopChecks, which cancels that source. The task holds
 * a Ref and looks the popup up again after each wait.
 */
#include "ui/standardpopups/NoInternetPopup.hpp"

#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/IApplicationPlatform.hpp"
#include "engine/di/Container.hpp"
#include "engine/task/Waits.hpp"
#include "ui/buttons/BaseButton.hpp"

namespace vorel {

void NoInternetPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    platform_ = container.TryResolve<IApplicationPlatform>();
}

void NoInternetPopup::PreAppear() {
    BasePopup::PreAppear();
    if (BaseButton* button = closeButton.Get()) {
        engine::Ref<NoInternetPopup> self(*this);
        closeListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (NoInternetPopup* popup = self.Get()) popup->OnCloseButtonPressed();
        });
    }
    // An appearance that follows another cancels the earlier source first, so two polling tasks
    // never run on live tokens together.
    StopChecks();
    internetCheckRoutine_.emplace();
    InternetCheck(engine::Ref<NoInternetPopup>(*this), internetCheckRoutine_->Token()).Forget();
}

bool NoInternetPopup::HasInternet() {
    ++checks_;
    if (const std::shared_ptr<IApplicationPlatform> platform = platform_.lock())
        return platform->HasInternetReachability();
    return ApplicationService::HasInternetReachability();
}

engine::Task<> NoInternetPopup::InternetCheck(engine::Ref<NoInternetPopup> self, engine::CancellationToken ct) {
    while (true) {
        co_await engine::Delay(kCheckIntervalSeconds, engine::Clock::Scaled, ct);
        NoInternetPopup* popup = self.Get();
        if (!popup) co_return;
        if (popup->HasInternet()) {
            popup->OnCloseButtonPressed();
            // OnCloseButtonPressed has just cancelled this task's own token, so the loop ends here
            // instead of waiting on it again.
            co_return;
        }
    }
}

void NoInternetPopup::OnCloseButtonPressed() {
    Disappear().Forget();
    StopChecks();
}

void NoInternetPopup::StopChecks() {
    if (internetCheckRoutine_) internetCheckRoutine_->Cancel();
    internetCheckRoutine_.reset();
}

void NoInternetPopup::OnDestroy() {
    StopChecks();
    BasePopup::OnDestroy();
}

}  // namespace vorel
