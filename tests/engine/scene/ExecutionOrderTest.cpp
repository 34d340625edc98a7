// Execution order: a number per component class decides who runs first in
// every pass over the components, in what wakes together and in the Starts
// of a frame; equal numbers keep the order of adding.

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
class Early : public Probe {
public:
    static constexpr int kExecutionOrder = -10;
    using Probe::Probe;
};
class EarlyToo final : public Early {  // inherits its base's order
public:
    using Early::Early;
};
class Last final : public Probe {
public:
    static constexpr int kExecutionOrder = INT_MAX;
    using Probe::Probe;
};

struct Order : ::testing::Test {
    Journal log;
    SceneManager world;

    // The labels of one callback, in the order they ran.
    Journal Calls(const std::string& callback) const {
        Journal out;
        for (const auto& line : log) {
            const auto dot = line.find('.');
            if (line.substr(dot + 1) == callback) out.push_back(line.substr(0, dot));
        }
        return out;
    }
};

TEST_F(Order, ClassesDeclareTheirOrder) {
    Scene& s = world.CreateScene("S");
    GameObject& o = s.CreateGameObject("o");
    EXPECT_EQ(o.AddComponent<Probe>("plain", log).ExecutionOrder(), 0);
    EXPECT_EQ(o.AddComponent<First>("first", log).ExecutionOrder(), INT_MIN);
    EXPECT_EQ(o.AddComponent<EarlyToo>("early", log).ExecutionOrder(), -10);
    EXPECT_EQ(engine::ExecutionOrderOf<Last>(), INT_MAX);
}

TEST_F(Order, EveryPassRunsByOrderThenByAdding) {
    Scene& s = world.CreateScene("S");
    // Added out of order, spread over objects; the persistent scene joins the same passes.
    s.CreateGameObject("a").AddComponent<Last>("last", log);
    s.CreateGameObject("b").AddComponent<Probe>("plain1", log);
    GameObject& c = s.CreateGameObject("c");
    c.AddComponent<Early>("early", log);
    c.AddComponent<First>("first", log);
    GameObject& kept = s.CreateGameObject("kept");
    kept.AddComponent<Probe>("plain2", log);
    engine::DontDestroyOnLoad(kept);
    s.CreateGameObject("d").AddComponent<EarlyToo>("earlyToo", log);

    log.clear();
    RunFrame(world);
    world.ApplicationPause(true);
    const Journal expected{"first", "early", "earlyToo", "plain1", "plain2", "last"};
    for (const char* callback : {"Start", "FixedUpdate", "Update", "LateUpdate", "Pause"}) {
        SCOPED_TRACE(callback);
        EXPECT_EQ(Calls(callback), expected);
    }
}

// An injector at the lowest order wakes before the scene context it must switch off, wherever it stands.
class AutoRunContext final : public engine::Component {
public:
    explicit AutoRunContext(Journal& log) : log_(log) {}
    bool autoRun = true;

protected:
    void Awake() override { log_.push_back(autoRun ? "context ran itself" : "context waits"); }

private:
    Journal& log_;
};
class Injector final : public engine::Component {
public:
    static constexpr int kExecutionOrder = INT_MIN;
    explicit Injector(Journal& log) : log_(log) {}

protected:
    void Awake() override {
        for (AutoRunContext* context : GetScene().Manager().FindObjectsOfType<AutoRunContext>()) {
            context->autoRun = false;
        }
        log_.push_back("injector");
    }
    void Start() override { log_.push_back("injector start"); }

private:
    Journal& log_;
};
class Handler final : public engine::Component {
public:
    static constexpr int kExecutionOrder = INT_MAX;
    explicit Handler(Journal& log) : log_(log) {}

protected:
    void Start() override { log_.push_back("handler start"); }

private:
    Journal& log_;
};

