#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LevelTestKit.hpp"
#include "core/art/Palette.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "gameplay/contracts/GameStateSignal.hpp"
#include "gameplay/levels/LevelCanvasHandler.hpp"
#include "gameplay/levels/LevelHeaderText.hpp"
#include "gameplay/levels/LevelPanelTemplates.hpp"
#include "gameplay/levels/PrefabLevelHandler.hpp"
#include "support/HeadlessEngine.hpp"

namespace vorel::testing {
namespace {

// A level handler that only raises its events when told: the layer's side of the sequence.
class FakeLevelHandler final : public engine::Component, public ILevelHandler {
public:
    // Shared ownership stays here and Level() lends out the raw pointer. A test that wants a
    // header sets its text before Initialize; left alone, the level counts as one with an empty
    // header.
    std::shared_ptr<PrefabLevel> level = std::make_shared<PrefabLevel>();

    // The events are returned by reference to the stored members, so a test's Invoke reaches
    // whatever the layer subscribed.
    LevelStartEvent& OnLevelStart() override { return start_; }
    MiniGameStartEvent& OnMiniGameStart() override { return miniGameStart_; }
    MiniGameCompleteEvent& OnMiniGameComplete() override { return miniGameComplete_; }
    LevelCompleteEvent& OnLevelComplete() override { return complete_; }
    engine::GameObject& HandlerObject() const override { return GetGameObject(); }
    LevelBase* Level() const override { return level.get(); }
    bool HasMiniGame() const override { return true; }
    // Fixed answers: raising the start or complete event does not change them, so the layer is
    // tested on the events alone.
    bool IsStarted() const override { return false; }
    bool IsComplete() const override { return false; }
    void Initialize(LevelBase&) override {}
    // The commands do nothing, which leaves the test's own Invoke calls as the only source of
    // events.
    void StartLevel() override {}
    void CompleteLevel(bool) override {}

private:
    LevelStartEvent start_;
    MiniGameStartEvent miniGameStart_;
    MiniGameCompleteEvent miniGameComplete_;
    LevelCompleteEvent complete_;
};

// A level object with the shipped layer under it, on a headless engine with the header template.
class CanvasWorld {
public:
    // Order matters here: the signal, the templates and the factory are ready before the layer is
    // constructed, and the level object is switched on last.
    CanvasWorld() {
        bus_.DeclareSignal<GameStateSignal>().OptionalSubscriber();
        LevelPanelTemplates::Register(Scenes(), headless_.Engine().Renderer());
        // The factory captures a plain pointer to the scene manager, so it must not be used after
        // the engine is gone.
        engine::SceneManager* scenes = &Scenes();
        factory_ = std::make_unique<BaseLevelPanel::Factory>([scenes](std::string name) {
            engine::GameObject& made = scenes->Instantiate(name);
            // The scene owns the component, so the shared pointer gets a deleter that does
            // nothing; a normal one would destroy the panel a second time. The pointer therefore
            // does not keep a panel alive once its object is destroyed.
            return std::shared_ptr<BaseLevelPanel>(made.GetComponent<BaseLevelPanel>(), [](BaseLevelPanel*) {});
        });
        engine::Scene& scene = Scenes().CreateScene("Level");
        engine::GameObject& root = scene.CreateGameObject("Level");
        // Kept inactive while it is assembled, so that the layer has its bus and factory before it
        // first becomes active.
        root.SetActive(false);
        handler_ = &root.AddComponent<FakeLevelHandler>();
        LevelPanelTemplates::AddLevelCanvas(root);
        // The true includes inactive objects; the root is still switched off at this point, and a
        // plain search would pass the layer by.
        canvas_ = root.GetComponentInChildren<LevelCanvasHandler>(true);
        canvas_->Construct(bus_, *factory_);
        root.SetActive(true);
    }
    // The engine stops in the destructor's body, while the bus and the factory still exist, since
    // members are destroyed only after the body has run.
    ~CanvasWorld() { headless_.Stop(); }

