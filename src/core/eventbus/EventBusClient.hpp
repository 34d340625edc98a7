#pragma once
// EventBusClient: a sample component that exercises a bus of its own when it starts: a
// publication nobody hears, one its handler hears, and one after it has unsubscribed.

#include <string>

#include "engine/scene/Component.hpp"

namespace vorel {

class EventBusClient final : public engine::Component {
public:
    struct EventData {
        std::string Message;
    };

protected:
    void Start() override;

private:
    void OnEventReceived(const EventData& eventData);
};

}  // namespace vorel
