/*
 * Ties a SceneManager to the application's frame by registering one hook for each phase and this
 * object as listener. The returned handles are kept as members because the hooks call back through
 * this object.
 */
#include "engine/scene/SceneFrameHooks.hpp"

#include "engine/scene/SceneManager.hpp"

namespace engine {

namespace {
// Components before the phase's tasks; end-of-frame work after them.
constexpr int kComponentsOrder = 0;
constexpr int kEndOfFrameOrder = Application::kTasksOrder + 100;
}  // namespace

SceneFrameHooks::SceneFrameHooks(Application& app, SceneManager& world) : world_(world) {
    hooks_.push_back(app.AddFrameHook(
        FramePhase::FixedUpdate, [this] { world_.FixedUpdate(); }, kComponentsOrder));
    // The delta time is read when the hook runs, not at registration, so each frame passes its own
    // step.
    hooks_.push_back(app.AddFrameHook(
        FramePhase::Update, [this, &app] { world_.Update(static_cast<float>(app.GetTime().DeltaTime())); },
        kComponentsOrder));
    hooks_.push_back(app.AddFrameHook(
        FramePhase::LateUpdate, [this] { world_.LateUpdate(); }, kComponentsOrder));
    hooks_.push_back(app.AddFrameHook(
        FramePhase::EndOfFrame, [this] { world_.EndOfFrame(); }, kEndOfFrameOrder));
    listener_ = app.AddListener(*this);
}

void SceneFrameHooks::OnApplicationPause(bool paused) {
    world_.ApplicationPause(paused);
}

}  // namespace engine
