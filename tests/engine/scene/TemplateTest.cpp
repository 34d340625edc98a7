/*
 * Checks how registered templates are built into object trees, given their dependencies and woken.
 * The fixture's template makes a two-object tree with a Probe on each, and its injection hook
 * writes to the same journal as the Probes, so one list shows the order of injection against
 * Awake. Instantiate builds the tree, injects all of it and then wakes it; inside an outer
 * template or scene build the waking waits for the outer build to end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "SceneTestKit.hpp"
#include "engine/scene/SceneManager.hpp"

using engine::Component;
using engine::GameObject;
using engine::Scene;
using engine::SceneManager;
using engine::Transform;
using scenetest::Journal;
using scenetest::Probe;

namespace {

struct Templates : ::testing::Test {
    Journal log;  // outlives the world, whose end still logs
    SceneManager world;
    // Initialised from the world, so it must stay declared after it. Instances made without a
    // parent land here, as this is the active scene.
    Scene& scene = world.CreateScene("Main");

    void SetUp() override {
        // piece -> face
        world.RegisterTemplate("Piece", [this](Scene& s, Transform* parent) -> GameObject& {
            // A null parent makes the piece a root of the scene.
            GameObject& root = s.CreateGameObject("Piece", parent);
            root.AddComponent<Probe>("piece", log);
            GameObject& face = s.CreateGameObject("Face", &root.GetTransform());
            face.AddComponent<Probe>("face", log);
            // One unit above the piece, which lets a test see that a local position survives being
            // placed under a parent.
            face.GetTransform().SetLocalPosition({0, 1, 0});
            return root;
        });
        // The hook receives each component as its base type; the cast picks out the Probes, whose
        // label goes into the journal.
        world.SetInjectionHook([this](Component& c) {
            if (auto* p = dynamic_cast<Probe*>(&c)) log.push_back("inject." + p->Label());
        });
    }
};

TEST_F(Templates, InjectionRunsOnTheWholeTreeBeforeAnyAwake) {
    Transform& board = scene.CreateGameObject("Board").GetTransform();
    board.SetPosition({100, 0, 0});
    GameObject& piece = world.Instantiate("Piece", &board);
    // Two passes over the tree: first all the injections, then the waking, parent before child
    // with Awake and OnEnable together for each object.
    EXPECT_EQ(log,
              (Journal{"inject.piece", "inject.face", "piece.Awake", "piece.OnEnable", "face.Awake", "face.OnEnable"}));
    EXPECT_EQ(piece.GetTransform().Parent(), &board);
    EXPECT_EQ(piece.GetTransform().GetChild(0).Position().y, 1.0f);
    // The face is at (100, 1, 0): x comes from the board, y from its own local position.
    EXPECT_EQ(piece.GetTransform().GetChild(0).Position().x, 100.0f);
}

TEST_F(Templates, PlacedInstanceIsInPlaceBeforeAwake) {
    class Where : public Component {
    public:
        // Keeps the world position seen during Awake, which a check made after Instantiate could
        // not tell from a later move.
        engine::Vector3 atAwake;

    protected:
        void Awake() override { atAwake = GetTransform().Position(); }
    };
    world.RegisterTemplate("Marker", [](Scene& s, Transform* parent) -> GameObject& {
        GameObject& o = s.CreateGameObject("Marker", parent);
        o.AddComponent<Where>();
        return o;
    });
    GameObject& m = world.Instantiate("Marker", {3, 4, 0}, 90);
    EXPECT_EQ(m.GetComponent<Where>()->atAwake, (engine::Vector3{3, 4, 0}));
    EXPECT_FLOAT_EQ(m.GetTransform().RotationZ(), 90);
    EXPECT_EQ(&m.GetScene(), world.GetActiveScene());
}

TEST_F(Templates, NestedTemplatesAreInjectedOnceAndWokenTogether) {
    world.RegisterTemplate("Pair", [this](Scene& s, Transform* parent) -> GameObject& {
        GameObject& root = s.CreateGameObject("Pair", parent);
        // Called while Pair is still being built, so these inner trees must not wake on their own.
        world.Instantiate("Piece", &root.GetTransform());
        world.Instantiate("Piece", &root.GetTransform());
        return root;
    });
    world.Instantiate("Pair");
    // Two pieces with two Probes each. A higher count would mean that the outer build injected the
    // inner trees again.
    EXPECT_EQ(scenetest::Only(log, "inject.").size(), 4u);
    // The journal's size stands for "no Awake found yet", which also makes the loop keep only the
    // first match.
    size_t lastInject = 0, firstAwake = log.size();
    for (size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind("inject.", 0) == 0) lastInject = i;
        if (log[i].ends_with(".Awake") && firstAwake == log.size()) firstAwake = i;
    }
    EXPECT_LT(lastInject, firstAwake);
    // Shows that both pieces did wake, so the order compared above is a real one.
    EXPECT_EQ(scenetest::Only(log, "piece.Awake").size(), 2u);
}

TEST_F(Templates, AnInstantiationsOwnHookFillsItsTreeInPlaceOfTheSceneManagersInsideAnOuterBuild) {
    // Inside a scene's build (nothing wakes before its end), one tree comes from a scope of its own.
    world.RegisterScene("Scenes/Mixed", [this](Scene& s) {
        s.CreateGameObject("Loose").AddComponent<Probe>("loose", log);
        // This call brings its own hook, which serves its tree alone; the plain Instantiate that
        // follows goes back to the scene manager's.
        world.Instantiate("Piece", nullptr, [this](Component& c) {
            if (auto* p = dynamic_cast<Probe*>(&c)) log.push_back("own." + p->Label());
        });
        world.Instantiate("Piece");
    });
    world.LoadSceneAsync("Mixed", engine::LoadSceneMode::Additive);
    // The load is carried out here, so the other phases of the frame are not needed.
    world.EndOfFrame();
    EXPECT_EQ(scenetest::Only(log, "own."), (Journal{"own.piece", "own.face"}));
    // The loose object is injected too, though the scene's builder made it directly and not
    // through a template.
    EXPECT_EQ(scenetest::Only(log, "inject."), (Journal{"inject.loose", "inject.piece", "inject.face"}));
    EXPECT_EQ(scenetest::Only(log, "piece.Awake").size(), 2u);
}

TEST_F(Templates, TreeBuiltInactiveWakesWhenActivated) {
    world.RegisterTemplate("Hidden", [this](Scene& s, Transform* parent) -> GameObject& {
        GameObject& o = s.CreateGameObject("Hidden", parent);
        o.AddComponent<Probe>("hidden", log);
        // Switched off while the tree is still being built, before anything could wake it.
        o.SetActive(false);
        return o;
    });
    GameObject& o = world.Instantiate("Hidden");
    // Being inactive holds back the waking but not the injection.
    EXPECT_EQ(log, (Journal{"inject.hidden"}));
    o.SetActive(true);
    // Activation runs the Awake that was held back, and does not inject a second time.
    EXPECT_EQ(log, (Journal{"inject.hidden", "hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(Templates, UnknownOrDuplicateNamesAreProgrammingErrors) {
    EXPECT_FALSE(world.HasTemplate("Nope"));
    // An unknown template throws, unlike an unknown scene, which gives back a failed operation.
    EXPECT_THROW(world.Instantiate("Nope"), std::invalid_argument);
    EXPECT_THROW(world.RegisterTemplate("Piece", {}), std::logic_error);
}

}  // namespace
