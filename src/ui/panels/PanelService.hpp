#pragma once
// PanelService: shows, hides and finds panels by class. Until the panel
// framework and its templates exist, this is its stand-in: every request is
// logged and recorded, nothing appears, and finders answer none. Panel
// classes may be only declared where they are named here.

#include <string>
#include <string_view>
#include <vector>

namespace vorel {

namespace detail {
// The class name of T from the compiler's signature, so T may be an incomplete type.
template <class T>
std::string_view PanelClassName() {
    std::string_view signature = __PRETTY_FUNCTION__;  // "... [with T = vorel::WinPopup; ...]"
    const auto start = signature.find("T = ");
    if (start == std::string_view::npos) return signature;
    signature.remove_prefix(start + 4);
    const auto end = signature.find_first_of(";]");
    signature = signature.substr(0, end);
    const auto colon = signature.rfind("::");
    return colon == std::string_view::npos ? signature : signature.substr(colon + 2);
}
}  // namespace detail

class PanelService final {
public:
    // Starts showing the panel of class T; the stand-in yields none.
    template <class T>
    T* Show() {
        Record("Show", detail::PanelClassName<T>());
        return nullptr;
    }
    template <class T>
    void Hide(float delay = 0.0f, float duration = 0.0f) {
        (void)delay;
        (void)duration;
        Record("Hide", detail::PanelClassName<T>());
    }
    template <class T>
    T* Get() const {
        return nullptr;
    }
    template <class T>
    bool IsVisible() const {
        return false;
    }
    // False in every case.
    bool IsAnyVisible() const { return false; }
    void HideAll(bool forceHide);
    void HideAllMenu(bool forceHide);
    // Does nothing.
    void SetVisibility(bool enable) { (void)enable; }

    // Every request, in order, as "Show WinPopup", "Hide SettingsPopup", "HideAllMenu".
    const std::vector<std::string>& Requests() const { return requests_; }
    // Whether the panel of class T was asked to show since the service was made.
    template <class T>
    bool WasShown() const {
        return WasRequested("Show", detail::PanelClassName<T>());
    }

private:
    void Record(std::string_view what, std::string_view panel);
    bool WasRequested(std::string_view what, std::string_view panel) const;

    std::vector<std::string> requests_;
};

}  // namespace vorel
