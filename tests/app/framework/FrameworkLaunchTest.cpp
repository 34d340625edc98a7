// The built game's launch from nothing: the loading scene brings the framework up and goes, the
// main and game scenes run as children of the framework scope and read its one settings copy,
// a restart builds the scope anew, a start in the main scene meets the version gate, and the
// settings file's values and a button's press reach the running game.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/VorelGame.hpp"
#include "app/composition/SceneFixture.hpp"
#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/MainCameraHandler.hpp"
#include "core/common/VorelProduct.hpp"
#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundService.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "core/sound/SoundType.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Log.hpp"
#include "engine/os/Browser.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Text.hpp"
#include "framework/deeplinks/DeepLinks.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/loading/LoadingSceneHandler.hpp"
#include "framework/popups/VorelPopupHandler.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/startup/UpdatePopup.hpp"
#include "framework/startup/VorelFrameworkContext.hpp"
#include "framework/startup/VorelFrameworkData.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"
#include "framework/startup/VorelFrameworkInjector.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/sound/SoundManager.hpp"

namespace vorel::testing {
namespace {

// Null both when no handler is registered and when the registered one is of another type, so a
// null check on the result covers both.
VorelFrameworkHandler* Handler() {
    return dynamic_cast<VorelFrameworkHandler*>(VorelFramework::frameworkHandler());
}

// Inactive scopes count too, so a leftover that was merely switched off still shows in the size.
std::vector<VorelFrameworkContext*> FrameworkScopes(HeadlessGame& game) {
    return game.Engine().Scenes().FindObjectsOfType<VorelFrameworkContext>(/*includeInactive=*/true);
}

// The built-in settings with some fields changed, written to a file of the test's folder.
std::filesystem::path EditedSettings(const std::filesystem::path& folder, const nlohmann::json& changes) {
    std::ifstream in(VorelFrameworkSettings::BuiltInPath());
    nlohmann::json settings = nlohmann::json::parse(in);
    // A merge patch goes into nested objects: changing one field of soundSettings leaves its other
    // fields as built in. A null in the changes would remove the field.
    settings.merge_patch(changes);
    const std::filesystem::path file = folder / "settings.json";
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is handed to a game.
    std::ofstream(file) << settings.dump();
    return file;
}

TEST(FrameworkLaunch, FromNothingTheGameSceneComesUpTheLoadingSceneGoesAndTheFrameworkStays) {
    // The test runs no frames of its own, so the launch has to be over by the time this
    // constructor returns.
    HeadlessGame game{3};
    engine::SceneManager& scenes = game.Engine().Scenes();
    EXPECT_EQ(scenes.ScenePathByBuildIndex(0), "Scenes/LoadingScene");
    EXPECT_EQ(scenes.GetSceneByName(kLoadingSceneName), nullptr);
    EXPECT_TRUE(scenes.FindObjectsOfType<LoadingSceneHandler>(true).empty());
    // One injector is left: the main scene's.
    EXPECT_EQ(scenes.FindObjectsOfType<VorelFrameworkInjector>(true).size(), 1u);

    // An ASSERT, because the lines below dereference the handler.
    ASSERT_NE(Handler(), nullptr);
    EXPECT_TRUE(Handler()->IsInitialized());
    // The handler lives in the persistent scene rather than in the loading scene, which is gone by
    // now.
    EXPECT_EQ(&Handler()->GetScene(), &scenes.PersistentScene());
    ASSERT_EQ(FrameworkScopes(game).size(), 1u);
    engine::di::Container& framework = FrameworkScopes(game).front()->Container();
    EXPECT_TRUE(framework.IsInitialized());
    // Addresses are compared here and below: a second container or settings object with equal
    // contents would fail.
    EXPECT_EQ(&Handler()->Container(), &framework);
    // The main scene's scope is the framework's child, and every scope reads the one settings copy.
    engine::di::Container& main = MainInstaller(game).Container();
    EXPECT_EQ(main.Parent(), &framework);
    EXPECT_EQ(game.GameContainer().Parent(), &main);
    EXPECT_EQ(game.GameContainer().Resolve<VorelFrameworkSettings>().get(), &Handler()->FrameworkSettings());
    EXPECT_EQ(&VorelFramework::Settings(), &Handler()->FrameworkSettings());
}

TEST(FrameworkLaunch, TheLaunchKeepsErrorsOnlyUnlessALogTypeWasStored) {
    struct Case {
        int storedType;  // -1: none stored
        engine::LogLevel filter;
    };
    const Case cases[] = {{-1, engine::LogLevel::Error}, {2, engine::LogLevel::Warning}, {3, engine::LogLevel::Debug}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedType);
        // None of the cases expects Info, so a launch that leaves the level alone fails every one
        // of them.
        engine::Log::SetLevel(engine::LogLevel::Info);
        HeadlessEngine headless;
        // For -1 the key stays absent instead of being written as -1, which is the state of a
        // first launch.
        if (c.storedType >= 0) {
            headless.Engine().Prefs().SetInt(ApplicationService::kActiveLogTypeKey, c.storedType);
        }
        // The preference has to be stored before this call, since the level is checked right after
        // it without running a frame.
        RegisterGame(headless.Engine());
        EXPECT_EQ(engine::Log::GetLevel(), c.filter);
    }
    // The level is shared by the whole process, so it is put back for the tests that follow.
    engine::Log::SetLevel(engine::LogLevel::Info);
}

TEST(FrameworkLaunch, AFirstStartUpMakesTheUserKnownAndEachCountsASession) {
    const TempFolder folder("vorel-launch");
    {
        // The inner braces destroy this game before the next one starts on the same folder. The
        // second can therefore know of the first session only through what was stored there.
        HeadlessGame game{4, HeadlessGame::Until::HeldPiece, folder.Path()};
        EXPECT_FALSE(VorelFrameworkData::IsNewUser(game.Engine().Prefs()));
        EXPECT_EQ(VorelFrameworkData::SessionCount(game.Engine().Prefs()), 1);
        EXPECT_FALSE(game.Engine().Prefs().GetString(SaveKeys::kFirstOpenTime).empty());
        // The day of the first opening is day 0.
        EXPECT_EQ(VorelFramework::GetDayIndexAfterFirstOpen(), 0);
    }
    {
        HeadlessGame game{4, HeadlessGame::Until::HeldPiece, folder.Path()};
        // One session read back from the folder plus this launch makes 2.
        EXPECT_EQ(VorelFrameworkData::SessionCount(game.Engine().Prefs()), 2);
    }
}

TEST(FrameworkLaunch, RestartLoadsTheFirstSceneAloneAndBuildsTheFrameworkScopeAnew) {
    HeadlessGame game{5};
    VorelFrameworkHandler* before = Handler();
    // The reference turns empty when the scope is destroyed, which the wait below relies on; a raw
    // pointer could not tell.
    engine::Ref<VorelFrameworkContext> oldScope = FrameworkScopes(game).front();
    // Kept only to compare addresses with the new container; it must not be dereferenced after the
    // restart.
    engine::di::Container* oldMain = &MainInstaller(game).Container();
    int restarting = 0;
    auto heard = before->OnBeforeRestart.AddListener([&] { ++restarting; });

    before->Restart();
    // Checked before any frame runs: listeners are told within the Restart call itself.
    EXPECT_EQ(restarting, 1);
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // The order of the conditions matters. Handler() can be null during the restart, so it
            // is tested before it is used, and MainInstaller throws while there is no main scene,
            // so it comes last, behind the board check.
            return !oldScope && Handler() && Handler()->IsInitialized() && game.IsBoardReady() &&
                   &MainInstaller(game).Container() != oldMain;
        },
        20));
    ASSERT_TRUE(game.PlayFromHomeMenu());
    EXPECT_EQ(FrameworkScopes(game).size(), 1u) << "the old scope is gone";
    // The handler is fetched again here, because the one in before belongs to the time before the
    // restart.
    EXPECT_EQ(MainInstaller(game).Container().Parent(), &Handler()->Container());
    EXPECT_EQ(game.Engine().Scenes().GetSceneByName(kLoadingSceneName), nullptr);
    // The launch counted the first session and the restart the second, within one run of the
    // engine.
    EXPECT_EQ(VorelFrameworkData::SessionCount(game.Engine().Prefs()), 2);
}

