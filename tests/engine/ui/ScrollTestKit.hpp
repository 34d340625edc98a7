#pragma once
// For the scroll view and input field tests: a headless application on the
// virtual clock (1/60 s a frame) driving a scene world, fingers fed through
// Input to the UI's event system, and the layout rebuilt before each render.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "UiTestKit.hpp"
#include "engine/app/Application.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/SceneFrameHooks.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"
#include "support/TempFolder.hpp"

namespace uitest {

using testing_files::TempFolder;

inline engine::CommandLine HeadlessLine(const TempFolder& folder) {
    engine::CommandLine line;
    line.Headless = true;
    line.DataDir = folder.Path().string();
    line.Seed = 1;
    return line;
}

// A running headless UI: frames drive input, components and the layout.
class Frames {
public:
    Frames() : app(HeadlessLine(folder_)), hooks_(app, world.Scenes()), events(world.Scenes(), input) {
        frameHooks_.push_back(app.AddFrameHook(engine::FramePhase::Events,
                                               [this] { input.BeginFrame(app.GetTime().UnscaledDeltaTime()); }));
        frameHooks_.push_back(app.AddFrameHook(
            engine::FramePhase::Update, [this] { input.Update(); }, -100));
        frameHooks_.push_back(app.AddFrameHook(
            engine::FramePhase::Render, [this] { engine::ui::LayoutRebuilder::RebuildLayouts(world.Scenes()); }));
    }
    // Pointer events take effect with the next frame, as platform events would.
    void Down(Vector2 p) { input.InjectFingerDown(0, p); }
    void Move(Vector2 p) { input.InjectFingerMove(0, p); }
    void Up(Vector2 p) { input.InjectFingerUp(0, p); }
    void Frame(int frames = 1) { app.RunFrames(frames); }

private:
    TempFolder folder_;

public:
    engine::Application app;
    World world;

private:
    engine::SceneFrameHooks hooks_;

public:
    engine::Input input;
    engine::ui::EventSystem events;

private:
    std::vector<engine::HookHandle> frameHooks_;
};

}  // namespace uitest
