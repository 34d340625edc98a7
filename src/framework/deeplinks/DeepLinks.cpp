/*
 * Keeps one process-wide source of deep links: an event that passes activations on to subscribers,
 * and the launch address, which is only stored and must be set before a listener reads it.
 */
#include "framework/deeplinks/DeepLinks.hpp"

#include <utility>

#include "engine/app/Event.hpp"

namespace vorel {

namespace {

struct Source {
    engine::Event<const std::string&> activated;
    std::string launchUrl;
};

// Created on first use, so it is ready even for callers that run during static initialisation.
Source& TheSource() {
    static Source source;
    return source;
}

}  // namespace

void DeepLinks::OnDeepLinkActivated(const std::string& url) {
    TheSource().activated.Invoke(url);
}

engine::HookHandle DeepLinks::Subscribe(Handler handler) {
    return TheSource().activated.AddListener(std::move(handler));
}

const std::string& DeepLinks::AbsoluteURL() {
    return TheSource().launchUrl;
}

void DeepLinks::SetAbsoluteURL(std::string url) {
    TheSource().launchUrl = std::move(url);
}

}  // namespace vorel