TEST(FrameworkLaunch, TheVersionGateHoldsOnlyAStartInTheMainScene) {
    const TempFolder folder("vorel-launch");
    // Both halves below use this one file, so the scene they start in decides the outcome. Their
    // data folders differ, otherwise the session counted by the normal launch would spoil the 0
    // expected behind the gate.
    const std::filesystem::path settings = EditedSettings(folder.Path(), {{"latestAppVersion", "9.0.0"}});
    {
        // A normal launch starts in the loading scene: no gate, a full start-up.
        HeadlessGame game{6, HeadlessGame::Until::HeldPiece, folder.Path() / "normal", {settings}};
        EXPECT_EQ(VorelFrameworkData::SessionCount(game.Engine().Prefs()), 1);
        EXPECT_TRUE(Handler()->PopupHandler()->ActivePopups().empty());
    }
    {
        HeadlessGame game{6, HeadlessGame::Until::HeldPiece, folder.Path() / "main", {settings, kMainSceneName}};
        VorelFrameworkHandler& handler = *Handler();
        // The handler reports itself initialised even when the gate holds. The held start shows in
        // what has not happened: progress stays at 0.7, there is no ads service, the user is still
        // new and no session is counted.
        ASSERT_TRUE(game.RunUntil([&] { return handler.IsInitialized(); }, 5));
        // The size is asserted first because the next line takes the front element.
        ASSERT_EQ(handler.PopupHandler()->ActivePopups().size(), 1u);
        auto* popup = dynamic_cast<UpdatePopup*>(handler.PopupHandler()->ActivePopups().front().Get());
        ASSERT_NE(popup, nullptr);
        EXPECT_FLOAT_EQ(handler.LoadingProgress().Value(), 0.7f);
        EXPECT_EQ(handler.AdsService(), nullptr) << "no ads past the gate";
        EXPECT_TRUE(VorelFrameworkData::IsNewUser(game.Engine().Prefs()));
        EXPECT_EQ(VorelFrameworkData::SessionCount(game.Engine().Prefs()), 0);
        // Its text names the product, the latest version and the store; its button opens the store.
        game.RunFrames(2);
        EXPECT_NE(popup->content->GetText().find("Vorel Merge"), std::string::npos) << popup->content->GetText();
        EXPECT_NE(popup->content->GetText().find("9.0.0"), std::string::npos);
        popup->UpdateApp();
        // The engine's browser keeps a list of the pages it was asked to open, and the test reads
        // the result there.
        const auto& opened = handler.Container().Resolve<engine::Browser>()->Opened();
        ASSERT_EQ(opened.size(), 1u);
        // The desktop build stands in for the Android one: the store is the Play store's page.
        EXPECT_EQ(opened[0].url, std::string(UpdatePopup::kPlayStorePage) + std::string(kVorelIdentifier));
    }
}

