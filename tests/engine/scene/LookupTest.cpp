#include <gtest/gtest.h>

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

class Other final : public Component {};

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
        b.SetActive(false);
    }
};

TEST_F(Lookups, ComponentsOfAnInterfaceInComponentAndHierarchyOrder) {
    EXPECT_EQ(Labels(root.GetComponents<ILabelled>()), (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "c1"}));
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>(true)),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "b1", "c1"}));
    // Sibling order is hierarchy order.
    c.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(Labels(root.GetComponentsInChildren<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "c1", "a1", "ac1"}));
}

TEST_F(Lookups, SingleLookupsFindTheFirstInOrder) {
    EXPECT_EQ(a.GetComponentInChildren<ILabelled>()->Label(), "a1");
    EXPECT_EQ(aChild.GetComponentInParent<Labelled>()->Label(), "ac1");
    EXPECT_EQ(aChild.GetComponentInParent<Other>(), nullptr);
    EXPECT_NE(c.GetComponentInParent<Other>(), nullptr);
    EXPECT_EQ(b.GetComponentInChildren<Labelled>(), nullptr);  // inactive
    EXPECT_EQ(b.GetComponentInChildren<Labelled>(true)->Label(), "b1");
    EXPECT_EQ(c.GetComponent<Other>(), c.GetComponents<Component>()[2]);  // transform, c1, Other
    Labelled* t = aChild.GetComponent<Labelled>();
    EXPECT_EQ(t->GetComponentInParent<ILabelled>()->Label(), "ac1");
}

TEST_F(Lookups, FindObjectsOfTypeSearchesOpenScenesThenThePersistentScene) {
    GameObject& kept = world.CreateScene("Second").CreateGameObject("kept");
    kept.AddComponent<Labelled>("kept");
    GameObject& forever = scene.CreateGameObject("forever");
    forever.AddComponent<Labelled>("forever");
    engine::DontDestroyOnLoad(forever);
    EXPECT_EQ(Labels(world.FindObjectsOfType<ILabelled>()),
              (std::vector<std::string>{"r1", "r2", "a1", "ac1", "c1", "kept", "forever"}));
    EXPECT_EQ(world.FindObjectsOfType<Labelled>(true).size(), 8u);
    EXPECT_EQ(world.FindObjectOfType<Other>(), c.GetComponent<Other>());
    c.SetActive(false);
    EXPECT_EQ(world.FindObjectOfType<Other>(), nullptr);
    EXPECT_NE(world.FindObjectOfType<Other>(true), nullptr);
}

TEST(Refs, RefToAnInterfaceAndCastsReadNullOnceTheObjectIsGone) {
    SceneManager world;
    Scene& scene = world.CreateScene("S");
    GameObject& o = scene.CreateGameObject("o");
    Labelled& tag = o.AddComponent<Labelled>("t");
    Ref<ILabelled> byInterface = static_cast<ILabelled*>(&tag);
    Ref<Component> asComponent = Ref<Labelled>(tag);
    Ref<Labelled> back = engine::RefCast<Labelled>(asComponent);
    EXPECT_EQ(byInterface->Label(), "t");
    EXPECT_EQ(back.Get(), &tag);
    EXPECT_FALSE(engine::RefCast<Other>(asComponent));
    EXPECT_TRUE(back == asComponent);
    engine::Destroy(o);
    world.EndOfFrame();
    EXPECT_FALSE(byInterface);
    EXPECT_FALSE(asComponent);
    EXPECT_FALSE(back);
    EXPECT_FALSE(Ref<GameObject>());
}

}  // namespace
