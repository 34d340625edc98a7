/*
 * Pins down when a component's callbacks run, and in what order, from creation to destruction.
 * Probes append "label.Callback" lines to a shared journal, hooks run a given function from inside
 * an Update, and each test compares the journal with an exact sequence. References show the other
 * half: they must read null once their target is destroyed. Tests often clear the journal after
 * the setup, so that the expected sequence holds just the step under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "SceneTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/scene/SceneManager.hpp"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;
using scenetest::Journal;
using scenetest::Probe;
using scenetest::RunFrame;

namespace {

// Runs a function from its Update (and optionally only once).
class Hook : public Component {
public:
    explicit Hook(std::function<void(Hook&)> onUpdate, bool once = true)
        : onUpdate_(std::move(onUpdate)), once_(once) {}

protected:
    void Update() override {
        // An empty function means the hook has already had its single run, or was given nothing to
        // do.
        if (!onUpdate_) return;
        // The call goes through a local copy because the function may destroy this very component,
        // and onUpdate_ with it, while it is still running. Clearing the member first also means
        // that a function that throws is not run again.
        auto fn = onUpdate_;
        if (once_) onUpdate_ = nullptr;
        fn(*this);
    }

private:
    std::function<void(Hook&)> onUpdate_;
    bool once_;
};

// Members are built in this order and destroyed in reverse, so the scene reference needs the world
// above it.
struct World : ::testing::Test {
    Journal log;  // outlives the world, whose end still logs
    SceneManager world;
    Scene& scene = world.CreateScene("Test");

    // Under active parents, Awake and OnEnable are in the log before this returns; under an
    // inactive parent nothing is logged yet. A null parent makes a root object.
    GameObject& Make(const std::string& label, engine::Transform* parent = nullptr) {
        GameObject& o = scene.CreateGameObject(label, parent);
        o.AddComponent<Probe>(label, log);
        return o;
    }
};

TEST_F(World, AwakeAndOnEnableAtCreationStartBeforeTheFirstFrameCallbacks) {
    Make("a");
    EXPECT_EQ(log, (Journal{"a.Awake", "a.OnEnable"}));
    log.clear();
    RunFrame(world);
    RunFrame(world);
    // Start appears once, ahead of the first FixedUpdate, although two frames ran.
    EXPECT_EQ(log, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate", "a.FixedUpdate", "a.Update",
                            "a.LateUpdate"}));
}

// The frame calls only the per-frame callbacks a class overrides; every way of overriding one counts.
class OnlyLate : public Component {
protected:
    void LateUpdate() override { log->push_back("late"); }

public:
    // Set by the test after AddComponent, and needed before the first frame, since the callback
    // dereferences it unchecked.
    Journal* log = nullptr;
};
class PublicFixed : public Component {
public:
    void FixedUpdate() override { log->push_back("fixed"); }
    Journal* log = nullptr;
};
class InheritsLate : public OnlyLate {};  // the override is its base's
class Plain : public Component {};

TEST_F(World, EachFrameCallbackReachesTheClassesThatOverrideItHoweverTheyDo) {
    GameObject& o = scene.CreateGameObject("o");
    o.AddComponent<OnlyLate>().log = &log;
    o.AddComponent<PublicFixed>().log = &log;
    o.AddComponent<InheritsLate>().log = &log;
    o.AddComponent<Plain>();
    RunFrame(world);
    // One "fixed" comes from PublicFixed and the two "late" from OnlyLate and InheritsLate; Plain
    // adds nothing.
    EXPECT_EQ(log, (Journal{"fixed", "late", "late"}));
}

TEST_F(World, ObjectMadeDuringUpdateWakesAtOnceAndStartsNextFrame) {
    Make("a");
    scene.CreateGameObject("spawner").AddComponent<Hook>([this](Hook&) { Make("b"); });
    RunFrame(world);
    EXPECT_EQ(scenetest::Only(log, "b."), (Journal{"b.Awake", "b.OnEnable"}));  // no Update, LateUpdate yet
    log.clear();
    RunFrame(world);
    // b.Start comes before even a.FixedUpdate: waiting starts are run ahead of all the frame's
    // passes, not just before the new object's own callbacks.
    EXPECT_EQ(log, (Journal{"b.Start", "a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate",
                            "b.LateUpdate"}));
}

TEST_F(World, DestroyIsDeferredToTheEndOfTheFrame) {
    GameObject& victim = Make("b");
    Ref<GameObject> ref = victim;
    Ref<Probe> probe = victim.GetComponent<Probe>();
    bool armed = false;
    // The hook repeats because the first frame, with armed still false, would use up a single run
    // before the test wants the kill.
    scene.CreateGameObject("killer").AddComponent<Hook>(
        [&](Hook&) {
            if (armed) engine::Destroy(victim);
        },
        false);
    RunFrame(world);  // both start
    armed = true;
    log.clear();
    // The passes are called one by one so that the reference can be checked between LateUpdate and
    // EndOfFrame, when the victim is marked but must still exist.
    world.FixedUpdate();
    world.Update(scenetest::kFrame);  // the killer runs after b: b updated, then marked
    world.LateUpdate();
    EXPECT_TRUE(ref);
    world.EndOfFrame();
    EXPECT_EQ(log, (Journal{"b.FixedUpdate", "b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_FALSE(probe);
    EXPECT_EQ(scene.ObjectCount(), 1);
}

TEST_F(World, DestroyImmediateDuringUpdateSkipsTheVictimsLaterCallbacks) {
    Ref<GameObject> victim;
    // The lambda holds victim by reference, so it sees the object assigned below, after the killer
    // was made.
    scene.CreateGameObject("killer").AddComponent<Hook>([&](Hook&) {
        engine::DestroyImmediate(*victim);
        EXPECT_FALSE(victim);  // null at once
    });
    victim = Make("b");  // made after the killer, so it would update after it
    RunFrame(world);
    // Start and FixedUpdate are there because they run before the killer's Update; what the victim
    // loses is its own Update and LateUpdate.
    EXPECT_EQ(log, (Journal{"b.Awake", "b.OnEnable", "b.Start", "b.FixedUpdate", "b.OnDisable", "b.OnDestroy"}));
}

TEST_F(World, DestroyInsideOwnUpdateIsSafe) {
    GameObject& o = scene.CreateGameObject("self");
    o.AddComponent<Hook>([](Hook& h) { engine::DestroyImmediate(h.GetGameObject()); });
    Ref<GameObject> ref = o;
    RunFrame(world);
    // The second frame checks that no pass still reaches the destroyed hook.
    RunFrame(world);
    EXPECT_FALSE(ref);
}

TEST_F(World, DestroyRunsOnDisableThenOnDestroyOverTheWholeTreeAndChildRefsGoNull) {
    GameObject& root = Make("root");
    GameObject& child = Make("child", &root.GetTransform());
    GameObject& grandchild = Make("grand", &child.GetTransform());
    Ref<GameObject> g = grandchild;
    Ref<Probe> c = child.GetComponent<Probe>();
    log.clear();
    engine::DestroyImmediate(root);
    // Two walks from parent to child: the whole tree is disabled before the first OnDestroy, so no
    // object is destroyed while a descendant is still enabled.
    EXPECT_EQ(log, (Journal{"root.OnDisable", "child.OnDisable", "grand.OnDisable", "root.OnDestroy", "child.OnDestroy",
                            "grand.OnDestroy"}));
    EXPECT_FALSE(g);
    EXPECT_FALSE(c);
    EXPECT_EQ(scene.ObjectCount(), 0);
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(World, DestroyAskedFromOnDestroyHappensInTheSameEndOfFrame) {
    class Chain : public Component {
    public:
        Ref<GameObject> next;

    protected:
        void OnDestroy() override {
            if (next) engine::Destroy(*next);
        }
    };
    GameObject& first = scene.CreateGameObject("first");
    Ref<GameObject> second = scene.CreateGameObject("second");
    first.AddComponent<Chain>().next = second;
    engine::Destroy(first);
    // The request for second arrives while this call is already destroying first, so one pass over
    // the requests known at the start would not be enough.
    world.EndOfFrame();
    EXPECT_FALSE(second);
}

TEST_F(World, DestroyWithDelayCountsScaledTime) {
    GameObject& o = Make("a");
    Ref<GameObject> ref = o;
    engine::Destroy(o, 3 * scenetest::kFrame);
    // This frame must not count towards the delay. Of the three frame lengths asked for, the next
    // two frames use up two, so the object is still there, and the third brings it due.
    RunFrame(world, 0);  // time scale 0: no time passes
    RunFrame(world);
    RunFrame(world);
    EXPECT_TRUE(ref);
    RunFrame(world);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scenetest::Only(log, "a.OnDestroy").size(), 1u);
}

TEST_F(World, DestroyOfAComponentLeavesTheObject) {
    GameObject& o = Make("a");
    Ref<Probe> probe = o.GetComponent<Probe>();
    engine::Destroy(*probe);
    world.EndOfFrame();
    EXPECT_FALSE(probe);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(o.ComponentCount(), 1);  // the transform
    // The object itself stays, but its probe must get OnDestroy exactly once.
    EXPECT_EQ(scenetest::Only(log, "a.OnDestroy").size(), 1u);
}

TEST_F(World, DeactivatingAParentDisablesItsChildrenAndReactivatingEnablesThem) {
    GameObject& parent = Make("p");
    GameObject& child = Make("c", &parent.GetTransform());
    RunFrame(world);
    log.clear();
    parent.SetActive(false);
    EXPECT_EQ(log, (Journal{"p.OnDisable", "c.OnDisable"}));
    // The child's own flag stays true; it is inactive only through its parent, which is why
    // activating the parent is enough to bring it back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    log.clear();
    RunFrame(world);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (Journal{"p.OnEnable", "c.OnEnable"}));
}

TEST_F(World, ComponentsUnderAnInactiveParentWakeOnlyWhenActivated) {
    GameObject& parent = scene.CreateGameObject("p");
    parent.SetActive(false);
    Make("c", &parent.GetTransform());
    RunFrame(world);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    // Awake was held back at creation and through a whole frame, so it comes together with
    // OnEnable here.
    EXPECT_EQ(log, (Journal{"c.Awake", "c.OnEnable"}));
}

TEST_F(World, ComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    GameObject& o = Make("a");
    Probe& probe = *o.GetComponent<Probe>();
    probe.SetEnabled(false);
    RunFrame(world);
    // Disabling before the first frame keeps Start pending instead of dropping it. The later frame
    // runs it after the second OnEnable, and Awake is not repeated.
    EXPECT_EQ(log, (Journal{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    log.clear();
    probe.SetEnabled(true);
    RunFrame(world);
    EXPECT_EQ(log, (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(World, ReparentingUnderAnInactiveParentDisables) {
    GameObject& hidden = scene.CreateGameObject("hidden");
    hidden.SetActive(false);
    GameObject& o = Make("a");
    log.clear();
    o.GetTransform().SetParent(&hidden.GetTransform());
    EXPECT_EQ(log, (Journal{"a.OnDisable"}));
    // A null parent makes the object a root again, out of reach of the inactive one, so it is
    // enabled without a SetActive call.
    o.GetTransform().SetParent(nullptr);
    EXPECT_EQ(log, (Journal{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(World, ThrowingCallbackIsLoggedAndTheOthersStillRun) {
    std::vector<std::string> errors;
    engine::Log::SetStderr(false);
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Made before the probe, so its Update throws first and a.Update can only be logged if the
    // pass goes on after the exception.
    scene.CreateGameObject("bad").AddComponent<Hook>([](Hook&) { throw std::runtime_error("boom"); });
    Make("a");
    RunFrame(world);
    // The sink writes to the local errors vector and is not tied to the world, so it must be
    // removed before the test ends. It comes before the ASSERT, which leaves the test at once on
    // failure.
    engine::Log::SetSink(nullptr);
    engine::Log::SetStderr(true);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Update"), std::string::npos);
    EXPECT_NE(errors[0].find("'bad'"), std::string::npos);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);
    EXPECT_EQ(scenetest::Only(log, "a.Update").size(), 1u);
}

TEST_F(World, ApplicationPauseReachesEnabledComponentsOnly) {
    Make("a");
    Make("b").SetActive(false);
    // Drops the creation lines and b's OnDisable, leaving just the pause and resume calls.
    log.clear();
    world.ApplicationPause(true);
    world.ApplicationPause(false);
    EXPECT_EQ(log, (Journal{"a.Pause", "a.Resume"}));
}

TEST_F(World, ClosingTheWorldDestroysWhatIsLeft) {
    {
        SceneManager other;
        Scene& s = other.CreateScene("S");
        s.CreateGameObject("x").AddComponent<Probe>("x", log);
        engine::DontDestroyOnLoad(s.CreateGameObject("y").AddComponent<Probe>("y", log).GetGameObject());
        // Cleared as the last step of the block, so the log holds only what the closing world
        // writes. The object kept across loads goes after the one in the ordinary scene.
        log.clear();
    }
    EXPECT_EQ(log, (Journal{"x.OnDisable", "x.OnDestroy", "y.OnDisable", "y.OnDestroy"}));
}

TEST(ObjectIdentity, InstanceIdsAreUniqueAndClassNamesReadable) {
    Journal log;
    SceneManager world;
    Scene& scene = world.CreateScene("S");
    GameObject& a = scene.CreateGameObject("a");
    GameObject& b = scene.CreateGameObject("b");
    Probe& p = a.AddComponent<Probe>("p", log);
    EXPECT_NE(a.GetInstanceID(), b.GetInstanceID());
    // Components and objects draw on the same ids, so a component must differ from its own object
    // too.
    EXPECT_NE(p.GetInstanceID(), a.GetInstanceID());
    EXPECT_EQ(p.ClassName(), "scenetest::Probe");
    EXPECT_EQ(a.ClassName(), "engine::GameObject");
}

}  // namespace
