/*
 * Runs publish, subscribe, publish, unsubscribe, publish on a local bus and logs each step. The
 * handler's message is therefore logged once, from the second publication.
 */
#include "core/eventbus/EventBusClient.hpp"

#include "core/eventbus/EventBus.hpp"
#include "engine/core/Log.hpp"

namespace vorel {

void EventBusClient::Start() {
    // The bus ends with this call, so no subscription can outlive the component that the handler
    // points to.
    EventBus bus;
    const EventData eventData{"Test message."};
    const EventDelegate<EventData> handler(*this, &EventBusClient::OnEventReceived);
    auto publish = [&] {
        engine::Log::Info("[EventBusClient] EventData event is publishing...");
        bus.Publish(eventData);
    };
    publish();
    engine::Log::Info("[EventBusClient] Subscribe to EventData event.");
    bus.Subscribe(handler);
    publish();
    engine::Log::Info("[EventBusClient] Unsubscribe to EventData event.");
    bus.Unsubscribe(handler);
    publish();
}

void EventBusClient::OnEventReceived(const EventData& eventData) {
    engine::Log::Info("[EventBusClient] Event received with message: " + eventData.Message);
}

}  // namespace vorel
