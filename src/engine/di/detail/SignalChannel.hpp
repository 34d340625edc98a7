#pragma once
// Internal state shared by SignalBus and Subscription; not part of the public API.

#include <functional>
#include <memory>
#include <vector>

#include "engine/di/TypeKey.hpp"

namespace engine::di {
class SignalBus;
}

namespace engine::di::detail {

struct SignalChannel;

// One subscriber. Owned by its channel; the handle and the subscribing bus only watch it.
struct SignalSlot {
    std::function<void(const void*)> call;
    std::weak_ptr<SignalChannel> channel;
    const SignalBus* owner = nullptr;  // the bus Subscribe was called on
    bool active = true;
};

// The subscribers of one declared signal type on the bus that declared it.
struct SignalChannel {
    explicit SignalChannel(TypeKey t) : type(t) {}
    TypeKey type;
    bool optionalSubscriber = false;
    std::vector<std::shared_ptr<SignalSlot>> slots;  // in subscription order
    int firing = 0;                                  // nesting depth of fires in progress
    bool hasEnded = false;                           // ended slots wait for the outermost fire to finish
};

// Stops a slot at once; its removal from the list waits while the channel fires,
// so a fire in progress never sees its list shift under it.
void EndSlot(SignalSlot& slot);

}  // namespace engine::di::detail
