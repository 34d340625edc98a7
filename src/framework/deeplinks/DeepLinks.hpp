#pragma once
// DeepLinks: the platform's side of deep links: the address the app was
// launched with and the event raised when the running app is opened through a
// link. The desktop has no source of its own, so a platform layer (or a test)
// feeds both; the deep-link service listens.

#include <functional>
#include <string>

#include "engine/app/HookHandle.hpp"

namespace vorel {

class DeepLinks {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Raised by the platform when the running app is opened through url; the
    // text is outside input and reaches the listeners as received. A listener
    // may subscribe or unsubscribe while called (see engine::Event).
    static void OnDeepLinkActivated(const std::string& url);
    // The handler is called until the handle goes.
    [[nodiscard]] static engine::HookHandle Subscribe(Handler handler);

    // The address the app was launched with; empty when none.
    static const std::string& AbsoluteURL();
    static void SetAbsoluteURL(std::string url);
};

}  // namespace vorel
