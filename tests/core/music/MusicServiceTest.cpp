// The music service of each scope: the shared switch, cross-fades, the registry by name,
// and tracks that outlive a reload of the game scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "MusicTestWorld.hpp"
#include "core/music/MusicSwitch.hpp"
#include "core/music/MusicType.hpp"
#include "core/save/SaveKeys.hpp"

namespace {

using music_test::MusicWorld;
using music_test::Track;
using vorel::MusicComponent;
using vorel::MusicService;

constexpr float kVolume = 0.75f;  // the authored default
// The tweening library's default ease (out-quad) halfway through a fade.
constexpr float kHalfway = 0.75f;

bool IsActive(const MusicService& service, const MusicComponent& music) {
    const auto& list = service.ActiveMusicList();
    return std::find(list.begin(), list.end(), &music) != list.end();
}

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(MusicSwitch, IsStoredOnceAndSharedByBothScopes) {
    MusicWorld world;
    world.OpenGameScope();
    auto mainMusic = world.MainMusic();
    auto gameMusic = world.GameMusic();
    ASSERT_NE(mainMusic.get(), gameMusic.get());  // two registries...
    EXPECT_EQ(world.main->Resolve<vorel::MusicSwitch>(), world.game->Resolve<vorel::MusicSwitch>());  // one switch

    // A fresh install reads true and stores it.
    EXPECT_TRUE(gameMusic->IsMusicEnabled());
    EXPECT_EQ(world.prefs->texts.at(std::string(vorel::SaveKeys::kIsMusicEnabled)), "true");

    std::vector<std::pair<char, bool>> heard;
    const auto mainListener =
        mainMusic->OnMusicStatusChanged.AddListener([&](bool on) { heard.emplace_back('m', on); });
    auto gameListener = gameMusic->OnMusicStatusChanged.AddListener([&](bool on) { heard.emplace_back('g', on); });

    gameMusic->SetIsMusicEnabled(false);
    EXPECT_EQ(world.prefs->texts.at(std::string(vorel::SaveKeys::kIsMusicEnabled)), "false");
    EXPECT_FALSE(mainMusic->IsMusicEnabled());
    gameListener.Reset();
    mainMusic->SetIsMusicEnabled(true);
    EXPECT_TRUE(gameMusic->IsMusicEnabled());
    EXPECT_EQ(heard, (std::vector<std::pair<char, bool>>{{'m', false}, {'g', false}, {'m', true}}));
}

TEST(MusicSwitch, OffPausesEveryScopesTracksAndOnResumesThemWhereTheyWere) {
    MusicWorld world;
    world.OpenGameScope();
    engine::Scene& mainScene = world.scenes.CreateScene("Main");
    auto& menu = world.MakeTrack(mainScene, *world.main, Track("Menu"));
    world.MainMusic()->Play("Menu");
    world.Run(2);
    ASSERT_FLOAT_EQ(menu.AudioSource().Volume(), kVolume);

    // Switched from the game scope, inside the pause popup (time scale 0): the fade
    // runs on real time and the main scope's track pauses all the same.
    world.SetTimeScale(0);
    world.GameMusic()->SetIsMusicEnabled(false);
    world.Run(0.5);
    EXPECT_TRUE(menu.AudioSource().IsPlaying());  // fading out
    EXPECT_NEAR(menu.AudioSource().Volume(), kVolume * (1 - kHalfway), 1e-4);
    world.Run(0.5);
    EXPECT_TRUE(menu.AudioSource().IsPaused());
    EXPECT_FLOAT_EQ(menu.AudioSource().Volume(), 0);
    EXPECT_TRUE(IsActive(*world.MainMusic(), menu));  // paused tracks stay active
    const float heldAt = menu.AudioSource().Time();
    world.Run(3);
    EXPECT_FLOAT_EQ(menu.AudioSource().Time(), heldAt);

    world.GameMusic()->SetIsMusicEnabled(true);
    world.Run(1);
    EXPECT_TRUE(menu.AudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(menu.AudioSource().Volume(), kVolume);
    EXPECT_NEAR(menu.AudioSource().Time(), heldAt + 1, 1e-3);  // resumed, not restarted
}

TEST(MusicService, PlayCrossFadesTheOtherTracksOutOverOneSecond) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& menu = world.MakeTrack(scene, *world.main, Track(std::string(vorel::MusicType::Common::Menu)));
    auto& game = world.MakeTrack(scene, *world.main, Track(std::string(vorel::MusicType::Common::GamePlay)));
    EXPECT_FALSE(menu.AudioSource().IsPlaying());  // silent until played
    EXPECT_FLOAT_EQ(menu.AudioSource().Volume(), 0);

    music->Play("Menu");
    world.Run(1);
    ASSERT_FLOAT_EQ(menu.AudioSource().Volume(), kVolume);

    music->Play("GamePlay");
    EXPECT_FALSE(IsActive(*music, menu));  // leaves the list at once
    EXPECT_TRUE(IsActive(*music, game));
    world.Run(0.5);
    EXPECT_NEAR(menu.AudioSource().Volume(), kVolume * (1 - kHalfway), 1e-4);
    EXPECT_NEAR(game.AudioSource().Volume(), kVolume * kHalfway, 1e-4);
    world.Run(0.25);
    EXPECT_TRUE(menu.AudioSource().IsPlaying());  // the fade-out runs its full second
    EXPECT_LT(game.AudioSource().Volume(), kVolume);
    world.Run(0.25);
    EXPECT_FALSE(menu.AudioSource().IsPlaying());
    EXPECT_EQ(menu.AudioSource().Time(), 0.0f);  // stopped, not paused
    EXPECT_FLOAT_EQ(game.AudioSource().Volume(), kVolume);
    EXPECT_EQ(music->ActiveMusicList(), std::vector<MusicComponent*>{&game});

    // Playing the sounding track again neither adds nor restarts it.
    const float at = game.AudioSource().Time();
    music->Play("GamePlay");
    world.Run(0.25);
    EXPECT_EQ(music->ActiveMusicList().size(), 1u);
    EXPECT_NEAR(game.AudioSource().Time(), at + 0.25f, 1e-3);
}

TEST(MusicService, PlayWhileOffDropsTheOthersSilentlyAndStartsTheTrackWhenSwitchedOn) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& menu = world.MakeTrack(scene, *world.main, Track("Menu"));
    auto& game = world.MakeTrack(scene, *world.main, Track("GamePlay"));
    music->Play("Menu");
    world.Run(2);
    music->SetIsMusicEnabled(false);
    world.Run(1);
    ASSERT_TRUE(menu.AudioSource().IsPaused());

