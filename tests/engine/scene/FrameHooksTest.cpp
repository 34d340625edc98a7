/*
 * Runs a headless application frame by frame and checks, through a journal and a reference, that
 * its frames alone drive component callbacks, timed destruction and a queued pause event in the
 * world that the hooks object joins to it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "SceneTestKit.hpp"
#include "engine/app/Application.hpp"
#include "engine/scene/SceneFrameHooks.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/TempFolder.hpp"

namespace {

using testing_files::TempFolder;

TEST(SceneFrameHooks, ApplicationFramesDriveComponentsDestroysAndPause) {
    TempFolder folder;
    engine::CommandLine options;
    options.Headless = true;
    options.DataDir = folder.Path().string();
    options.Seed = 1;
    // Declared before the world and so destroyed after it, because probes still log OnDisable and
    // OnDestroy while the world closes.
    scenetest::Journal log;
    engine::Application app(options);
    engine::SceneManager world;
    engine::SceneFrameHooks hooks(app, world);

    engine::GameObject& o = world.CreateScene("S").CreateGameObject("a");
    o.AddComponent<scenetest::Probe>("a", log);
    engine::Ref<engine::GameObject> ref = o;
    app.RunFrames(1);
    // A headless frame of 1/60 s holds no 0.02 s fixed step yet.
    EXPECT_EQ(log, (scenetest::Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));

    engine::Destroy(o, 0.1f);  // due after six more frames of 1/60 s
    app.RunFrames(5);
    EXPECT_TRUE(ref);
    app.RunFrames(1);
    EXPECT_FALSE(ref);

    world.CreateScene("T").CreateGameObject("b").AddComponent<scenetest::Probe>("b", log);
    log.clear();
    app.PushEvent({engine::AppEventType::Pause});
    app.RunFrames(1);
    EXPECT_EQ(scenetest::Only(log, "b.Pause").size(), 1u);
}

}  // namespace
