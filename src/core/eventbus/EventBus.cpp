/*
 * Stores listeners in nested maps and carries out the type-erased calls that the IEventBus
 * templates forward here. Listeners are compared by what they call, so a delegate built afresh
 * from the same object and method still finds its earlier subscription.
 */
#include "core/eventbus/EventBus.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/TypeName.hpp"

namespace vorel {

namespace {

void WarnNotFound(const std::string& domain) {
    engine::Log::Warning("[" + std::string(EventBus::kTag) +
                         "] EventBus could not found subscription to remove for domain(" + domain + ")");
}

}  // namespace

void EventBus::SubscribeErased(std::type_index type, Domain domain, std::shared_ptr<const ErasedListener> listener) {
    eventDomains_[std::move(domain)][type].push_back(std::move(listener));
}

void EventBus::UnsubscribeErased(std::type_index type, Domain domain, const ErasedListener& listener) {
    // The domain is copied here, not moved, because the warnings below still need its text.
    auto domainEntry = eventDomains_.try_emplace(domain).first;
    auto& types = domainEntry->second;
    auto typeEntry = types.find(type);
    if (typeEntry == types.end()) {
        WarnNotFound(domain.text);
        return;
    }
    Listeners& listeners = typeEntry->second;
    // Takes the first match only: a delegate subscribed twice needs two unsubscriptions.
    auto found = std::find_if(listeners.begin(), listeners.end(),
                              [&listener](const auto& subscribed) { return subscribed->Equals(listener); });
    if (found == listeners.end()) {
        WarnNotFound(domain.text);
        return;
    }
    listeners.erase(found);
    // Erasing the type destroys the vector behind `listeners`, so the next line may use only
    // `types`.
    if (listeners.empty()) types.erase(typeEntry);
    if (types.empty()) eventDomains_.erase(domainEntry);
}

void EventBus::PublishErased(std::type_index type, Domain domain, const void* eventData) {
    auto& types = eventDomains_[std::move(domain)];
    auto typeEntry = types.find(type);
    if (typeEntry == types.end()) return;
    // A copy: listeners may subscribe or unsubscribe while they are called.
    const Listeners listeners = typeEntry->second;
    // The untyped pointer is sound because the lookup by type found only listeners that cast it
    // back to that same type.
    for (const auto& listener : listeners) listener->Invoke(eventData);
}

IEventBus::Domain EventBus::OwnDomain() const {
    return {this, engine::di::TypeName<EventBus>()};
}

}  // namespace vorel
