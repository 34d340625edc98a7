// A music component's own setters and fades.

#include <gtest/gtest.h>

#include "MusicTestWorld.hpp"

namespace {

using music_test::Clip;
using music_test::MusicWorld;
using music_test::Track;
using vorel::MusicComponent;

// A track is set up at volume 0, while its authored volume is kept as PreviousVolume. Without that
// copy, the first fade-in would have no level to reach.
TEST(MusicComponent, SetUpLeavesTheTrackSilentWithItsAuthoredValues) {
    MusicWorld world;
    auto data = Track("Menu");
    data.pitch = 1.25f;
    data.volume = 0.5f;
    auto& music = world.MakeTrack(world.scenes.CreateScene("Main"), *world.main, data);
    engine::AudioSource& source = music.AudioSource();
    EXPECT_EQ(source.Group(), engine::AudioGroupId::Music);
    EXPECT_EQ(source.Clip(), data.clips.front());
    EXPECT_FLOAT_EQ(source.Volume(), 0);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.25f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FLOAT_EQ(music.PreviousVolume(), 0.5f);
}

TEST(MusicComponent, SetRandomClipSwitchesOnlyToAnotherClip) {
    MusicWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    auto a = Clip("a", 1);
    auto b = Clip("b", 1);
    struct Case {
        std::vector<std::shared_ptr<const engine::AudioClip>> clips;
        std::vector<std::shared_ptr<const engine::AudioClip>> expected;  // after each of three calls
    };
    // Setup assigns the first clip, and a random pick leaves out the current one. With two clips
    // the outcome is therefore fixed: from a to b, back to a, then b again.
    const Case cases[] = {
        {{}, {nullptr, nullptr, nullptr}},
        {{a}, {a, a, a}},
        {{a, b}, {b, a, b}},
        {{a, a}, {a, a, a}},  // nothing else to pick: the clip stays
    };
    for (const Case& c : cases) {
        auto data = Track("T");
        data.clips = c.clips;
        auto& music = world.MakeTrack(scene, *world.main, data);
        for (const auto& expected : c.expected) EXPECT_EQ(music.SetRandomClip().AudioSource().Clip(), expected);
    }
}

TEST(MusicComponent, FadesSetTheirTargetAndTheNewestWins) {
    MusicWorld world;
    auto& music = world.MakeTrack(world.scenes.CreateScene("Main"), *world.main, Track("Menu"));
    int completed = 0;
    music.FadeToVolume(0.4f, 1, [&](MusicComponent& m) {
        EXPECT_EQ(&m, &music);
        ++completed;
    });
    EXPECT_FLOAT_EQ(music.PreviousVolume(), 0.4f);  // the target is what Play fades to
    world.Run(0.5);
    music.FadeToPitch(2, 0.5f, [&](MusicComponent&) { ++completed; });  // kills the volume fade
    world.Run(0.5);
    // Only the pitch fade reports its end; the killed volume fade must not call its callback.
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(music.AudioSource().Pitch(), 2);
    // Out-quad at half time has covered 1 - 0.5 * 0.5 = 0.75 of the way, and 0.75 * 0.4 = 0.3.
    EXPECT_NEAR(music.AudioSource().Volume(), 0.3f, 1e-4);  // stopped halfway (out-quad)

    // The setters return the component, so they can be chained. SetVolume takes effect at once and
    // also becomes the new target.
    music.SetVolume(0.9f).SetPitch(1).SetMute(true);
    EXPECT_FLOAT_EQ(music.PreviousVolume(), 0.9f);
    EXPECT_FLOAT_EQ(music.AudioSource().Volume(), 0.9f);
    EXPECT_TRUE(music.AudioSource().Mute());
    music.SetRandomVolume(0.1f, 0.2f);
    EXPECT_GE(music.PreviousVolume(), 0.1f);
    EXPECT_LE(music.PreviousVolume(), 0.2f);
}

TEST(MusicComponent, UnPauseStartsAStoppedTrackFromItsBeginning) {
    MusicWorld world;
    auto& music = world.MakeTrack(world.scenes.CreateScene("Main"), *world.main, Track("Menu"));
    // With nothing to resume, this behaves like a start with a one-second fade-in.
    music.UnPause(1);  // never started
    world.Run(1);
    EXPECT_TRUE(music.AudioSource().IsPlaying());
    EXPECT_NEAR(music.AudioSource().Time(), 1, 1e-3);
    EXPECT_FLOAT_EQ(music.AudioSource().Volume(), 0.75f);

    music.Stop(0.5f);
    // The fade-out has to finish first, since only then is the track really stopped.
    world.Run(0.5);
    music.UnPause(0);
    world.Run(0.25);
    // Resuming at the old position would give a time well above one second; 0.25 shows a start
    // from the beginning.
    EXPECT_NEAR(music.AudioSource().Time(), 0.25f, 1e-3);
}

TEST(MusicComponent, PlayDuringItsOwnFadeOutTurnsBackWithoutARestart) {
    MusicWorld world;
    auto& music = world.MakeTrack(world.scenes.CreateScene("Main"), *world.main, Track("Menu"));
    music.Play(true, 1);
    world.Run(1);
    music.Stop(1);
    world.Run(0.5);
    // The track is halfway through its fade-out here and still playing.
    const float at = music.AudioSource().Time();
    music.Play(true, 1);
    // This runs past the moment when the old fade-out would have stopped the track, so it also
    // shows that the pending stop was cancelled.
    world.Run(1);
    EXPECT_TRUE(music.AudioSource().IsPlaying());
    // A restart would read 1 here instead of continuing from the noted position.
    EXPECT_NEAR(music.AudioSource().Time(), at + 1, 1e-3);
    EXPECT_FLOAT_EQ(music.AudioSource().Volume(), 0.75f);
}

}  // namespace
