// The game's sound manager in the running game: the start-up silence, the rising merge
// pitch and its window, which effect each signal plays; and the stored sound, music and
// haptic switches across a restart.

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

#include "app/composition/SceneFixture.hpp"
#include "core/haptics/HapticService.hpp"
#include "core/music/MusicComponent.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/MusicType.hpp"
#include "core/sound/SoundBank.hpp"
#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundService.hpp"
#include "core/sound/SoundSettingsData.hpp"
#include "core/sound/SoundType.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/sound/SoundManager.hpp"

namespace vorel::testing {
namespace {

// Drives the complete headless game and reads back the voices left playing after a signal goes
// onto the game scene's bus. A sound test builds a SoundGame, usually calls PassSilence, since
// signals before that play nothing, then calls Fire and looks at the manager and the voices. The
// checks follow Fire with no frame run between, so they rely on the signal being handled before
// Fire returns. CountPlaying counts voices, not signals: two overlapping plays of one effect count
// as 2, and an idle voice of that name as 0. The switch test works differently, running two games
// one after the other over the same data folder.
int CountPlaying(SoundService& sounds, std::string_view name) {
    int playing = 0;
    for (SoundComponent* c : sounds.SoundList()) playing += c->TrimmedName() == name && c->IsPlaying();
    return playing;
}

// A game whose scene has just been reloaded, so its sound manager is fresh.
struct SoundGame {
    // The member game has already run up to a held piece when this body starts; the reload then
    // replaces that scene. EXPECT is used because a GoogleTest ASSERT returns from its function,
    // which a constructor does not allow.
    SoundGame() {
        EXPECT_TRUE(ReloadGameScene(game));
        game.RunFrames(2);
    }
    // Resolved anew on each call from the top container, so the result belongs to the scene loaded
    // at that moment.
    SoundManager& Manager() { return game.Resolve<SoundManager>(); }
    SoundService& Sounds() { return game.Resolve<SoundService>(); }
    void Fire(AudioSignalType type) { game.GameContainer().Bus().Fire(AudioSignal{type}); }
    // Past the start-up silence, with every voice idle again.
    void PassSilence() {
        // The game must be in the Playing state here, because the silence does not run down while
        // paused. The extra second goes past the end of the countdown.
        game.RunFor(SoundManager::kFirstSoundPlayFix + 1.0);
        ASSERT_LE(Manager().FirstSoundPlayFix(), 0.0f);
    }

    HeadlessGame game;
};

TEST(SoundManager, IsSilentForTheFirstTwoSecondsOfPlayAfterEachLoad) {
    SoundGame g;
    // The reload ran until the new board handed out a piece, a little under a second of play.
    EXPECT_GT(g.Manager().FirstSoundPlayFix(), 0.5f);
    // The countdown starts at this constant and only falls, so it is the upper bound.
    EXPECT_LE(g.Manager().FirstSoundPlayFix(), SoundManager::kFirstSoundPlayFix);
    g.Fire(AudioSignalType::Merge);
    g.Fire(AudioSignalType::ReleaseItem);
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::MergeItem), 0);
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::ReleaseItem), 0);
    EXPECT_FLOAT_EQ(g.Manager().CurrentMergePitch(), 1.0f) << "a silenced merge leaves the pitch";
    EXPECT_FLOAT_EQ(g.Manager().MergeWindow(), 0.0f) << "and the window alone";

    // Only play counts: a paused run keeps the silence however long the menus stay.
    const float left = g.Manager().FirstSoundPlayFix();
    g.game.Flow().SetCurrentGameState(GameState::Paused);
    // RunFor counts unscaled time, so five seconds of frames really pass while the game is paused.
    g.game.RunFor(5.0);
    EXPECT_FLOAT_EQ(g.Manager().FirstSoundPlayFix(), left);
    g.game.Flow().SetCurrentGameState(GameState::Playing);
    g.PassSilence();
    g.Fire(AudioSignalType::Merge);
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::MergeItem), 1);
}

