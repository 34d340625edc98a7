#pragma once
// SceneFrameHooks: drives a SceneManager from an Application's frame: the
// component calls run before the tasks of their phase (FixedUpdate, Update,
// LateUpdate); at the end of the frame after them (deferred destroys and scene
// loads then see what the tasks asked for); pause events reach OnApplicationPause.

#include <vector>

#include "engine/app/Application.hpp"
#include "engine/app/HookHandle.hpp"

namespace engine {

class SceneManager;

// Keeps the frame hooks of one SceneManager on one Application while it lives.
class SceneFrameHooks final : public IApplicationListener {
public:
    // Both must outlive this object.
    SceneFrameHooks(Application& app, SceneManager& world);

    void OnApplicationPause(bool paused) override;

private:
    SceneManager& world_;
    std::vector<HookHandle> hooks_;
    HookHandle listener_;
};

}  // namespace engine
