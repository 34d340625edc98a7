// The frame passes walk only the components whose class overrides the pass's callback, kept aside between changes
// of the live components: every change made during a pass, or between passes, must reach the next pass exactly as
// a walk of every live component would, each component once and in its place.

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "SceneTestKit.hpp"
#include "engine/scene/SceneManager.hpp"

namespace {

using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::RunFrame;

class First final : public Probe {
public:
    static constexpr int kExecutionOrder = INT_MIN;
    using Probe::Probe;
};

// Overrides no frame callback: never in a pass's list, but it holds a place in the live list all the same.
class Bystander final : public engine::Component {};

// Logs its Update like a probe, then runs what it was handed, once.
class Hook final : public Probe {
public:
    using Probe::Probe;
    std::function<void()> action;

protected:
    void Update() override {
        Probe::Update();
        if (auto run = std::exchange(action, nullptr)) run();
    }
};

struct FramePass : ::testing::Test {
    Journal log;
    SceneManager world;
    Scene& scene = world.CreateScene("S");

    // The labels of one callback, in the order they ran.
    Journal Calls(const std::string& callback) const {
        Journal out;
        for (const auto& line : log) {
            const auto dot = line.find('.');
            if (line.substr(dot + 1) == callback) out.push_back(line.substr(0, dot));
        }
        return out;
    }

    template <class T = Probe>
    T& Make(const std::string& label) {
        GameObject& o = scene.CreateGameObject(label);
        o.AddComponent<Bystander>();
        return o.AddComponent<T>(label, log);
    }
};

TEST_F(FramePass, ChangesDuringAPassReachItAndTheNextOneAsAWalkOfEveryComponentWould) {
    struct Case {
        const char* name;
        // Done between frames, then from the hook's Update in the frame after.
        std::function<void(FramePass&, Probe& b)> before;
        std::function<void(FramePass&, Probe& b, Hook& hook)> during;
        Journal thisFrame;  // its Updates
        Journal nextFrame;  // every pass of the frame after
    };
    const Case cases[] = {
        {"a later one destroyed at once",
         nullptr,
         [](FramePass&, Probe& b, Hook&) { engine::DestroyImmediate(b.GetGameObject()); },
         {"a", "hook", "c"},
         {"a", "hook", "c"}},
        {"a later one destroyed at the end of the frame",
         nullptr,
         [](FramePass&, Probe& b, Hook&) { engine::Destroy(b.GetGameObject()); },
         {"a", "hook", "b", "c"},
         {"a", "hook", "c"}},
        {"a later one's component alone destroyed at once",
         nullptr,
         [](FramePass&, Probe& b, Hook&) { engine::DestroyImmediate(b); },
         {"a", "hook", "c"},
         {"a", "hook", "c"}},
        {"the hook destroying itself at once",
         nullptr,
         [](FramePass&, Probe&, Hook& hook) { engine::DestroyImmediate(hook.GetGameObject()); },
         {"a", "hook", "b", "c"},
         {"a", "b", "c"}},
        {"an earlier bystander destroyed at once",
         nullptr,
         [](FramePass& f, Probe&, Hook&) {
             engine::DestroyImmediate(*f.scene.GetRootGameObjects()[0]->GetComponent<Bystander>());
         },
         {"a", "hook", "b", "c"},
         {"a", "hook", "b", "c"}},
        {"a later one disabled",
         nullptr,
         [](FramePass&, Probe& b, Hook&) { b.SetEnabled(false); },
         {"a", "hook", "c"},
         {"a", "hook", "c"}},
        {"a later one's object deactivated",
         nullptr,
         [](FramePass&, Probe& b, Hook&) { b.GetGameObject().SetActive(false); },
         {"a", "hook", "c"},
         {"a", "hook", "c"}},
        {"a later one enabled again",
         [](FramePass&, Probe& b) { b.SetEnabled(false); },
         [](FramePass&, Probe& b, Hook&) { b.SetEnabled(true); },
         {"a", "hook", "b", "c"},
         {"a", "hook", "b", "c"}},
        {"one added",
         nullptr,
         [](FramePass& f, Probe&, Hook&) { f.Make("d"); },
         {"a", "hook", "b", "c"},
         {"a", "hook", "b", "c", "d"}},
        {"one added that runs first",
         nullptr,
         [](FramePass& f, Probe&, Hook&) { f.Make<First>("first"); },
         {"a", "hook", "b", "c"},
         {"first", "a", "hook", "b", "c"}},
        {"one added that runs first, between frames",
         [](FramePass& f, Probe&) { f.Make<First>("first"); },
         nullptr,
         {"first", "a", "hook", "b", "c"},
         {"first", "a", "hook", "b", "c"}},
        {"a bystander added and one destroyed, between frames",
         [](FramePass& f, Probe& b) {
             f.scene.GetRootGameObjects()[0]->AddComponent<Bystander>();
             engine::DestroyImmediate(b.GetGameObject());
         },
         nullptr,
         {"a", "hook", "c"},
         {"a", "hook", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GameObject* root : scene.GetRootGameObjects()) engine::DestroyImmediate(*root);
        Make("a");
        Hook& hook = Make<Hook>("hook");
        Probe& b = Make("b");
        Make("c");
        RunFrame(world);  // all started, the lists made
        if (c.before) c.before(*this, b);
        if (c.during) hook.action = [&] { c.during(*this, b, hook); };
        log.clear();
        RunFrame(world);
        EXPECT_EQ(Calls("Update"), c.thisFrame);
        log.clear();
        RunFrame(world);
        for (const char* callback : {"FixedUpdate", "Update", "LateUpdate"}) {
            SCOPED_TRACE(callback);
            EXPECT_EQ(Calls(callback), c.nextFrame);
        }
    }
}

// A pass run from inside another (a callback driving the world) sees what joined since its list was last made.
TEST_F(FramePass, ANestedPassSeesWhatJoinedSinceItsListWasMade) {
    Make("a");
    Hook& hook = Make<Hook>("hook");
    RunFrame(world);
    Make("late");  // between frames: the lists of every pass are now out of date
    hook.action = [this] { world.LateUpdate(); };
    log.clear();
    world.FixedUpdate();  // remakes the FixedUpdate list only
    world.Update(scenetest::kFrame);
    EXPECT_EQ(Calls("Update"), (Journal{"a", "hook", "late"}));
    EXPECT_EQ(Calls("LateUpdate"), (Journal{"a", "hook", "late"}));  // the nested one
    world.LateUpdate();
    world.EndOfFrame();
    EXPECT_EQ(Calls("LateUpdate"), (Journal{"a", "hook", "late", "a", "hook", "late"}));
}

}  // namespace
