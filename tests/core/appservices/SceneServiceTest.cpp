// The scene service over real scene loads on the virtual clock, with a loading screen and an
// interstitial that record what they were asked: slots loaded and unloaded in order, the
// loading panel's minimum time and its end on failure, the reload interstitial, and the checks.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "AppServicesTestKit.hpp"
#include "core/appservices/ILoadingScreen.hpp"
#include "core/appservices/ISceneInterstitial.hpp"
#include "core/appservices/SceneService.hpp"
#include "engine/app/Time.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace appsvc_test {
namespace {

using vorel::ILoadingScreen;
using vorel::SceneService;

// Slack in the timing checks is counted in these, since a wait that is polled once a frame ends a
// little after the time it asks for.
constexpr double kFrame = 1.0 / 60.0;

// A loading panel that is visible from the frame after it is shown; records when (in game time)
// it showed, became visible and was told to go.
struct PanelRecord {
    std::int64_t shownInFrame = -1;
    double shownAt = -1;
    // Filled by the first IsVisible call that answers true, so it stays empty if nobody polls the
    // panel.
    std::optional<double> visibleAt;
    // Empty while the panel is up; the tests read a value here as proof that the panel was told to
    // go.
    std::optional<double> goneAt;
};

class FakeLoadingScreen final : public ILoadingScreen {
public:
    explicit FakeLoadingScreen(const engine::Time& time) : time_(time) {}

    std::unique_ptr<Panel> Show() override {
        // The list and the panel share the record, so a test can still read the times after the
        // service has destroyed its panel.
        records.push_back(std::make_shared<PanelRecord>());
        records.back()->shownAt = time_.CurrentTime();
        records.back()->shownInFrame = time_.FrameCount();
        return std::make_unique<FakePanel>(records.back(), time_);
    }

    std::vector<std::shared_ptr<PanelRecord>> records;

private:
    class FakePanel final : public Panel {
    public:
        FakePanel(std::shared_ptr<PanelRecord> record, const engine::Time& time)
            : record_(std::move(record)), time_(time) {}
        bool IsVisible() const override {
            // A poll in the frame of Show answers false: shown in frame 10, the panel is first
            // visible in frame 11. After Disappear it is hidden for good.
            if (record_->goneAt || time_.FrameCount() <= record_->shownInFrame) return false;
            // Keeps the first sighting, from which the minimum time is measured; later polls must
            // not move it.
            if (!record_->visibleAt) record_->visibleAt = time_.CurrentTime();
            return true;
        }
        void Disappear() override { record_->goneAt = time_.CurrentTime(); }

    private:
        std::shared_ptr<PanelRecord> record_;
        const engine::Time& time_;
    };

    const engine::Time& time_;
};

class FakeInterstitial final : public vorel::ISceneInterstitial {
public:
    bool HasAdOnGameSceneReload() const override { return enabled; }
    void ShowInterstitial(const std::string& placement, std::function<void()> completed) override {
        placements.push_back(placement);
        // The callback is held and not called, so the test itself decides when the ad ends. A
        // second call would replace the first callback.
        pending = std::move(completed);
    }

    bool enabled = true;
    std::vector<std::string> placements;
    std::function<void()> pending;
};

// Marks its scene's building and its end in a journal.
class SceneMark final : public engine::Component {
public:
    // The entry is written during construction, so "load X" lands in the journal while the scene
    // is being built. The journal is held by reference and must outlive the scenes.
    SceneMark(std::vector<std::string>& journal, std::string scene) : journal_(journal), scene_(std::move(scene)) {
        journal_.push_back("load " + scene_);
    }

protected:
    void OnDestroy() override { journal_.push_back("unload " + scene_); }

private:
    std::vector<std::string>& journal_;
    std::string scene_;
};

class SceneServiceTest : public EngineTest {
protected:
    // Scenes are registered before Main is loaded by name. Main is opened without the service, and
    // its "load Main" entry stays in the journal, so tests that compare the journal clear it
    // first.
    void SetUp() override {
        EngineTest::SetUp();
        engine::SceneManager& scenes = Engine().Scenes();
        for (const char* name : {"Main", "Game", "Level", "Other"}) {
            // The name is captured by value: it points to a string literal, which is still valid
            // when the builder runs after the loop. Capturing the loop variable by reference would
            // dangle.
            scenes.RegisterScene(std::string("Scenes/") + name, [this, name](engine::Scene& scene) {
                scene.CreateGameObject(name).AddComponent<SceneMark>(journal, name);
                if (onBuild) onBuild(name);
            });
        }
        scenes.LoadSceneAsync("Main", engine::LoadSceneMode::Single);
        Engine().RunFrames(1);
        loadingScreen.emplace(Engine().GetTime());
        settings.GameScene.m_ScenePath = "Scenes/Game";
        settings.MetaScene.m_ScenePath = "Scenes/Level";
    }
    void TearDown() override {
        // The service was given the engine's scene manager, so it goes before the engine is torn
        // down.
        service.reset();
        EngineTest::TearDown();
    }

