#pragma once
// Application-level platform events and the interface that delivers them.

#include <vector>

namespace engine {

enum class AppEventType { Quit = 0, Pause = 1, Resume = 2, FocusGained = 3, FocusLost = 4, LowMemory = 5 };

struct AppEvent {
    AppEventType Type = AppEventType::Quit;
};

// A platform's event queue (the window module implements it; headless has none).
// Polled at the start of every frame; appends the events since the last poll.
class IEventSource {
public:
    virtual ~IEventSource() = default;
    virtual void PollEvents(std::vector<AppEvent>& out) = 0;
};

// Receives application events; register with Application::AddListener.
class IApplicationListener {
public:
    virtual ~IApplicationListener() = default;
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}
};

}  // namespace engine