TEST(SoundManager, QuickMergesClimbInPitchAndAQuietGapStartsAgain) {
    SoundGame g;
    g.PassSilence();
    const SoundSettingsData& tuning = g.game.Resolve<SoundSettingsData>();
    g.Fire(AudioSignalType::Merge);
    // The first pitch of a series may lie anywhere from 1 to 1.25, so later checks are relative to
    // p.
    const float p = g.Manager().CurrentMergePitch();
    EXPECT_GE(p, 1.0f);
    EXPECT_LE(p, 1.25f);
    EXPECT_FLOAT_EQ(g.Manager().MergeWindow(), tuning.mergePitchThreshold);
    for (int i = 1; i <= 2; ++i) {
        // The gap must be shorter than the merge window, or the series would start again. With p =
        // 1.1 the next two merges give 1.2 and 1.3.
        g.game.RunFor(0.1);
        g.Fire(AudioSignalType::Merge);
        EXPECT_NEAR(g.Manager().CurrentMergePitch(), p + 0.1f * static_cast<float>(i), 1e-4f);
    }
    // The newest voice sounds at the pitch it was given.
    float loudest = 0;
    // Voices of earlier merges may still be sounding. As the pitch has risen with each merge, the
    // highest one belongs to the newest voice.
    for (SoundComponent* c : g.Sounds().SoundList()) {
        if (c->TrimmedName() == SoundType::Game::MergeItem && c->IsPlaying())
            loudest = std::max(loudest, c->AudioSource()->Pitch());
    }
    EXPECT_NEAR(loudest, p + 0.2f, 1e-4f);

    // Long enough for the window to run out. The next merge picks a new first pitch, which need
    // not equal p, so only its range is checked.
    g.game.RunFor(0.5);
    EXPECT_LE(g.Manager().MergeWindow(), 0.0f);
    g.Fire(AudioSignalType::Merge);
    EXPECT_GE(g.Manager().CurrentMergePitch(), 1.0f);
    EXPECT_LE(g.Manager().CurrentMergePitch(), 1.25f);
}

TEST(SoundManager, AFlurryOfMergesStaysWithinAnOctaveAndTheVoicesItHas) {
    SoundGame g;
    g.PassSilence();
    // No frame runs between these merges, so no voice can finish and be reused. If every merge
    // found a voice and nothing capped the pitch, steps of 0.1 from 1.0 would reach 2.4 at the
    // fifteenth.
    for (int i = 0; i < 15; ++i) g.Fire(AudioSignalType::Merge);
    EXPECT_LE(g.Manager().CurrentMergePitch(), SoundManager::kMaxMergePitch);
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::MergeItem), SoundBank::kGamePoolCount);
    EXPECT_EQ(g.Sounds().Get(SoundType::Game::MergeItem), nullptr);
    // With every voice busy a merge changes nothing.
    const float pitch = g.Manager().CurrentMergePitch();
    g.game.RunFor(0.1);
    g.Fire(AudioSignalType::Merge);
    EXPECT_FLOAT_EQ(g.Manager().CurrentMergePitch(), pitch);
}