    // Built on the first call, so a test can open scenes or change the settings before the service
    // exists. Later calls return the same one until it is reset.
    SceneService& Service() {
        if (!service) {
            service =
                std::make_unique<SceneService>(settings, Engine().Scenes(), *loadingScreen, interstitial, platform);
        }
        return *service;
    }
    double Now() { return Engine().GetTime().CurrentTime(); }
    // Runs until the task ends; false when it has not within the limit.
    bool Finish(engine::Task<>& task, double limit = 5.0) {
        return Engine().RunUntil([&] { return task.IsDone(); }, limit);
    }
    // Asks for the panel each time, so a call for a new scene normally adds a record. A load that
    // faults or is cancelled gives false here, not an exception.
    bool Load(const std::string& scene, int slot) {
        engine::Task<> task = Service().LoadScene(scene, slot, true);
        return Finish(task) && task.IsSucceeded();
    }
    bool IsOpen(const std::string& name) { return Engine().Scenes().GetSceneByName(name) != nullptr; }
    std::string ActiveSceneName() {
        engine::Scene* active = Engine().Scenes().GetActiveScene();
        return active ? active->Name() : "";
    }

    SceneService::Settings settings;
    std::optional<FakeLoadingScreen> loadingScreen;
    FakeInterstitial interstitial;
    FakePlatform platform;
    std::unique_ptr<SceneService> service;
    std::vector<std::string> journal;
    std::function<void(const std::string&)> onBuild;
};

TEST_F(SceneServiceTest, AGameSceneOpenBeforeTheStartIsTakenAsReadyYetStillShowsAndHidesThePanel) {
    Engine().Scenes().LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
    Engine().RunFrames(1);
    // Drops the entries for Main and Game, which were loaded without the service; whatever appears
    // from here on is the service's doing.
    journal.clear();

    Service().Initialize();
    ASSERT_TRUE(
        Engine().RunUntil([&] { return !loadingScreen->records.empty() && loadingScreen->records[0]->goneAt; }, 5));
    // Two further frames give anything that follows the panel's end the chance to run before the
    // journal is checked.
    Engine().RunFrames(2);
    EXPECT_TRUE(journal.empty()) << "nothing loaded or unloaded";
    EXPECT_EQ(Service().ActiveScenes(), (std::vector<std::string>{"Scenes/Game"}));
    EXPECT_EQ(ActiveSceneName(), "Game");
    EXPECT_EQ(platform.unloads, 1);
    EXPECT_TRUE(Logged(SceneService::kUnloadedAssets));
    EXPECT_FALSE(Service().IsAnySceneLoading());
}

TEST_F(SceneServiceTest, LoadingIntoASlotUnloadsWhatSitsAtItAndAboveFromTheTopDown) {
    ASSERT_TRUE(Load("Scenes/Game", 0));
    ASSERT_TRUE(Load("Scenes/Level", 1));
    EXPECT_EQ(Service().ActiveScenes(), (std::vector<std::string>{"Scenes/Game", "Scenes/Level"}));
    EXPECT_EQ(ActiveSceneName(), "Level");

    // A game-scene reload: the level goes, then the old game scene, then the new one comes.
    journal.clear();
    // The game scene belongs in slot 0, so the reload also clears slot 1 above it.
    engine::Task<> reload = Service().LoadGameScene(false);
    ASSERT_TRUE(Finish(reload));
    EXPECT_EQ(journal, (std::vector<std::string>{"unload Level", "unload Game", "load Game"}));
    EXPECT_EQ(Service().ActiveScenes(), (std::vector<std::string>{"Scenes/Game"}));
    EXPECT_EQ(ActiveSceneName(), "Game");

    // A level loads into slot 1 and unloads by loading no scene there: the game scene stays active.
    ASSERT_TRUE(Load("Level", 1));
    journal.clear();
    // Counted beforehand, so that the check below sees just the one panel added by the empty load.
    const std::size_t panels = loadingScreen->records.size();
    // The load succeeds although no scene has an empty name: the slot is emptied first, and then
    // there is nothing to put in it.
    ASSERT_TRUE(Load("", 1));
    EXPECT_EQ(journal, (std::vector<std::string>{"unload Level"}));
    EXPECT_TRUE(Logged(SceneService::kNotValid));
    EXPECT_EQ(ActiveSceneName(), "Game");
    ASSERT_EQ(loadingScreen->records.size(), panels + 1) << "an invalid scene still shows the panel";
    EXPECT_TRUE(loadingScreen->records.back()->goneAt) << "and hides it";
}

TEST_F(SceneServiceTest, ThePanelStaysAQuarterSecondOfGameTimeUnlessALevelHandlerRegistersFirst) {
    ASSERT_TRUE(Load("Scenes/Game", 0));
    // The reference is to the record and not to the list's element, so it stays good when later
    // loads make the list grow.
    const PanelRecord& plain = *loadingScreen->records.back();
    ASSERT_TRUE(plain.visibleAt && plain.goneAt);
    // The tiny allowance absorbs rounding when two clock readings are subtracted; the next line
    // allows two frames of lateness.
    EXPECT_GE(*plain.goneAt - *plain.visibleAt, SceneService::kMinimumLoadingSeconds - 1e-9);
    EXPECT_LE(*plain.goneAt - *plain.visibleAt, SceneService::kMinimumLoadingSeconds + 2 * kFrame);

    // The level's handler marks the scene activated as the level scene is built: the panel goes
    // as soon as the load is complete.
    onBuild = [this](const std::string& scene) {
        if (scene == "Level") Service().IsSceneActivated = true;
    };
    ASSERT_TRUE(Load("Scenes/Level", 1));
    const PanelRecord& early = *loadingScreen->records.back();
    // Five frames are about 0.083 s, so with a quarter-second minimum the panel must be gone in
    // under about 0.167 s.
    EXPECT_LT(*early.goneAt - *early.visibleAt, SceneService::kMinimumLoadingSeconds - 5 * kFrame);

    // Time scale 0 holds the panel: the quarter second is game time.
    Engine().GetTime().SetTimeScale(0);
    engine::Task<> held = Service().LoadScene("Scenes/Other", 2, true);
    // Two seconds is eight times the quarter second, so a wait on unscaled time would have ended
    // long before the checks.
    Engine().App().RunFor(2.0);
    EXPECT_FALSE(held.IsDone());
    EXPECT_FALSE(loadingScreen->records.back()->goneAt);
    Engine().GetTime().SetTimeScale(1);
    EXPECT_TRUE(Finish(held));
}

TEST_F(SceneServiceTest, AnEarlierLoadsTimerNeverEndsALaterLoadsPanelEarly) {
    engine::Task<> first = Service().LoadScene("Scenes/Level", 1, true);
    // The second load starts 0.15 s into the first, whose quarter second then has about 0.1 s
    // left. A timer shared by both would cut the second panel to roughly that.
    Engine().App().RunFor(0.15);
    engine::Task<> second = Service().LoadScene("Scenes/Other", 2, true);
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    ASSERT_EQ(loadingScreen->records.size(), 2u);
    const PanelRecord& later = *loadingScreen->records[1];
    EXPECT_GE(*later.goneAt - *later.visibleAt, SceneService::kMinimumLoadingSeconds - 1e-9)
        << "the first load's timer ran out " << (*loadingScreen->records[0]->visibleAt + 0.25 - *later.visibleAt)
        << " s after the second panel showed";
}

TEST_F(SceneServiceTest, AFailureInsideALoadHidesThePanelAndFailsTheTask) {
    platform.failUnload = true;
    engine::Task<> load = Service().LoadScene("Scenes/Game", 0, true);
    // Finish waits for the end of the task however it ends, so it is true for a failed one as
    // well; the next lines tell the outcomes apart.
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_THROW(load.Result(), std::runtime_error);
    ASSERT_EQ(loadingScreen->records.size(), 1u);
    EXPECT_TRUE(loadingScreen->records[0]->goneAt) << "the screen is not left covered";

    // The next load works as ever.
    platform.failUnload = false;
    EXPECT_TRUE(Load("Scenes/Level", 1));
}

TEST_F(SceneServiceTest, ASceneAskedForWhileItLoadsLoadsOnce) {
    journal.clear();
    engine::Task<> first = Service().LoadScene("Level", 1, false);
    // Asked for before any frame has run, so the first load is still under way. Both tasks must
    // end, yet the journal shows a single build.
    engine::Task<> second = Service().LoadScene("Level", 1, false);
    EXPECT_TRUE(Service().IsSceneLoading("Level"));
    EXPECT_TRUE(Service().IsAnySceneLoading());
    ASSERT_TRUE(Finish(first));
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(Logged(std::string("Level") + SceneService::kAlreadyLoading));
    EXPECT_EQ(journal, (std::vector<std::string>{"load Level"}));
    EXPECT_TRUE(loadingScreen->records.empty()) << "neither asked for the panel";
}

TEST_F(SceneServiceTest, AGameSceneReloadWithAdsWaitsForTheInterstitialWhateverItReports) {
    ASSERT_TRUE(Load("Scenes/Game", 0));

    // The argument asks for an ad, but with the setting off the reload runs directly and its task
    // covers the whole reload.
    interstitial.enabled = false;
    journal.clear();
    engine::Task<> plain = Service().LoadGameScene(true);
    ASSERT_TRUE(Finish(plain));
    EXPECT_TRUE(interstitial.placements.empty());
    EXPECT_EQ(journal, (std::vector<std::string>{"unload Game", "load Game"}));

    // With the setting on the task is done at once; the reload follows the ad's end, failed or not.
    interstitial.enabled = true;
    journal.clear();
    engine::Task<> withAd = Service().LoadGameScene(true);
    // Checked with no frame run in between. This task's end says nothing about the reload, which
    // is why the wait further down watches the journal and the service.
    EXPECT_TRUE(withAd.IsDone());
    EXPECT_EQ(interstitial.placements, (std::vector<std::string>{SceneService::kGameSceneReloadPlacement}));
    Engine().App().RunFor(1.0);
    EXPECT_TRUE(journal.empty()) << "nothing before the ad ends";
    // Stands for the end of the ad. The callback carries no result, so the service cannot tell a
    // shown ad from a failed one.
    interstitial.pending();
    ASSERT_TRUE(Engine().RunUntil([&] { return journal.size() == 2 && !Service().IsAnySceneLoading(); }, 5));
    EXPECT_EQ(journal, (std::vector<std::string>{"unload Game", "load Game"}));
}

TEST_F(SceneServiceTest, AValidSceneIsABuildScenesPathOrBareNameNotAnOpenSceneOutsideTheBuild) {
    // Created without being registered, so it is open but not part of the build; validity and
    // openness have to be answered separately.
    Engine().Scenes().CreateScene("Loose");
    struct Case {
        const char* scene;
        bool valid;
        bool open;
    };
    for (const Case& c : {Case{"Scenes/Game", true, false}, Case{"Game", true, false}, Case{"Main", true, true},
                          Case{"Scenes/Main", true, true}, Case{"Loose", false, true}, Case{"", false, false},
                          Case{"Scenes/Nowhere", false, false}}) {
        EXPECT_EQ(Service().IsSceneValid(c.scene), c.valid) << c.scene;
        EXPECT_EQ(Service().IsSceneOpen(c.scene), c.open) << c.scene;
    }
}

TEST_F(SceneServiceTest, TheServicesEndEndsItsRoutinesWhereTheyWait) {
    engine::Task<> load = Service().LoadScene("Scenes/Game", 0, true);
    bool called = false;
    // Forget gives up the task, so the flag is the one sign of whether the callback ran.
    Service().WaitUntilAsync(0.5f, [&] { called = true; }).Forget();
    // Two frames in, the quarter-second panel and the half-second wait are both still pending, so
    // the service ends in the middle of them.
    Engine().RunFrames(2);
    Service().Dispose();
    service.reset();
    // Long enough for both waits to have run out, had they survived the service.
    Engine().App().RunFor(1.0);
    EXPECT_TRUE(load.IsCanceled());
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace appsvc_test
