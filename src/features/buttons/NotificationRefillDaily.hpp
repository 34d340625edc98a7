#pragma once
// NotificationRefillDaily: the badge that lights up when the daily challenge's
// life comes back. It hides each time it becomes active and listens only while
// active, so it shows the refills that happen while it is on screen and no
// others.

#include "core/injection/Injectable.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::di {
class SignalBus;
}
namespace engine::ui {
class CanvasGroup;
}

namespace vorel {

class NotificationRefillDaily final : public engine::Component, public Injectable<NotificationRefillDaily> {
public:
    void Construct(engine::di::SignalBus& signalBus);

    // Shows the badge.
    void Appear();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ui::CanvasGroup* CanvasGroup();

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::Ref<engine::ui::CanvasGroup> cashedCanvasGroup_;
    engine::di::Subscription onAddLife_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::NotificationRefillDaily)
