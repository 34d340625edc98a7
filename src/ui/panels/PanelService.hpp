#pragma once
// PanelService: the one place through which the game creates, shows, finds and
// hides its panels, by class. Panels are made from the template registered for
// their class, placed under their canvas and kept in a registry by PanelType
// until they start to disappear; every disappearance destroys its panel, so a
// later Show makes a new one. The latest requests are also recorded (Requests()).
//
// Callers may name a panel class that is only declared: without a registered
// template (RegisterPanel, which needs the complete class) Show logs an error and
// yields none, so a menu that is not there is never missed in silence. A module below the panel's own shows it by its
// class name instead (Show("WinPopup")), so it names no type of a higher module; the composition root registers the
// class. Panel class names are unique without their namespace.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/di/Lifecycle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/scene/Ref.hpp"
#include "ui/panels/PanelData.hpp"
#include "ui/panels/PanelType.hpp"

namespace engine {
class SceneManager;
namespace di {
class SignalBus;
}
}  // namespace engine

namespace vorel {

class BasePanel;
struct ChangeUIStateSignal;

namespace detail {
// The name of T from the compiler's signature, so T may be an incomplete type:
// "vorel::WinPopup" in full, "WinPopup" without its namespace.
template <class T>
std::string_view PanelFullClassName() {
    std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = vorel::WinPopup; ...]"
    const auto start = signature.find("T = ");
    if (start == std::string_view::npos) return signature;
    signature.remove_prefix(start + 4);
    return signature.substr(0, signature.find_first_of(";]"));
}
template <class T>
std::string_view PanelClassName() {
    const std::string_view full = PanelFullClassName<T>();
    const auto colon = full.rfind("::");
    return colon == std::string_view::npos ? full : full.substr(colon + 2);
}
// One address per class, taken without needing the class complete.
template <class T>
inline char panelClassKey = 0;
}  // namespace detail