    engine::SceneManager& Scenes() { return headless_.Engine().Scenes(); }
    FakeLevelHandler& Handler() { return *handler_; }
    LevelCanvasHandler& Canvas() { return *canvas_; }
    engine::di::SignalBus& Bus() { return bus_; }
    double Now() { return headless_.Engine().GetTime().UnscaledTime(); }
    void RunFor(double seconds) { headless_.RunFor(seconds); }
    void RunFrames(int frames) { headless_.RunFrames(frames); }
    void SetTimeScale(double scale) { headless_.SetTimeScale(scale); }
    // Inactive headers count too, so zero means that no header exists, not merely that none is
    // visible.
    int HeaderCount() { return static_cast<int>(Scenes().FindObjectsOfType<LevelHeaderText>(true).size()); }

private:
    // Declared before the engine and so destroyed after it, which keeps the bus valid while
    // components are torn down.
    engine::di::SignalBus bus_;
    HeadlessEngine headless_{3};
    std::unique_ptr<BaseLevelPanel::Factory> factory_;
    FakeLevelHandler* handler_ = nullptr;
    LevelCanvasHandler* canvas_ = nullptr;
};

TEST(LevelCanvas, TheLevelsHeaderPopsInARealTenthAfterInitialisingAndEachMiniGameSwapsItForItsOwn) {
    CanvasWorld world;
    world.Handler().level->headerText = "A";
    // Real time: a frozen game still shows the header.
    world.SetTimeScale(0);
    world.Canvas().Initialize(world.Handler());
    // The two runs bracket the tenth: 0.1 - 2/60 is about 0.067 s, still too early, and 3/60 more
    // gives about 0.117 s, one frame past it.
    world.RunFor(0.1 - 2.0 / 60.0);
    EXPECT_EQ(world.HeaderCount(), 0);
    world.RunFor(3.0 / 60.0);
    LevelHeaderText* a = world.Canvas().HeaderText();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetTransform().Parent(), world.Canvas().SafeArea());
    const engine::Vector2 at = a->GetRectTransform()->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, -250.0f);
    EXPECT_EQ(a->Text(), "A");
    world.SetTimeScale(1);
    world.RunFor(0.3);
    EXPECT_NEAR(a->GetRectTransform()->LocalScale().x, 1.0f, 0.01f);

    // The mini-game starts: A pops out, B pops in.
    engine::GameObject& miniGameObject = world.Handler().GetGameObject().GetScene().CreateGameObject("MiniGame");
    auto& miniGame = miniGameObject.AddComponent<DefaultMiniGameHandler>();
    auto data = MakeMiniGame("m");
    data->headerText = "B";
    miniGame.Initialize(world.Handler(), *data);
    // The Ref turns empty when the panel is destroyed, which the raw pointer cannot tell; it is
    // taken while the header still exists.
    engine::Ref<LevelHeaderText> first(*a);
    // The swap happens inside this call. Before another frame runs, the new header is already the
    // current one while the old one is still on its way out, so for a moment both exist.
    world.Handler().OnMiniGameStart().Invoke(0, miniGame);
    ASSERT_NE(world.Canvas().HeaderText(), nullptr);
    EXPECT_NE(world.Canvas().HeaderText(), a);
    EXPECT_EQ(world.Canvas().HeaderText()->Text(), "B");
    EXPECT_EQ(a->State(), UIState::IsDisappearing);
    world.RunFor(0.4);
    EXPECT_FALSE(first);
    EXPECT_EQ(world.HeaderCount(), 1);

    // The level completes: the header goes too.
    world.Handler().OnLevelComplete().Invoke(0, world.Handler(), false);
    // The same 0.4 s as for the swap gives the pop-out time to end and the object time to be
    // destroyed.
    world.RunFor(0.4);
    EXPECT_EQ(world.HeaderCount(), 0);
}

// Covers both ways in: the level's own empty text, given well over the tenth of a second to
// appear, and a direct request with an empty string.
TEST(LevelCanvas, AnEmptyHeaderShowsNothing) {
    CanvasWorld world;
    world.Canvas().Initialize(world.Handler());
    world.RunFor(0.5);
    EXPECT_EQ(world.HeaderCount(), 0);
    world.Canvas().TryShowHeaderText("");
    world.RunFrames(2);
    EXPECT_EQ(world.HeaderCount(), 0);
}

TEST(LevelCanvas, WinningOrLosingFadesTheLayerOutThenSwitchesOffCanvasRaycastsAndInput) {
    for (GameState end : {GameState::Won, GameState::Failed}) {
        SCOPED_TRACE(static_cast<int>(end));
        CanvasWorld world;
        world.Canvas().Initialize(world.Handler());
        auto* group = world.Canvas().GetComponent<engine::ui::CanvasGroup>();
        auto* canvas = world.Canvas().GetComponent<engine::ui::Canvas>();
        // The signal carries the new state first and the previous one second. Entering Playing
        // must leave the layer fully opaque, which gives the fade below a known start.
        world.Bus().Fire(GameStateSignal{GameState::Playing, GameState::Ready});
        world.RunFrames(2);
        EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
        world.Bus().Fire(GameStateSignal{end, GameState::Playing});
        // At 0.12 s the fade is under way, and the canvas must still be enabled or the rest of the
        // fade would not be seen. By 0.32 s in all it has ended and the switches are off.
        world.RunFor(0.12);
        EXPECT_GT(group->Alpha(), 0.0f);
        EXPECT_LT(group->Alpha(), 1.0f);
        EXPECT_TRUE(canvas->Enabled());
        world.RunFor(0.2);
        EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
        EXPECT_FALSE(canvas->Enabled());
        EXPECT_FALSE(group->BlocksRaycasts());
        EXPECT_FALSE(group->Interactable());
        // Appear brings it back on as its fade starts.
        world.Canvas().Appear();
        // Two frames are far fewer than the fade out took, so this catches switches that would
        // come back only at the end of the fade.
        world.RunFrames(2);
        EXPECT_TRUE(canvas->Enabled());
        EXPECT_TRUE(group->Interactable());
    }
}

