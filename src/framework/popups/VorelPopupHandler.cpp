/*
 * Shows popups from the templates in the settings and tracks the open ones in activePopups_. Show
 * creates, parents and lists a popup, then lets it appear now or after a delay. Closing runs the
 * other way: the popup's Close fires a signal, and OnPopupClosed takes the entry off the list. One
 * subscription serves the whole list and lasts until the list is empty.
 */
#include "framework/popups/VorelPopupHandler.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "framework/popups/VorelPopupOnCloseSignal.hpp"

namespace vorel {

VorelPopupHandler::VorelPopupHandler(engine::di::SignalBus& signalBus, Settings& settings,
                                     VorelPopup::Factory& popupFactory)
    : signalBus_(signalBus), settings_(settings), popupFactory_(popupFactory) {}

VorelPopupHandler::~VorelPopupHandler() {
    // Delayed appearances are detached and hold a raw pointer to this handler, so their waits are
    // cancelled here.
    lifetime_.Cancel();
}

void VorelPopupHandler::ShowExact(std::type_index type, float delay) {
    for (const VorelPopupTemplate& entry : settings_.popupTemplates) {
        // The first matching entry wins; a later one of the same type is not reached.
        if (!entry.IsEmpty() && entry.type == type) {
            Show(entry, delay);
            return;
        }
    }
    engine::Log::Error(kTemplateNotFound);
}

void VorelPopupHandler::Show(const VorelPopupTemplate& popupTemplate, float delay) {
    VorelPopup* popup = popupFactory_.Create(popupTemplate);
    if (!popup) return;
    popup->GetTransform().SetParent(settings_.transform.Get(), false);
    // Listed before any delay, so HideExact and CloseAllPopups also reach a popup that is still
    // waiting to appear.
    activePopups_.emplace_back(popup);
    if (!onClose_.IsActive()) {
        onClose_ = signalBus_.Subscribe<VorelPopupOnCloseSignal>(
            [this](const VorelPopupOnCloseSignal& signal) { OnPopupClosed(signal.VorelPopup); });
    }
    if (delay > 0) {
        // The popup travels as a Ref, which lets the routine notice after the delay that it has
        // gone.
        AppearAfterAsync(this, popup, delay, lifetime_.Token()).Forget();
    } else {
        Appear(*popup);
    }
}

engine::Task<> VorelPopupHandler::AppearAfterAsync(VorelPopupHandler* self, engine::Ref<VorelPopup> popup, float delay,
                                                   engine::CancellationToken ct) {
    co_await engine::Delay(delay, engine::Clock::Scaled, ct, engine::FramePoint::Update);
    // Closed while it waited: there is nothing left to show.
    if (VorelPopup* shown = popup.Get(); shown && !shown->IsClosed()) self->Appear(*shown);
}

void VorelPopupHandler::Appear(VorelPopup& popup) {
    engine::GameObject& object = popup.GetGameObject();
    object.SetActive(true);
    object.GetTransform().SetParent(settings_.transform.Get(), false);
    object.GetTransform().SetLocalPosition({0, 0, 0});
    popup.Show(VorelPopup::kShowDuration);
}

bool VorelPopupHandler::HideExact(std::type_index type) {
    for (const engine::Ref<VorelPopup>& entry : activePopups_) {
        VorelPopup* popup = entry.Get();
        // Compares the exact runtime type, so a popup of a derived class does not match its base.
        if (popup && std::type_index(typeid(*popup)) == type) {
            popup->Close();
            // Close has changed the list being walked, so the loop must not go on. One call closes
            // one popup, the earliest listed of that type.
            return true;
        }
    }
    return false;
}

void VorelPopupHandler::CloseAllPopups() {
    // Each close takes its popup off the list, so walking from the end keeps the rest in place.
    for (std::size_t i = activePopups_.size(); i-- > 0;) {
        // One close can lead to others. With three popups, if closing index 2 also closes index 1,
        // one entry is left: index 1 is skipped and index 0 is still handled.
        if (i >= activePopups_.size()) continue;
        if (VorelPopup* popup = activePopups_[i].Get()) {
            popup->Close();
        } else {
            // Gone without closing (its scene went): nothing to close.
            activePopups_.erase(activePopups_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void VorelPopupHandler::OnPopupClosed(VorelPopup* popup) {
    std::erase_if(activePopups_, [popup](const engine::Ref<VorelPopup>& entry) { return entry.Get() == popup; });
    // The next Show sees the inactive handle and subscribes again.
    if (activePopups_.empty()) onClose_.End();
}

}  // namespace vorel