class PanelService final : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    // Not attached to a scene world: records requests and shows nothing.
    PanelService();
    PanelService(engine::di::SignalBus& signalBus, engine::SceneManager& scenes);
    ~PanelService() override;
    PanelService(const PanelService&) = delete;
    PanelService& operator=(const PanelService&) = delete;

    // Panels of class T are made from the template of that name (SceneManager::RegisterTemplate).
    // A later registration of the same class replaces the name; one of another class with the same
    // name (without namespace) takes the name over.
    template <class T>
    void RegisterPanel(std::string templateName) {
        static_assert(std::is_base_of_v<BasePanel, T>, "RegisterPanel needs a BasePanel class");
        RegisterErased(&detail::panelClassKey<T>, std::string(detail::PanelClassName<T>()),
                       std::string(detail::PanelFullClassName<T>()), std::move(templateName),
                       [](BasePanel* panel) -> void* { return dynamic_cast<T*>(panel); });
    }
    bool HasPanelTemplate(std::string_view className) const;

    // Finds the registered T or creates one, applies its shown behaviour and starts its
    // appearance (not awaited). A T already appearing or visible is returned as it is; then
    // data is ignored. Null when T has no template.
    template <class T>
    T* Show() {
        return static_cast<T*>(ShowErased(&detail::panelClassKey<T>, detail::PanelClassName<T>(), nullptr));
    }
    template <class T>
    T* Show(const PanelData& data) {
        return static_cast<T*>(ShowErased(&detail::panelClassKey<T>, detail::PanelClassName<T>(), &data));
    }
    // Show<T> of the registered class of that name ("WinPopup" or "vorel::WinPopup"); the same log
    // line and null when no class of that name is registered.
    BasePanel* Show(std::string_view className);
    BasePanel* Show(std::string_view className, const PanelData& data);
    // Creates, places and registers a new T without showing it; null when T has no template.
    template <class T>
    T* Create() {
        return static_cast<T*>(CreateErased(&detail::panelClassKey<T>, detail::PanelClassName<T>(), nullptr));
    }
    template <class T>
    T* Create(const PanelData& data) {
        return static_cast<T*>(CreateErased(&detail::panelClassKey<T>, detail::PanelClassName<T>(), &data));
    }
    // Starts the disappearance of the registered T; an error line when there is none.
    template <class T>
    void Hide(std::optional<float> delay = std::nullopt, std::optional<float> duration = std::nullopt) {
        HideErased(&detail::panelClassKey<T>, detail::PanelClassName<T>(), detail::PanelFullClassName<T>(), delay,
                   duration);
    }
    // The last registered panel that is a T (T itself must be registered), or null.
    template <class T>
    T* Get() const {
        return static_cast<T*>(GetErased(&detail::panelClassKey<T>));
    }
    // A registered T exists and is IsVisible (not while it is still appearing).
    template <class T>
    bool IsVisible() const {
        return IsVisibleErased(&detail::panelClassKey<T>);
    }
    // IsVisible<T> of the registered class of that name; false when none has that name.
    bool IsVisible(std::string_view className) const;
    // False in every case; the daily challenge's timer relies on it.
    bool IsAnyVisible() const { return false; }
    // Disappearance of the visible registered panels of every type (of all of them when forced).
    void HideAll(bool forceHide);
    // The same for the menus only.
    void HideAllMenu(bool forceHide);
    // Does nothing.
    void SetVisibility(bool enable) { (void)enable; }

    // Registers a panel under its PanelType; false (and nothing) when it has none.
    bool AddList(BasePanel& panel);
    // Unregisters it; false when it has no type or its type has no list.
    bool RemoveList(BasePanel& panel);
    // Only: the visible panels of the data's type (Menu when none) disappear.
    void HandleShownBehavior(const PanelData& data);
    void OnChangeUIState(const ChangeUIStateSignal& signal);

    // Subscribes to ChangeUIStateSignal; Dispose ends it (no error when not subscribed).
    void Initialize() override;
    void Dispose() override;

    // The registered panels of a type, in registration order (empty for a type never seen).
    std::vector<BasePanel*> Actives(PanelType type) const;

    // The service lives as long as the app: past this many requests the older half is dropped.
    static constexpr std::size_t kRequestLogLimit = 1024;
    // The latest requests (at most kRequestLogLimit), in order, as "Show WinPopup",
    // "Hide SettingsPopup", "HideAllMenu".
    const std::vector<std::string>& Requests() const { return requests_; }
    // Whether the panel of class T was asked to show among the latest requests.
    template <class T>
    bool WasShown() const {
        return WasRequested("Show", detail::PanelClassName<T>());
    }

private:
    using ClassKey = const void*;
    using Cast = void* (*)(BasePanel*);
    struct PanelClass {
        std::string name;
        std::string fullName;
        std::string templateName;
        Cast cast = nullptr;
    };

    void RegisterErased(ClassKey key, std::string name, std::string fullName, std::string templateName, Cast cast);
    // data may be null: the class defaults alone.
    void* ShowErased(ClassKey key, std::string_view name, const PanelData* data);
    BasePanel* ShowNamed(std::string_view className, const PanelData* data);
    // The key of the registered class of that name ("WinPopup" or "vorel::WinPopup"), or null.
    ClassKey KeyOf(std::string_view className) const;
    void* CreateErased(ClassKey key, std::string_view name, const PanelData* data);
    void HideErased(ClassKey key, std::string_view name, std::string_view fullName, std::optional<float> delay,
                    std::optional<float> duration);
    void* GetErased(ClassKey key) const;
    // The registered panel behind GetErased's answer.
    BasePanel* FindPanel(ClassKey key) const;
    bool IsVisibleErased(ClassKey key) const;
    void HideList(PanelType type, bool forceHide);

    void Record(std::string_view what, std::string_view panel);
    bool WasRequested(std::string_view what, std::string_view panel) const;

    engine::di::SignalBus* signalBus_ = nullptr;
    engine::SceneManager* scenes_ = nullptr;
    std::map<ClassKey, PanelClass> classes_;
    // The registered panels of one type, in registration order.
    struct Handler {
        PanelType type = PanelType::None;
        std::vector<engine::Ref<BasePanel>> actives;
    };
    // In the order their type's first panel was registered; never removed.
    std::vector<Handler> handlers_;
    engine::di::Subscription subscription_;
    std::vector<std::string> requests_;
};

}  // namespace vorel
