#pragma once
// VorelPopupHandler: shows the framework's popups by their exact class from a list of templates,
// keeps the ones on screen in the order they were shown and closes them by class or all at once.
// One per framework scope; it hears VorelPopupOnCloseSignal while it has popups on screen.
//
// A delay above 0 waits that many seconds of scaled game time before the popup appears; 0 or
// less shows it inside the call. A popup closed before its delay ran out is simply gone, and the
// handler's end ends every wait still running.

#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/di/Subscription.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "framework/popups/VorelPopup.hpp"
#include "framework/popups/VorelPopupTemplate.hpp"

namespace engine {
class Transform;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class VorelPopupHandler final {
public:
    struct Settings {
        // Every popup is placed under it (the framework popup canvas).
        engine::Ref<engine::Transform> transform;
        // May hold empty entries.
        std::vector<VorelPopupTemplate> popupTemplates;
    };

    static constexpr const char* kTemplateNotFound =
        "Popup can not be found on PopupManager List. Please add prefab to list on PopupManager";

    VorelPopupHandler(engine::di::SignalBus& signalBus, Settings& settings, VorelPopup::Factory& popupFactory);
    ~VorelPopupHandler();
    VorelPopupHandler(const VorelPopupHandler&) = delete;
    VorelPopupHandler& operator=(const VorelPopupHandler&) = delete;

    // The first template whose popup is exactly a T (not a subclass); an error line when none is.
    template <class T>
    void Show(float delay) {
        ShowExact(typeid(T), delay);
    }
    void Show(const VorelPopupTemplate& popupTemplate, float delay);
    // Closes the first popup on screen that is exactly a T; false when there is none.
    template <class T>
    bool Hide() {
        return HideExact(typeid(T));
    }
    // Closes every popup on screen, the last shown first.
    void CloseAllPopups();

    // The popups on screen (or waiting for their delay), in the order they were shown.
    const std::vector<engine::Ref<VorelPopup>>& ActivePopups() const { return activePopups_; }

private:
    void ShowExact(std::type_index type, float delay);
    bool HideExact(std::type_index type);
    void OnPopupClosed(VorelPopup* popup);
    void Appear(VorelPopup& popup);
    static engine::Task<> AppearAfterAsync(VorelPopupHandler* self, engine::Ref<VorelPopup> popup, float delay,
                                           engine::CancellationToken ct);

    engine::di::SignalBus& signalBus_;
    Settings& settings_;
    VorelPopup::Factory& popupFactory_;
    std::vector<engine::Ref<VorelPopup>> activePopups_;
    engine::di::Subscription onClose_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
