/*
 * Keeps the badge transparent from each enabling until a daily-life signal arrives, then makes it
 * opaque. The subscription lives from OnEnable to OnDisable, and visibility is changed through the
 * canvas group's alpha, so the object stays active and able to listen.
 */
#include "features/buttons/NotificationRefillDaily.hpp"

#include "engine/di/SignalBus.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "gameplay/contracts/AddDailyLifeSignal.hpp"

VOREL_INJECTABLE_DEFINE(vorel::NotificationRefillDaily)

namespace vorel {

void NotificationRefillDaily::Construct(engine::di::SignalBus& signalBus) {
    signalBus_ = &signalBus;
}

engine::ui::CanvasGroup* NotificationRefillDaily::CanvasGroup() {
    // The lookup is repeated as long as the reference reads empty.
    if (!cashedCanvasGroup_) cashedCanvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    return cashedCanvasGroup_.Get();
}

void NotificationRefillDaily::OnEnable() {
    if (auto* group = CanvasGroup()) group->SetAlpha(0.0f);
    if (signalBus_ && signalBus_->IsDeclared<AddDailyLifeSignal>()) {
        onAddLife_ = signalBus_->Subscribe<AddDailyLifeSignal>([this] { Appear(); });
    }
}

void NotificationRefillDaily::OnDisable() {
    onAddLife_.End();
}

void NotificationRefillDaily::Appear() {
    if (auto* group = CanvasGroup()) group->SetAlpha(1.0f);
}

}  // namespace vorel
