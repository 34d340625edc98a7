#pragma once
// DeepLinks: the platform's side of deep links: the address the app was
// launched with and the event raised when the running app is opened through a
// link. The desktop has no source of its own, so a platform layer (or a test)
// feeds both; the deep-link service listens.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace vorel {

class DeepLinks {
public:
    using Handler = std::function<void(const std::string& url)>;

    // Ends the listening when destroyed, so a listener that is gone is never called.
    class Subscription {
    public:
        Subscription() = default;
        explicit Subscription(std::shared_ptr<Handler> handler) : handler_(std::move(handler)) {}
        Subscription(Subscription&&) noexcept = default;
        Subscription& operator=(Subscription&&) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription() { Reset(); }
        void Reset();
        bool IsActive() const { return handler_ != nullptr; }

    private:
        std::shared_ptr<Handler> handler_;
    };

    // Raised by the platform when the running app is opened through url; the
    // text is outside input and reaches the listeners as received.
    static void OnDeepLinkActivated(const std::string& url);
    [[nodiscard]] static Subscription Subscribe(Handler handler);

    // The address the app was launched with; empty when none.
    static const std::string& AbsoluteURL();
    static void SetAbsoluteURL(std::string url);
};

}  // namespace vorel
