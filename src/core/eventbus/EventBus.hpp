#pragma once
// EventBus: the IEventBus of the main scene. A domain's entry holds its event types, a type's
// entry its listeners; unsubscribing the last listener of a type removes the type, and the last
// type of a domain removes the domain. Looking a domain up to publish or unsubscribe makes its
// entry when it has none.

#include <cstddef>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/eventbus/IEventBus.hpp"

namespace vorel {

class EventBus final : public IEventBus {
public:
    static constexpr const char* kTag = "EventBus";

    // Domains with an entry (for checks and tests).
    std::size_t DomainCount() const { return eventDomains_.size(); }

protected:
    void SubscribeErased(std::type_index type, Domain domain, std::shared_ptr<const ErasedListener> listener) override;
    void UnsubscribeErased(std::type_index type, Domain domain, const ErasedListener& listener) override;
    void PublishErased(std::type_index type, Domain domain, const void* eventData) override;
    Domain OwnDomain() const override;

private:
    using Listeners = std::vector<std::shared_ptr<const ErasedListener>>;
    std::map<Domain, std::map<std::type_index, Listeners>> eventDomains_;
};

}  // namespace vorel
