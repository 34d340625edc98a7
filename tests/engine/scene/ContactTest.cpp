/*
 * Sends collision and trigger contacts to game objects by hand, without physics, and compares what
 * their components heard. Each listener turns a callback into a line of label, event and id in a
 * log the test owns, so one comparison covers who was called, with what and in which order. The
 * second test also follows ReceivesContactStays as listeners and objects are switched on and off.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneTestKit.hpp"
#include "engine/scene/SceneManager.hpp"

// The physics module defines these; the dispatch only passes them on.
namespace engine {
class Collision2D {
public:
    int id = 0;
};
class Collider2D {
public:
    int id = 0;
};
}  // namespace engine

using engine::Collider2D;
using engine::Collision2D;
using engine::Component;
using engine::GameObject;
using engine::Ref;

namespace {

class Listener : public Component {
public:
    // destroyObject makes the first contact end the whole object from inside its own callback;
    // stays is the request for stay contacts, which ReceiveStays can change later.
    Listener(std::string label, std::vector<std::string>& log, bool destroyObject = false, bool stays = true)
        : label_(std::move(label)), log_(&log), destroyObject_(destroyObject) {
        SetReceivesContactStays(stays);
    }
    void ReceiveStays(bool on) { SetReceivesContactStays(on); }

protected:
    void OnCollisionEnter2D(const Collision2D& c) override { Note("enter", c.id); }
    void OnCollisionStay2D(const Collision2D& c) override { Note("stay", c.id); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("exit", c.id); }
    void OnTriggerEnter2D(Collider2D& c) override { Note("trigger-enter", c.id); }
    void OnTriggerStay2D(Collider2D& c) override { Note("trigger-stay", c.id); }
    void OnTriggerExit2D(Collider2D& c) override { Note("trigger-exit", c.id); }

private:
    void Note(const char* what, int id) {
        log_->push_back(label_ + "." + what + "." + std::to_string(id));
        // Must come last: it destroys the listener's own object, so the line is logged before it
        // and no member is used after it.
        if (destroyObject_) engine::DestroyImmediate(GetGameObject());
    }
    std::string label_;
    // Belongs to the test and, declared there after the world, is gone before it: a listener must
    // not log while the world is torn down.
    std::vector<std::string>* log_;
    bool destroyObject_;
};

TEST(Contacts, DispatchReachesEnabledComponentsInOrderAndSurvivesDestruction) {
    engine::SceneManager world;
    auto& scene = world.CreateScene("S");
    std::vector<std::string> log;
    GameObject& o = scene.CreateGameObject("piece");
    o.AddComponent<Listener>("a", log);
    // Disabled, so it must leave no line though it stands between the two that do.
    o.AddComponent<Listener>("off", log).SetEnabled(false);
    o.AddComponent<Listener>("b", log);
    Collision2D hit{7};
    Collider2D other{9};
    o.SendCollisionEnter2D(hit);
    o.SendCollisionStay2D(hit);
    o.SendCollisionExit2D(hit);
    o.SendTriggerEnter2D(other);
    o.SendTriggerStay2D(other);
    o.SendTriggerExit2D(other);
    EXPECT_EQ(log, (std::vector<std::string>{"a.enter.7", "b.enter.7", "a.stay.7", "b.stay.7", "a.exit.7", "b.exit.7",
                                             "a.trigger-enter.9", "b.trigger-enter.9", "a.trigger-stay.9",
                                             "b.trigger-stay.9", "a.trigger-exit.9", "b.trigger-exit.9"}));

    // The first listener destroys the object: the second is not called.
    log.clear();
    GameObject& doomed = scene.CreateGameObject("doomed");
    doomed.AddComponent<Listener>("killer", log, true);
    doomed.AddComponent<Listener>("late", log);
    // Taken before the destruction, to show that it turns false at once, before EndOfFrame runs.
    Ref<GameObject> ref = doomed;
    doomed.SendCollisionEnter2D(hit);
    EXPECT_EQ(log, (std::vector<std::string>{"killer.enter.7"}));
    EXPECT_FALSE(ref);
    world.EndOfFrame();
}

TEST(Contacts, StaysReachOnlyTheComponentsThatAskAndTheObjectKnowsWhetherAnyDoes) {
    engine::SceneManager world;
    auto& scene = world.CreateScene("S");
    std::vector<std::string> log;
    GameObject& o = scene.CreateGameObject("piece");
    auto& deaf = o.AddComponent<Listener>("deaf", log, false, false);
    auto& asking = o.AddComponent<Listener>("asking", log);
    Collision2D hit{1};
    Collider2D other{2};
    // deaf misses both stays but still gets the enter: the request filters stays alone.
    o.SendCollisionStay2D(hit);
    o.SendTriggerStay2D(other);
    o.SendCollisionEnter2D(hit);
    EXPECT_EQ(log,
              (std::vector<std::string>{"asking.stay.1", "asking.trigger-stay.2", "deaf.enter.1", "asking.enter.1"}));

    // Asked for by an enabled component on an active object: what the physics reads to send stays at all.
    struct Step {
        const char* what;
        std::function<void()> change;
        bool receives;
    };
    // Its listener asks throughout, so the child answers true except while the parent's
    // deactivation reaches it, and its asking must not count for the parent.
    GameObject& child = scene.CreateGameObject("child", &o.GetTransform());
    auto& childListener = child.AddComponent<Listener>("child", log);
    // Each step builds on the state the one before left: when deaf stops asking, the other
    // listener is still disabled from the second step, so the answer is false. The destruction
    // stays last because asking can't be used after it.
    const Step steps[] = {
        {"one asks", [] {}, true},
        {"it is disabled", [&] { asking.SetEnabled(false); }, false},
        {"the other asks while this one is off", [&] { deaf.ReceiveStays(true); }, true},
        {"the object is deactivated", [&] { o.SetActive(false); }, false},
        {"it is activated again", [&] { o.SetActive(true); }, true},
        {"it stops asking", [&] { deaf.ReceiveStays(false); }, false},
        {"the disabled one is enabled again", [&] { asking.SetEnabled(true); }, true},
        {"it is destroyed", [&] { engine::DestroyImmediate(asking); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        EXPECT_EQ(o.ReceivesContactStays(), step.receives);
        EXPECT_EQ(child.ReceivesContactStays(), child.ActiveInHierarchy()) << "each object counts its own";
    }
    (void)childListener;
    world.EndOfFrame();
}

}  // namespace