TEST_F(Order, WhatWakesTogetherWakesAndStartsByOrder) {
    world.RegisterScene("Scenes/Framework", [this](Scene& s) {
        s.CreateGameObject("handler").AddComponent<Handler>(log);
        s.CreateGameObject("context").AddComponent<AutoRunContext>(log);
        s.CreateGameObject("child", &s.CreateGameObject("root").GetTransform()).AddComponent<Injector>(log);
    });
    world.LoadSceneAsync("Framework");
    RunFrame(world);
    RunFrame(world);
    EXPECT_EQ(log, (Journal{"injector", "context waits", "injector start", "handler start"}));

    // A tree activated at once goes by the same rule.
    log.clear();
    Scene& s = *world.GetActiveScene();
    GameObject& root = s.CreateGameObject("late");
    root.SetActive(false);
    root.AddComponent<AutoRunContext>(log);
    s.CreateGameObject("child", &root.GetTransform()).AddComponent<Injector>(log);
    root.SetActive(true);
    EXPECT_EQ(log, (Journal{"injector", "context waits"}));
}

// Spawns one component of each order from inside a pass.
class Spawner final : public Probe {
public:
    using Probe::Probe;
    Journal* into = nullptr;
    bool spawned = false;

protected:
    void Update() override {
        Probe::Update();
        if (spawned) return;
        spawned = true;
        GameObject& o = GetScene().CreateGameObject("spawned");
        o.AddComponent<Last>("newLast", *into);
        o.AddComponent<First>("newFirst", *into);
        o.AddComponent<Probe>("newPlain", *into);
    }
};

TEST_F(Order, ComponentsMadeDuringAPassWaitForTheNextAndTakeTheirPlace) {
    Scene& s = world.CreateScene("S");
    s.CreateGameObject("a").AddComponent<First>("first", log);
    auto& spawner = s.CreateGameObject("b").AddComponent<Spawner>("spawner", log);
    spawner.into = &log;
    auto& victim = s.CreateGameObject("c").AddComponent<Last>("last", log);
    RunFrame(world);
    EXPECT_EQ(Calls("Update"), (Journal{"first", "spawner", "last"}));

    log.clear();
    engine::DestroyImmediate(victim.GetGameObject());
    RunFrame(world);
    EXPECT_EQ(Calls("Start"), (Journal{"newFirst", "newPlain", "newLast"}));
    EXPECT_EQ(Calls("Update"), (Journal{"first", "newFirst", "spawner", "newPlain", "newLast"}));
}

// Destroying many at once leaves gaps that are closed in one go; what comes next still takes its place.
TEST_F(Order, AfterManyDestroysNewComponentsStillTakeTheirPlace) {
    Scene& s = world.CreateScene("S");
    s.CreateGameObject("first").AddComponent<First>("first", log);
    std::vector<GameObject*> crowd;
    for (int i = 0; i < 50; ++i) {
        crowd.push_back(&s.CreateGameObject("crowd"));
        crowd.back()->AddComponent<Probe>("plain", log);
        crowd.back()->AddComponent<Last>("crowdLast", log);
    }
    s.CreateGameObject("last").AddComponent<Last>("last", log);
    RunFrame(world);
    for (GameObject* o : crowd) engine::Destroy(*o);
    world.EndOfFrame();
    s.CreateGameObject("early").AddComponent<Early>("early", log);
    s.CreateGameObject("plain").AddComponent<Probe>("plain", log);
    log.clear();
    RunFrame(world);
    EXPECT_EQ(Calls("Update"), (Journal{"first", "early", "plain", "last"}));

    // Destroys and adds in turn, outside any pass: each add goes in among the gaps the destroys left.
    GameObject& early = s.CreateGameObject("early2");
    early.AddComponent<Early>("early2", log);
    engine::DestroyImmediate(early);
    s.CreateGameObject("plain2").AddComponent<Probe>("plain2", log);
    engine::DestroyImmediate(*s.GetRootGameObjects()[0]);  // "first"
    s.CreateGameObject("earlyToo").AddComponent<EarlyToo>("earlyToo", log);
    s.CreateGameObject("first2").AddComponent<First>("first2", log);
    log.clear();
    RunFrame(world);
    EXPECT_EQ(Calls("Update"), (Journal{"first2", "early", "earlyToo", "plain", "plain2", "last"}));
}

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

// The passes walk only the components whose class overrides the pass's callback, kept aside between changes of
// the live components: every change made during a pass, or between passes, must reach the next pass exactly as a
// walk of every live component would, each component once and in its place.
struct FramePass : Order {
    Scene& scene = world.CreateScene("S");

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