TEST(FrameworkLaunch, TheSettingsFilesValuesReachTheServicesThatUseThem) {
    const TempFolder folder("vorel-launch");
    const std::filesystem::path settings = EditedSettings(
        folder.Path(),
        {{"soundSettings", {{"mergePitchDiff", 0.3}, {"mergeItemSoundLevel", 0.5}}}, {"activeBottomBooster", true}});
    HeadlessGame game{7, HeadlessGame::Until::HeldPiece, folder.Path() / "data", {settings}};
    // A second game scene is built before the checks, so the values must reach a reloaded scope
    // and not just the first one.
    ASSERT_TRUE(ReloadGameScene(game));
    // The game camera makes room for the booster bar.
    auto* camera = game.Engine().Scenes().FindObjectOfType<MainCameraHandler>();
    ASSERT_NE(camera, nullptr);
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().y, MainCameraHandler::kBottomBoosterHeight);

    // Lets kFirstSoundPlayFix pass, with a second to spare, before the first merge signal is
    // fired.
    game.RunFor(SoundManager::kFirstSoundPlayFix + 1.0);
    auto& bus = game.GameContainer().Bus();
    SoundManager& sounds = game.Resolve<SoundManager>();
    bus.Fire(AudioSignal{AudioSignalType::Merge});
    // Read after the first merge, so the later difference is the step of a single merge, whatever
    // pitch the series starts from.
    const float first = sounds.CurrentMergePitch();
    game.RunFor(0.1);
    bus.Fire(AudioSignal{AudioSignalType::Merge});
    // The tolerance leaves room for float rounding in the subtraction; 0.3 has no exact binary
    // form.
    EXPECT_NEAR(sounds.CurrentMergePitch() - first, 0.3f, 1e-4f);
    // Counts the components actually checked: without it the loop would pass when no merge sound
    // is playing.
    int merges = 0;
    for (SoundComponent* c : game.Resolve<SoundService>().SoundList()) {
        if (c->TrimmedName() == SoundType::Game::MergeItem && c->IsPlaying()) {
            EXPECT_FLOAT_EQ(c->AudioSource()->Volume(), 0.5f);
            ++merges;
        }
    }
    EXPECT_GT(merges, 0);
}

TEST(FrameworkLaunch, ALinkThatOpensTheRunningGameIsRecordedThroughTheFacade) {
    HeadlessGame game{8};
    DeepLinks::OnDeepLinkActivated("vorelmerge://open/daily?day=3");
    game.RunFrames(1);
    // The file is read while the game is still running, so the record has to be on disk after one
    // frame, not just at shutdown.
    std::ifstream in(game.DataFolder() / "analytics.jsonl");
    std::vector<std::string> links;
    for (std::string line; std::getline(in, line);) {
        // The quotes are part of the search, so an event whose name merely contains this one is
        // not picked up.
        if (line.find("\"deep_link_activate\"") != std::string::npos) links.push_back(line);
    }
    // Comparing the whole list also fails on a link recorded twice, and comparing whole lines
    // fails on an added parameter.
    EXPECT_EQ(links, (std::vector<std::string>{
                         R"({"name":"deep_link_activate","parameters":{"dl_url":"vorelmerge://open/daily?day=3"}})"}));
}

}  // namespace
}  // namespace vorel::testing
