#pragma once
// ILoadingScreen: how the scene service hides its work behind the game's loading panel without
// knowing the panel framework above it; the composition root binds the panel service's side.

#include <memory>

namespace vorel {

class ILoadingScreen {
public:
    // One loading panel on screen, as the load that showed it sees it.
    class Panel {
    public:
        virtual ~Panel() = default;
        // It has appeared (not while it still appears, nor once it disappears or is gone).
        virtual bool IsVisible() const = 0;
        // Starts its disappearance; the load does not wait for its end.
        virtual void Disappear() = 0;
    };

    virtual ~ILoadingScreen() = default;
    // Shows the loading panel within the call and hands it over; null when there is none to show.
    virtual std::unique_ptr<Panel> Show() = 0;
};

}  // namespace vorel
