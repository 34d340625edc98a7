/*
 * Drives a SceneManager through whole frames and checks how scenes are registered, loaded,
 * unloaded and failed. The fixture registers three scenes whose builders each put one logging
 * Probe on a root object, so the journal tells which callbacks ran and in what order. A valid load
 * or unload request only hands back an AsyncOperation; the work is done in EndOfFrame, so the
 * tests ask, step a frame, then look at the operation, the open scenes and the journal. Error
 * lines go to a list, which lets a test count the failures it expects.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "SceneTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"

using engine::AsyncOperation;
using engine::GameObject;
using engine::LoadSceneMode;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::RunFrame;

namespace {

// Members are destroyed in reverse order: the world goes first, while the journal its Probes write
// to still exists. Keep the world declared last.
struct Scenes : ::testing::Test {
    Journal log;  // outlives the world, whose end still logs
    std::vector<std::string> errors;
    SceneManager world;

    void SetUp() override {
        // The order here sets the build indices: Loading is 0, Main is 1, Game is 2. The tests
        // that load by number depend on it.
        for (const char* path : {"Scenes/Loading.scene", "Scenes/Main.scene", "Scenes/Game.scene"}) {
            // The builder runs at each load, not at registration. A scene's name is the file part
            // of its path, so "Scenes/Main.scene" gives a root "MainRoot" and journal entries that
            // start with "Main.".
            world.RegisterScene(path, [this](Scene& s) {
                GameObject& o = s.CreateGameObject(s.Name() + "Root");
                o.AddComponent<Probe>(s.Name(), log);
            });
        }
        // Several tests provoke errors on purpose; they are collected through the sink instead of
        // being printed.
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            // The line is a view, so its text is copied into the list.
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
    }
    // The log is shared by the whole process and the sink captures this fixture, so it must be
    // taken out before the fixture dies.
    void TearDown() override {
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }

    // Names in the order the scenes were opened. The persistent scene is not among those
    // SceneCount and GetSceneAt cover.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (int i = 0; i < world.SceneCount(); ++i) names.push_back(world.GetSceneAt(i).Name());
        return names;
    }
};

TEST_F(Scenes, RegisteredScenesAreFoundByPathOrName) {
    EXPECT_TRUE(world.IsSceneRegistered("Scenes/Game.scene"));
    EXPECT_TRUE(world.IsSceneRegistered("Game"));
    // A lookup takes the full path or the bare name; the path without its extension is neither.
    EXPECT_FALSE(world.IsSceneRegistered("Scenes/Game"));
    EXPECT_FALSE(world.IsSceneRegistered("Other"));
    EXPECT_THROW(world.RegisterScene("Scenes/Game.scene", {}), std::logic_error);
}

TEST_F(Scenes, LoadCompletesAtTheEndOfTheFrameAndWakesTheScene) {
    AsyncOperation op = world.LoadSceneAsync("Loading");
    EXPECT_FALSE(op.IsDone());
    EXPECT_EQ(op.Progress(), 0.0f);
    world.FixedUpdate();
    world.Update(scenetest::kFrame);
    // The earlier phases of the frame leave the load pending; only EndOfFrame opens the scene.
    EXPECT_EQ(world.SceneCount(), 0);
    world.LateUpdate();
    world.EndOfFrame();
    EXPECT_TRUE(op.IsDone());
    EXPECT_FALSE(op.Failed());
    EXPECT_EQ(op.Progress(), 1.0f);
    ASSERT_NE(world.GetActiveScene(), nullptr);
    EXPECT_EQ(world.GetActiveScene()->Name(), "Loading");
    EXPECT_EQ(world.GetActiveScene()->Path(), "Scenes/Loading.scene");
    EXPECT_EQ(world.GetActiveScene()->BuildIndex(), 0);
    // Awake and OnEnable run inside the EndOfFrame that opened the scene, but Start waits for the
    // next frame.
    EXPECT_EQ(log, (Journal{"Loading.Awake", "Loading.OnEnable"}));
    RunFrame(world);
    EXPECT_EQ(log[2], "Loading.Start");
}

TEST_F(Scenes, AdditiveKeepsTheActiveSceneSingleClosesAllButThePersistentOne) {
    world.LoadSceneAsync("Loading");
    RunFrame(world);
    // A Ref turns false once its object is destroyed, so it can be tested after the scene has
    // closed, when a plain reference would dangle.
    Ref<GameObject> loadingRoot = world.GetActiveScene()->GetRootGameObjects()[0];
    GameObject& survivor = world.GetActiveScene()->CreateGameObject("survivor");
    survivor.AddComponent<Probe>("survivor", log);
    engine::DontDestroyOnLoad(survivor);

    world.LoadSceneAsync("Main", LoadSceneMode::Additive);
    RunFrame(world);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Loading", "Main"}));
    EXPECT_EQ(world.GetActiveScene()->Name(), "Loading");
    // Main is made active so that the Single load has to replace an active scene that was not the
    // first one opened.
    ASSERT_TRUE(world.SetActiveScene(*world.GetSceneByName("Main")));

    log.clear();
    world.LoadSceneAsync("Scenes/Game.scene", LoadSceneMode::Single);
    RunFrame(world);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(world.GetActiveScene()->Name(), "Game");
    EXPECT_FALSE(loadingRoot);
    // The prefix "survivor.OnD" matches both OnDisable and OnDestroy.
    EXPECT_TRUE(scenetest::Only(log, "survivor.OnD").empty());  // neither disabled nor destroyed
    EXPECT_EQ(scenetest::Only(log, "Loading.OnDestroy").size(), 1u);
    EXPECT_EQ(scenetest::Only(log, "Main.OnDestroy").size(), 1u);
    EXPECT_EQ(&survivor.GetScene(), &world.PersistentScene());
    EXPECT_EQ(world.PersistentScene().Name(), SceneManager::kPersistentSceneName);
}

TEST_F(Scenes, UnloadClosesTheSceneAndMovesTheActiveScene) {
    world.LoadSceneAsync("Main");
    // Both loads wait in the queue and are carried out in the order asked by the same EndOfFrame,
    // so one frame opens Main, then Game.
    world.LoadSceneAsync("Game", LoadSceneMode::Additive);
    RunFrame(world);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main", "Game"}));
    AsyncOperation op = world.UnloadSceneAsync("Main");
    EXPECT_FALSE(op.IsDone());
    log.clear();
    RunFrame(world);
    EXPECT_TRUE(op.IsDone());
    EXPECT_EQ(Open(), (std::vector<std::string>{"Game"}));
    EXPECT_EQ(world.GetActiveScene()->Name(), "Game");
    // The unload waits for the end of the frame, so Main still lives through all of it. Start is
    // in the list because Main was only woken at the end of the frame before.
    EXPECT_EQ(scenetest::Only(log, "Main."), (Journal{"Main.Start", "Main.FixedUpdate", "Main.Update",
                                                      "Main.LateUpdate", "Main.OnDisable", "Main.OnDestroy"}));
}

TEST_F(Scenes, DelayedActivationHoldsAtReadyProgressAndBlocksLaterOperations) {
    AsyncOperation held = world.LoadSceneAsync("Main", LoadSceneMode::Additive);
    // The hold has to be set before the next EndOfFrame, which would otherwise open the scene.
    held.SetAllowSceneActivation(false);
    AsyncOperation after = world.LoadSceneAsync("Game", LoadSceneMode::Additive);
    scenetest::RunFrames(world, 3);
    EXPECT_FLOAT_EQ(held.Progress(), AsyncOperation::kReadyProgress);
    EXPECT_FALSE(held.IsDone());
    // Game's own activation is allowed, yet it stays behind the held load, because operations
    // finish in the order they were asked.
    EXPECT_FALSE(after.IsDone());
    EXPECT_EQ(world.SceneCount(), 0);
    held.SetAllowSceneActivation(true);
    // One frame is enough for both: releasing Main also frees the operation queued behind it.
    RunFrame(world);
    EXPECT_TRUE(held.IsDone());
    EXPECT_TRUE(after.IsDone());
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main", "Game"}));
}

TEST_F(Scenes, OperationAskedDuringEndOfFrameWaitsAFrameSoActivationCanBeHeld) {
    // Declared outside the callback, which fills it by reference during the frame.
    AsyncOperation second;
    AsyncOperation first = world.LoadSceneAsync("Main");
    // The callback runs while EndOfFrame is completing Main, so the new load is asked for in the
    // middle of that pass.
    first.OnCompleted([&] {
        second = world.LoadSceneAsync("Game", LoadSceneMode::Additive);
        second.SetAllowSceneActivation(false);
    });
    RunFrame(world);
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    RunFrame(world);
    // The second frame takes the load up to ready progress, where the hold stops it.
    EXPECT_FLOAT_EQ(second.Progress(), AsyncOperation::kReadyProgress);
}

TEST_F(Scenes, FailuresAreReportedNotHidden) {
    AsyncOperation unknown = world.LoadSceneAsync("Nowhere");
    // A request that names no registered scene fails on the spot, with no frame needed.
    EXPECT_TRUE(unknown.IsDone());
    EXPECT_TRUE(unknown.Failed());
    AsyncOperation notOpen = world.UnloadSceneAsync("Main");
    EXPECT_TRUE(notOpen.Failed());

    world.RegisterScene("Scenes/Broken", [this](Scene& s) {
        s.CreateGameObject("half").AddComponent<Probe>("half", log);
        // Thrown after an object was already made, so the load has to drop a half-built scene.
        throw std::runtime_error("missing asset");
    });
    AsyncOperation broken = world.LoadSceneAsync("Broken", LoadSceneMode::Additive);
    RunFrame(world);
    EXPECT_TRUE(broken.Failed());
    EXPECT_EQ(world.GetSceneByName("Broken"), nullptr);
    EXPECT_EQ(world.GetActiveScene(), nullptr);
    // One error each for the unknown scene, the unload of a scene that is not open and the builder
    // that threw. The count is an ASSERT because errors[2] is read next.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[2].find("missing asset"), std::string::npos);
}

TEST_F(Scenes, LoadByBuildIndexFollowsTheRegistrationOrder) {
    EXPECT_EQ(world.ScenePathByBuildIndex(2), "Scenes/Game.scene");
    EXPECT_EQ(world.ScenePathByBuildIndex(3), "");
    // The two values just outside the valid range 0 to 2.
    for (int bad : {-1, 3}) {
        SCOPED_TRACE(bad);
        AsyncOperation op = world.LoadSceneAsync(bad, LoadSceneMode::Additive);
        EXPECT_TRUE(op.IsDone());
        EXPECT_TRUE(op.Failed());
    }
    EXPECT_EQ(errors.size(), 2u);

    world.LoadSceneAsync(1);
    world.LoadSceneAsync(2, LoadSceneMode::Additive);
    RunFrame(world);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main", "Game"}));
    EXPECT_EQ(world.GetSceneByName("Game")->BuildIndex(), 2);
    // Main opened first and became active; the additive load of Game leaves it so.
    EXPECT_EQ(world.GetActiveScene()->Name(), "Main");
}

// The restart road: whatever is open goes, the first scene comes back, the persistent scene stays.
TEST_F(Scenes, SingleLoadOfBuildIndexZeroUnloadsTheRestAndKeepsThePersistentScene) {
    world.LoadSceneAsync(0);
    world.LoadSceneAsync(1, LoadSceneMode::Additive);
    world.LoadSceneAsync(2, LoadSceneMode::Additive);
    RunFrame(world);
    Ref<GameObject> firstLoadingRoot = world.GetSceneByName("Loading")->GetRootGameObjects()[0];
    GameObject& keeper = world.GetSceneByName("Main")->CreateGameObject("keeper");
    engine::DontDestroyOnLoad(keeper);
    // Loading is closed before the restart, so the one that comes back can only be newly built.
    world.UnloadSceneAsync("Loading");
    RunFrame(world);
    EXPECT_EQ(Open(), (std::vector<std::string>{"Main", "Game"}));

    log.clear();
    AsyncOperation restart = world.LoadSceneAsync(0, LoadSceneMode::Single);
    RunFrame(world);
    EXPECT_TRUE(restart.IsDone());
    EXPECT_FALSE(restart.Failed());
    EXPECT_EQ(Open(), (std::vector<std::string>{"Loading"}));
    EXPECT_EQ(world.GetActiveScene()->BuildIndex(), 0);
    EXPECT_FALSE(firstLoadingRoot);  // a new scene, not the old one kept
    EXPECT_EQ(scenetest::Only(log, "Main.OnDestroy").size(), 1u);
    EXPECT_EQ(scenetest::Only(log, "Game.OnDestroy").size(), 1u);
    // The old Loading was destroyed before the journal was cleared, so only the new scene's waking
    // shows.
    EXPECT_EQ(scenetest::Only(log, "Loading."), (Journal{"Loading.Awake", "Loading.OnEnable"}));
    EXPECT_EQ(&keeper.GetScene(), &world.PersistentScene());
    EXPECT_FALSE(keeper.IsDestroyed());
}

TEST_F(Scenes, ObjectsMadeByTemplatesInsideASceneBuilderGoToThatScene) {
    // This scene is already open when Level is built, so an instance without a parent would have
    // another place to go.
    world.CreateScene("Other");
    world.RegisterTemplate("Thing", [](Scene& s, engine::Transform* parent) -> GameObject& {
        return s.CreateGameObject("Thing", parent);
    });
    // The builder ignores its Scene argument and names no parent: the scene being built must be
    // picked up by Instantiate itself.
    world.RegisterScene("Scenes/Level", [this](Scene&) { world.Instantiate("Thing"); });
    world.LoadSceneAsync("Level", LoadSceneMode::Additive);
    RunFrame(world);
    EXPECT_EQ(world.GetSceneByName("Level")->RootCount(), 1);
    EXPECT_EQ(world.GetSceneByName("Other")->RootCount(), 0);
}

}  // namespace
