#pragma once
// LoadingProgress: the reporter of one piece of loading work (a start-up, a
// scene load) that a loading screen listens to.
//   Report     stores the value and calls every listener at once, inside the
//              call, in the order they listen; values are passed on as given
//              (0..1 is the range by agreement; the listener clamps).
//   Listeners  AddListener's handle ends the listening, so a listener that
//              keeps it as a member is never called after it is gone; adding
//              or removing one during a report follows engine::Event.
//   Value      the last value reported, 0 before any.

#include <functional>
#include <utility>

#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"

namespace engine {

// Something that takes progress reports.
template <class T>
class IProgress {
public:
    virtual ~IProgress() = default;
    virtual void Report(T value) = 0;
};

// A 0..1 progress with listeners.
class LoadingProgress final : public IProgress<float> {
public:
    void Report(float value) override {
        value_ = value;
        changed_.Invoke(value);
    }
    float Value() const { return value_; }

    [[nodiscard]] HookHandle AddListener(std::function<void(float)> listener) {
        return changed_.AddListener(std::move(listener));
    }
    int ListenerCount() const { return changed_.ListenerCount(); }

private:
    Event<float> changed_;
    float value_ = 0;
};

}  // namespace engine