    music->Play("GamePlay");
    EXPECT_EQ(music->ActiveMusicList(), std::vector<MusicComponent*>{&game});
    EXPECT_TRUE(menu.AudioSource().IsPaused());  // no fade, no stop: it just left the list
    world.Run(1);
    EXPECT_FALSE(game.AudioSource().IsPlaying());

    music->SetIsMusicEnabled(true);
    world.Run(0.5);
    EXPECT_TRUE(game.AudioSource().IsPlaying());
    EXPECT_NEAR(game.AudioSource().Time(), 0.5f, 1e-3);  // from its beginning
    EXPECT_NEAR(game.AudioSource().Volume(), kVolume * kHalfway, 1e-4);
    world.Run(0.5);
    EXPECT_FLOAT_EQ(game.AudioSource().Volume(), kVolume);
    EXPECT_TRUE(menu.AudioSource().IsPaused());  // no longer active, so not resumed
}

TEST(MusicService, NamesAreTrimmedAndCaseSensitive) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& menu = world.MakeTrack(scene, *world.main, Track("Menu"));

    EXPECT_EQ(music->Get("  Menu \t"), &menu);
    EXPECT_TRUE(music->Has(" Menu"));
    EXPECT_FALSE(music->Has("menu"));
    world.infoLines.clear();
    EXPECT_EQ(music->Get("menu"), nullptr);
    EXPECT_EQ(world.infoLines, std::vector<std::string>{"Can't find music: menu"});

    world.infoLines.clear();
    music->Play("menu");  // Get logs, then Play logs again
    EXPECT_EQ(Count(world.infoLines, "Can't find music: menu"), 2);
    EXPECT_TRUE(music->ActiveMusicList().empty());
}

