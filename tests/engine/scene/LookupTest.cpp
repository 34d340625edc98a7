/*
 * Checks which components the lookups find and in what order, both from one object through its
 * children or parents and across all scenes of a world. A fixed tree of labelled components, one
 * branch of it inactive, lets each result be compared as a list of labels. The world-wide search
 * for enabled components is compared with a filtered walk after each of a series of changes. The
 * last test covers references and casts, which must read null once their object is destroyed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SceneTestKit.hpp"
#include "engine/scene/SceneManager.hpp"

using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::Scene;
using engine::SceneManager;

namespace {

// Not a Component itself, so a lookup by this type has to match components by an interface they
// also implement.
class ILabelled {
public:
    virtual ~ILabelled() = default;
    virtual std::string Label() const = 0;
};

class Labelled final : public Component, public ILabelled {
public:
    explicit Labelled(std::string label) : label_(std::move(label)) {}
    std::string Label() const override { return label_; }

private:
    std::string label_;
};

// Carries no label and sits on c alone, which makes it the type for lookups that should miss
// elsewhere.
class Other final : public Component {};

// Keeps the order of the list, since order is what the tests compare. The pointers must be live
// and not null.
std::vector<std::string> Labels(const std::vector<ILabelled*>& list) {
    std::vector<std::string> out;
    for (auto* l : list) out.push_back(l->Label());
    return out;
}

// root[r1, r2] -> a[a1] -> a_child[ac1]
//              -> b (inactive)[b1]
//              -> c[c1, Other]
struct Lookups : ::testing::Test {
    SceneManager world;
    // The references below are filled in this order, so a parent must be declared before its
    // children, and the siblings a, b and c get their hierarchy order from it.
    Scene& scene = world.CreateScene("Main");
    GameObject& root = scene.CreateGameObject("root");
    GameObject& a = scene.CreateGameObject("a", &root.GetTransform());
    GameObject& aChild = scene.CreateGameObject("a_child", &a.GetTransform());
    GameObject& b = scene.CreateGameObject("b", &root.GetTransform());
    GameObject& c = scene.CreateGameObject("c", &root.GetTransform());

    void SetUp() override {
        root.AddComponent<Labelled>("r1");
        c.AddComponent<Labelled>("c1");  // added before the others: component order is per object
        root.AddComponent<Labelled>("r2");
        a.AddComponent<Labelled>("a1");
        aChild.AddComponent<Labelled>("ac1");
        b.AddComponent<Labelled>("b1");
        c.AddComponent<Other>();
        // Left inactive so that b1 shows up only in lookups that ask for inactive objects too.
        b.SetActive(false);
    }
};

TEST_F(Lookups, ComponentsOfAnInterfaceInComponentAndHierarchyOrder) {
    EXPECT_EQ(Labels(root.GetComponents<ILabelled>()), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "c1"}));
    // With inactive objects included, b1 takes its hierarchy place between a's subtree and c, not
    // the end of the list.
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>(true)),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "b1", "c1"}));
    // Sibling order is hierarchy order.
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "c1", "a1", "ac1"}));
}

TEST_F(Lookups, SingleLookupsFindTheFirstInOrder) {
    EXPECT_EQ(a.GetComponentInChildren<ILabelled>()->Label(), "a1");
    // The search upwards starts at the object itself, so it gives ac1 and not the parent's a1.
    EXPECT_EQ(aChild.GetComponentInParent<Labelled>()->Label(), "ac1");
    // Other is on c, which is in a different branch and not an ancestor.
    EXPECT_EQ(aChild.GetComponentInParent<Other>(), nullptr);
    EXPECT_NE(c.GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Labelled>(), nullptr);  // inactive
    EXPECT_EQ(b.GetComponentInChildren<Labelled>(true)->Label(), "b1");
    EXPECT_EQ(c.GetComponent<Other>(), c.GetComponents<Component>()[2]);  // transform, c1, Other
    Labelled* t = aChild.GetComponent<Labelled>();
    // Asked on a component, the lookup starts from the object that component is on.
    EXPECT_EQ(t->GetComponentInParent<ILabelled>()->Label(), "ac1");
}

TEST_F(Lookups, FindObjectsOfTypeSearchesOpenScenesThenThePersistentScene) {
    GameObject& kept = world.CreateScene("Second").CreateGameObject("kept");
    kept.AddComponent<Labelled>("kept");
    GameObject& forever = scene.CreateGameObject("forever");
    forever.AddComponent<Labelled>("forever");
    // Moves the object out of the first scene, which is why its label comes last below, even after
    // the scene opened second.
    engine::DontDestroyOnLoad(forever);
    EXPECT_EQ(Labels(world.FindObjectsOfType<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "c1", "kept", "forever"}));
    // The seven active ones listed above plus b1.
    EXPECT_EQ(world.FindObjectsOfType<Labelled>(true).size(), 8u);
    EXPECT_EQ(world.FindObjectOfType<Other>(), c.GetComponent<Other>());
    c.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Other>(true), nullptr);
}

// The registry answer must be the walk's answer less what is not enabled, after every kind of change.
TEST_F(Lookups, EnabledObjectsOfTypeFollowEveryChangeInHierarchyOrder) {
    auto walked = [this] {
        std::vector<ILabelled*> enabled;
        for (ILabelled* l : world.FindObjectsOfType<ILabelled>()) {
            // The walk also returns disabled components on active objects, so they are filtered
            // out here. The cast goes across from the interface to Component and cannot give null,
            // as Labelled is the only class that implements ILabelled.
            if (dynamic_cast<Component*>(l)->IsActiveAndEnabled()) enabled.push_back(l);
        }
        return Labels(enabled);
    };
    auto labelled = [this] {
        std::vector<ILabelled*> all;
        for (Labelled* l : world.FindEnabledObjectsOfType<Labelled>()) all.push_back(l);
        return Labels(all);
    };
    Scene* second = nullptr;
    GameObject* made = nullptr;
    struct Step {
        const char* name;
        std::function<void()> make;
    };
    // The steps build on each other and must run in this order: each starts from the tree the
    // earlier ones left behind.
    const Step steps[] = {
        {"as set up (the registry is made now)", [] {}},
        {"a component disabled", [&] { root.GetComponents<Labelled>()[1]->SetEnabled(false); }},
        {"enabled again", [&] { root.GetComponents<Labelled>()[1]->SetEnabled(true); }},
        {"an inactive object activated", [&] { b.SetActive(true); }},
        {"a subtree deactivated", [&] { a.SetActive(false); }},
        {"and activated", [&] { a.SetActive(true); }},
        {"a child moved first", [&] { c.GetTransform().SetAsFirstSibling(); }},
        {"a subtree moved under another", [&] { a.GetTransform().SetParent(&c.GetTransform()); }},
        {"a component added",
         [&] {
             // Placed under b, so the later step that destroys b must take m1 out together with
             // b1.
             made = &scene.CreateGameObject("made", &b.GetTransform());
             made->AddComponent<Labelled>("m1");
         }},
        {"a component added on a lower object", [&] { aChild.AddComponent<Labelled>("ac2"); }},
        {"an object destroyed at the end of the frame",
         [&] {
             engine::Destroy(b);
             // Destroy only marks b; without this call it would still be found when the step is
             // checked.
             world.EndOfFrame();
         }},
        {"a component destroyed at once", [&] { engine::DestroyImmediate(*root.GetComponent<Labelled>()); }},
        {"a scene opened before the persistent one",
         [&] {
             second = &world.CreateScene("Second");
             second->CreateGameObject("s").AddComponent<Labelled>("s1");
         }},
        {"a tree kept across loads", [&] { engine::DontDestroyOnLoad(root); }},
        {"a root made in the first scene", [&] { scene.CreateGameObject("late").AddComponent<Labelled>("late"); }},
    };
    for (const Step& step : steps) {
        // The change comes before both searches, so from the second step on the registries already
        // exist and must have kept up with it.
        step.make();
        SCOPED_TRACE(step.name);
        const std::vector<std::string> want = walked();
        std::vector<ILabelled*> found;
        for (ILabelled* l : world.FindEnabledObjectsOfType<ILabelled>()) found.push_back(l);
        EXPECT_EQ(Labels(found), want);
        EXPECT_EQ(labelled(), want);  // a second registry, of the concrete type, agrees
    }
    // The first scene now holds only late, and Second holds s1. The rest is root's tree in the
    // persistent scene: r1 was destroyed, b is gone with its child, and a now hangs under c, so c1
    // comes before a1, ac1 and ac2.
    EXPECT_EQ(labelled(), (std::vector<std::string>{"late", "s1", "r2", "c1", "a1", "ac1", "ac2"}));
}

TEST(Refs, RefToAnInterfaceAndCastsReadNullOnceTheObjectIsGone) {
    SceneManager world;
    Scene& scene = world.CreateScene("S");
    GameObject& o = scene.CreateGameObject("o");
    Labelled& tag = o.AddComponent<Labelled>("t");
    Ref<ILabelled> byInterface = static_cast<ILabelled*>(&tag);
    Ref<Component> asComponent = Ref<Labelled>(tag);
    // Going up to Component and back must give the same object, while the cast to Other below
    // gives a null reference instead of a wrong one.
    Ref<Labelled> back = engine::RefCast<Labelled>(asComponent);
    EXPECT_EQ(byInterface->Label(), "t");
    EXPECT_EQ(back.Get(), &tag);
    EXPECT_FALSE(engine::RefCast<Other>(asComponent));
    EXPECT_TRUE(back == asComponent);
    engine::Destroy(o);
    // From here on o and tag refer to a destroyed object and must not be used; only the Ref values
    // can still be asked.
    world.EndOfFrame();
    EXPECT_FALSE(byInterface);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(back);
    EXPECT_FALSE(Ref<GameObject>());
}

}  // namespace