TEST(LevelCanvas, ABlankHeaderLogsTextIsNullAndShowsItsFrameWithoutTheTextArea) {
    CanvasWorld world;
    world.Canvas().Initialize(world.Handler());
    // Created before the header is requested, so that the line logged during the request is
    // caught.
    LogLines log;
    // A white-space header is no empty one: a panel is made, without its text area.
    world.Canvas().TryShowHeaderText("  ");
    world.RunFrames(3);
    LevelHeaderText* header = world.Canvas().HeaderText();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Text is null!"));
    // ActiveSelf shows that the text area itself was switched off, while the check below shows
    // that the panel around it stays active.
    EXPECT_FALSE(header->textArea->GetGameObject().ActiveSelf());
    EXPECT_TRUE(header->GetGameObject().ActiveInHierarchy());
}

TEST(LevelCanvas, APanelWithThreeInOrderPositionsShowsAtTheSecondFirst) {
    CanvasWorld world;
    world.Canvas().Initialize(world.Handler());
    // Create only makes the panel under the safe area; the positions and text are set before
    // Appear, which uses them.
    auto* header = world.Canvas().Create<LevelHeaderText>(std::string(LevelPanelTemplates::kHeaderText));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetTransform().Parent(), world.Canvas().SafeArea());
    // The second entry, (0, 20), differs from both neighbours in x and in y, so the two checks
    // below cannot pass for either of the others.
    header->SetAppearPositions({{-10, 0}, {0, 20}, {30, 0}});
    header->SetTextValue("Go");
    // The task is let go rather than awaited, because the frames run by the test are what carry it
    // forward.
    header->Appear().Forget();
    world.RunFrames(2);
    const engine::Vector2 at = header->GetRectTransform()->AnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 0.0f);
    EXPECT_FLOAT_EQ(at.y, 20.0f);
}

// The real game: a level template with the shipped layer and a mini-game, played.
TEST(LevelCanvas, ALevelOfTheGameShowsItsHeaderUnderItsOwnLayerAndTheClassicLevelShowsNone) {
    {
        // Started without level settings, this game has a handler and a layer but no header. The
        // surrounding block ends it before the second game starts.
        auto classic = StartGame(nullptr);
        classic->RunFor(0.5);
        auto* handler = classic->Engine().Scenes().FindObjectOfType<PrefabLevelHandler>();
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(handler->CanvasHandler(), nullptr);
        EXPECT_EQ(classic->Engine().Scenes().FindObjectOfType<LevelHeaderText>(true), nullptr);
    }
    // The last argument names the template registered below; the two strings must stay equal for
    // the level to be built from it.
    auto level = MakeLevel("WithHeader", false, "Test/HeaderLevel");
    level->headerText = "Merge the fruit!";
    // The callback receives the engine so that the test's template can be registered before the
    // level that names it is built.
    auto game = StartGame(MakeSettings(MakeSet("pool", {level})), [](engine::Engine& engine) {
        engine.Scenes().RegisterTemplate("Test/HeaderLevel",
                                         [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                             engine::GameObject& root = scene.CreateGameObject("HeaderLevel", parent);
                                             root.AddComponent<PrefabLevelHandler>();
                                             LevelPanelTemplates::AddLevelCanvas(root);
                                             return root;
                                         });
    });
    // Leaves room for the launch and for the header's delay of a tenth of a second.
    game->RunFor(0.5);
    auto* handler = game->Engine().Scenes().FindObjectOfType<PrefabLevelHandler>();
    ASSERT_NE(handler, nullptr);
    LevelCanvasHandler* layer = handler->CanvasHandler();
    ASSERT_NE(layer, nullptr);
    LevelHeaderText* header = layer->HeaderText();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textMesh->GetText(), "Merge the fruit!");
    EXPECT_EQ(header->GetTransform().Parent(), layer->SafeArea());
}

}  // namespace
}  // namespace vorel::testing