TEST(MusicService, DuplicateNamesStayOutOfTheRegistryAndPersistentOnesAreDestroyed) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& first = world.MakeTrack(scene, *world.main, Track("Menu"));
    auto& plain = world.MakeTrack(scene, *world.main, Track(" Menu "));
    engine::Ref<MusicComponent> plainRef(plain);
    auto& persistent = world.MakeTrack(scene, *world.main, Track("Menu", 30, true, true));
    engine::Ref<MusicComponent> persistentRef(persistent);

    EXPECT_EQ(music->MusicList(), std::vector<MusicComponent*>{&first});
    EXPECT_EQ(Count(world.infoLines, "Multiple music items added:  Menu "), 1);
    EXPECT_EQ(Count(world.infoLines, "Multiple music items added: Menu"), 1);
    EXPECT_EQ(Count(world.infoLines, "Destroying duplicate: Menu"), 1);
    EXPECT_TRUE(plainRef);
    EXPECT_FALSE(persistentRef);

    // The unregistered duplicate can still be played directly; once it is destroyed no
    // list may keep it (PauseAll would reach a dead component).
    plain.Play(false, 1);
    ASSERT_TRUE(IsActive(*music, plain));
    engine::Destroy(plain.GetGameObject());
    world.Run(0.25);
    EXPECT_FALSE(plainRef);
    EXPECT_TRUE(music->ActiveMusicList().empty());
    music->SetIsMusicEnabled(false);
    world.Run(1);
}

TEST(MusicService, DisablingATrackFadesItOutAndUnregistersIt) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& menu = world.MakeTrack(scene, *world.main, Track("Menu"));
    music->Play("Menu");
    world.Run(1);

    menu.GetGameObject().SetActive(false);
    EXPECT_FALSE(music->Has("Menu"));
    EXPECT_TRUE(music->ActiveMusicList().empty());
    world.Run(0.5);
    EXPECT_TRUE(menu.AudioSource().IsPlaying());
    world.Run(0.5);
    EXPECT_FALSE(menu.AudioSource().IsPlaying());

    menu.GetGameObject().SetActive(true);  // enabling registers it again
    EXPECT_TRUE(music->Has("Menu"));
}

// ---- game-scene reloads --------------------------------------------------------

class GameSceneReload : public testing::Test {
protected:
    GameSceneReload() {
        world_.scenes.RegisterScene("Scenes/Game", [](engine::Scene& scene) {
            scene.CreateGameObject("GamePlay").AddComponent<MusicComponent>(Track("GamePlay", 30, true, true));
            scene.CreateGameObject("Jingle").AddComponent<MusicComponent>(Track("Jingle", 5, false));
        });
        engine::Scene& mainScene = world_.scenes.CreateScene("Main");
        menu_ = &world_.MakeTrack(mainScene, *world_.main, Track("Menu"));
        LoadGame();
    }

    void LoadGame() {
        world_.OpenGameScope();
        world_.scenes.LoadSceneAsync("Game", engine::LoadSceneMode::Additive);
        world_.Run(0.25);
    }
    // The unload takes the scene's objects, then its scope ends, then the scene comes back.
    void Reload() {
        world_.scenes.UnloadSceneAsync("Game");
        world_.Run(0.25);
        world_.CloseGameScope();
        LoadGame();
    }
    std::vector<MusicComponent*> Tracks(std::string_view name) {
        std::vector<MusicComponent*> found;
        for (auto* music : world_.scenes.FindObjectsOfType<MusicComponent>(true)) {
            if (music->TrimmedName() == name) found.push_back(music);
        }
        return found;
    }

    MusicWorld world_;
    MusicComponent* menu_ = nullptr;
};

