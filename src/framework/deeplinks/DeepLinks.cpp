#include "framework/deeplinks/DeepLinks.hpp"

#include <algorithm>
#include <vector>

namespace vorel {

namespace {

struct Source {
    std::vector<std::shared_ptr<DeepLinks::Handler>> handlers;
    std::string launchUrl;
};

Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

DeepLinks::Subscription& DeepLinks::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        handler_ = std::move(other.handler_);
    }
    return *this;
}

void DeepLinks::Subscription::Reset() {
    if (!handler_) return;
    auto& handlers = TheSource().handlers;
    handlers.erase(std::remove(handlers.begin(), handlers.end(), handler_), handlers.end());
    handler_.reset();
}

void DeepLinks::OnDeepLinkActivated(const std::string& url) {
    // Walk a copy, so a listener may subscribe or unsubscribe while called; one whose
    // subscription ended during the walk is skipped, since its owner may be gone.
    const auto handlers = TheSource().handlers;
    for (const auto& handler : handlers) {
        const auto& live = TheSource().handlers;
        if (std::find(live.begin(), live.end(), handler) != live.end()) (*handler)(url);
    }
}

DeepLinks::Subscription DeepLinks::Subscribe(Handler handler) {
    auto shared = std::make_shared<Handler>(std::move(handler));
    TheSource().handlers.push_back(shared);
    return Subscription(std::move(shared));
}

const std::string& DeepLinks::AbsoluteURL() {
    return TheSource().launchUrl;
}

void DeepLinks::SetAbsoluteURL(std::string url) {
    TheSource().launchUrl = std::move(url);
}

}  // namespace vorel