TEST(SoundManager, EachSignalPlaysItsOwnEffectAndAPopSoundsUnlikeAMerge) {
    SoundGame g;
    g.PassSilence();
    GameDataSO& data = g.game.Resolve<GameDataSO>();
    const bool softBefore = data.RigidbodySettings().Data().IsSoftBody;

    data.RigidbodySettings().Data().IsSoftBody = false;
    g.Fire(AudioSignalType::FirstTouch);
    // EXPECT carries on after a failure, so the soft-body setting is still put back below.
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::FirstTouch), 0) << "rigid pieces knock silently";
    data.RigidbodySettings().Data().IsSoftBody = true;
    g.Fire(AudioSignalType::FirstTouch);
    EXPECT_EQ(CountPlaying(g.Sounds(), SoundType::Game::FirstTouch), 1);
    data.RigidbodySettings().Data().IsSoftBody = softBefore;

    const SoundSettingsData& tuning = g.game.Resolve<SoundSettingsData>();
    struct Case {
        AudioSignalType type;
        std::string_view name;
        float volume;
    };
    const Case cases[] = {
        {AudioSignalType::LastItemMerge, SoundType::Game::LastItemMerge, tuning.lastItemMergeSoundLevel},
        {AudioSignalType::ReleaseItem, SoundType::Game::ReleaseItem, tuning.releaseItemSoundLevel},
        {AudioSignalType::Merge, SoundType::Game::MergeItem, tuning.mergeItemSoundLevel}};
    for (const Case& c : cases) {
        g.Fire(c.type);
        // Exactly one voice must be playing, otherwise the loop below could skip every voice and
        // check nothing.
        ASSERT_EQ(CountPlaying(g.Sounds(), c.name), 1) << c.name;
        for (SoundComponent* s : g.Sounds().SoundList()) {
            // Effects from earlier cases may still be sounding, as no frames run between cases, so
            // voices are picked by name.
            if (s->TrimmedName() != c.name || !s->IsPlaying()) continue;
            EXPECT_FLOAT_EQ(s->AudioSource()->Volume(), c.volume) << c.name;
            EXPECT_EQ(s->AudioSource()->Clip(), SoundBank::Shared().Clip(c.name)) << c.name;
        }
    }
    // Different names could still lead to the same clip, so the clips themselves are compared.
    EXPECT_NE(SoundBank::Shared().Clip(SoundType::Game::LastItemMerge),
              SoundBank::Shared().Clip(SoundType::Game::MergeItem));
}

// The folder is declared outside both blocks so that it outlives both games. The first block's end
// destroys its game, and the engine writes its store as it stops, before the second game opens the
// same folder.
TEST(Switches, SoundMusicAndHapticsStayAsThePlayerLeftThemAcrossARestart) {
    const testing::TempFolder folder;
    {
        HeadlessGame game(1, HeadlessGame::Until::HeldPiece, folder.Path());
        MusicService& music = *MainInstaller(game).Container().Resolve<MusicService>();
        MusicComponent* track = music.Get(MusicType::Common::GamePlay);
        ASSERT_NE(track, nullptr);
        EXPECT_TRUE(track->AudioSource().IsPlaying()) << "the game plays its music";
        game.Resolve<SoundService>().SetIsSoundEnabled(false);
        music.SetIsMusicEnabled(false);
        game.Resolve<HapticService>().SetIsEnabled(false);
        // Gives the fade time to finish; the track is paused only after it.
        game.RunFor(1.5);
        EXPECT_FALSE(track->AudioSource().IsPlaying()) << "faded out and paused";
    }
    {
        HeadlessGame game(1, HeadlessGame::Until::HeldPiece, folder.Path());
        // Nothing in this game has set the switches yet, so these values come from the stored
        // data.
        EXPECT_FALSE(game.Resolve<SoundService>().IsSoundEnabled());
        EXPECT_FALSE(game.Resolve<MusicService>().IsMusicEnabled());
        EXPECT_FALSE(game.Resolve<HapticService>().IsEnabled());
        // Gives music time to start if the switch were ignored.
        game.RunFor(2.0);
        MusicComponent* track =
            MainInstaller(game).Container().Resolve<MusicService>()->Get(MusicType::Common::GamePlay);
        ASSERT_NE(track, nullptr);
        EXPECT_FALSE(track->AudioSource().IsPlaying()) << "music stays off";
        // Drops a piece of type 0 at the centre, and throws if none can be had, so the checks
        // below follow a real drop.
        game.DropAt(0.0f, 0);
        game.RunFor(3.0);
        EXPECT_TRUE(game.Resolve<HapticService>().Played().empty()) << "no haptics while off";
        EXPECT_EQ(CountPlaying(game.Resolve<SoundService>(), SoundType::Game::ReleaseItem), 0);
    }
}

}  // namespace
}  // namespace vorel::testing