TEST_F(GameSceneReload, TheMainScopesTrackPlaysOnWhileTheGameScopeGoes) {
    world_.MainMusic()->Play("Menu");
    world_.GameMusic()->Play("Jingle");  // a non-looping track keeps the game scope's clean-up loop waiting
    world_.Run(2);
    std::weak_ptr<MusicService> oldGameMusic = world_.GameMusic();

    Reload();
    world_.Run(2);
    EXPECT_TRUE(oldGameMusic.expired());
    EXPECT_TRUE(menu_->AudioSource().IsPlaying());
    EXPECT_FLOAT_EQ(menu_->AudioSource().Volume(), kVolume);
    EXPECT_NEAR(menu_->AudioSource().Time(), 4.5f, 1e-3);  // never restarted
    EXPECT_EQ(world_.MainMusic()->ActiveMusicList(), std::vector<MusicComponent*>{menu_});

    // The new game scope's switch still reaches it.
    world_.GameMusic()->SetIsMusicEnabled(false);
    world_.Run(1);
    EXPECT_TRUE(menu_->AudioSource().IsPaused());
}

TEST_F(GameSceneReload, APersistentTrackPlaysThroughAndTheNewScopeTakesItOver) {
    world_.GameMusic()->Play("GamePlay");
    world_.Run(2);
    ASSERT_EQ(Tracks("GamePlay").size(), 1u);
    MusicComponent* survivor = Tracks("GamePlay").front();
    EXPECT_EQ(&survivor->GetScene(), &world_.scenes.PersistentScene());
    world_.infoLines.clear();

    Reload();
    EXPECT_EQ(Tracks("GamePlay"), std::vector<MusicComponent*>{survivor});  // the new copy gave way
    EXPECT_EQ(Count(world_.infoLines, "Destroying duplicate: GamePlay"), 1);
    EXPECT_EQ(survivor->Service(), world_.GameMusic().get());
    EXPECT_EQ(world_.GameMusic()->Get("GamePlay"), survivor);
    EXPECT_TRUE(IsActive(*world_.GameMusic(), *survivor));
    EXPECT_TRUE(survivor->AudioSource().IsPlaying());
    EXPECT_NEAR(survivor->AudioSource().Time(), 2.5f, 1e-3);  // without a break

    // It answers to the new scope as before: a cross-fade to the menu track stops it.
    world_.MainMusic()->Play("Menu");
    world_.GameMusic()->Play("Jingle");
    world_.Run(1);
    EXPECT_FALSE(survivor->AudioSource().IsPlaying());
}

TEST(MusicCleanUp, ANonLoopingTrackPlaysToItsEndThenLeavesTheActiveList) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto music = world.MainMusic();
    auto& sting = world.MakeTrack(scene, *world.main, Track("Sting", 1.5f, false));
    auto& menu = world.MakeTrack(scene, *world.main, Track("Menu"));

    sting.Play(true, 0.5f);
    world.Run(0.25);
    EXPECT_TRUE(sting.AudioSource().IsPlaying());  // its own clean-up did not stop it before it began
    world.Run(1.25);
    ASSERT_FALSE(sting.AudioSource().IsPlaying());  // ended at 1.5 s
    EXPECT_TRUE(IsActive(*music, sting));
    world.Run(1);  // the loop looks once a second
    EXPECT_FALSE(IsActive(*music, sting));

    // Switched off mid-track, a non-looping track is paused, not ended: the loop keeps
    // it through the pause, and it resumes where it was.
    auto& jingle = world.MakeTrack(scene, *world.main, Track("Jingle", 4, false));
    menu.Play(false, 0);
    jingle.Play(false, 0);
    world.Run(0.5);
    music->SetIsMusicEnabled(false);
    world.Run(3);
    ASSERT_TRUE(jingle.AudioSource().IsPaused());
    EXPECT_TRUE(IsActive(*music, jingle));
    const float heldAt = jingle.AudioSource().Time();
    music->SetIsMusicEnabled(true);
    world.Run(0.5);
    EXPECT_TRUE(jingle.AudioSource().IsPlaying());
    EXPECT_NEAR(jingle.AudioSource().Time(), heldAt + 0.5f, 1e-3);
}

TEST(MusicService, TransitionToSnapshotMovesTheMixerGroupsOnRealTime) {
    MusicWorld world;
    world.SetTimeScale(0);
    world.MainMusic()->TransitionToSnapshot({0.2f, 0.6f}, 1);
    world.Run(1);
    EXPECT_FLOAT_EQ(world.audio.Music().Volume(), 0.2f);
    EXPECT_FLOAT_EQ(world.audio.Effects().Volume(), 0.6f);
}

}  // namespace
