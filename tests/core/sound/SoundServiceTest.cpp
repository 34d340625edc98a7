// The sound service's registry, its stored switch, the pool handler and the bank of effects;
// the haptic service's stored switch.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/haptics/HapticService.hpp"
#include "core/haptics/HapticStatusChangedSignal.hpp"
#include "core/save/IUserPrefs.hpp"
#include "core/sound/SoundBank.hpp"
#include "core/sound/SoundComponent.hpp"
#include "core/sound/SoundComponentHandler.hpp"
#include "core/sound/SoundService.hpp"
#include "core/sound/SoundServiceInstaller.hpp"
#include "core/sound/SoundStatusChangedSignal.hpp"
#include "core/sound/SoundType.hpp"
#include "engine/app/Time.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "support/HeadlessEngine.hpp"
#include "support/MemoryPrefs.hpp"

namespace {

using vorel::SoundComponent;
using vorel::SoundService;

using vorel::testing::MemoryPrefs;

// Runs the sound and haptic services on a silent device and an in-memory store, moving time by
// whole frames. Sound components join the service's registry when their object becomes active and
// leave it when it is disabled; the service then picks an idle one by name. SoundWorld holds that
// set-up, while the haptic tests build their service directly from a store, a bus and a clock. The
// on/off switches live as text in the store, so tests can read them, change them behind a
// service's back, or start a second service over them.
std::shared_ptr<const engine::AudioClip> Clip(float seconds) {
    return engine::AudioClip::Create("clip", 1000, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f));
}

// The headless engine (its silent audio device, its scenes, its frames) and a container with the
// sound service installed.
struct SoundWorld {
    // The store and the audio device are bound before the installer and Initialize run, so the
    // sound service can be built from them. The subscription comes last: what is signalled during
    // start-up stays out of fired, and the tests see just their own switches.
    SoundWorld() {
        container.Bind<vorel::IUserPrefs>().FromInstance(std::static_pointer_cast<vorel::IUserPrefs>(prefs));
        container.Bind<engine::AudioDevice>().FromInstance(audio);
        container.Install<vorel::SoundServiceInstaller>();
        container.Initialize();
        service = container.Resolve<SoundService>();
        statuses = container.Bus().Subscribe<vorel::SoundStatusChangedSignal>(
            [this](const vorel::SoundStatusChangedSignal& s) { fired.push_back(s.CurrenStatus); });
    }
    ~SoundWorld() { headless.Stop(); }  // the components go while the service they were given lives

    // Adds the component while its object is inactive, injects it, and activates the object
    // afterwards. Activation is what registers the component, so the service has to be in place by
    // then. Each call opens a new scene, with count keeping the scene names apart.
    SoundComponent& Make(std::string name, float seconds = 1.0f) {
        // Uses name before the move below empties it.
        engine::GameObject& object = scenes.CreateScene("S" + std::to_string(count++)).CreateGameObject(name);
        object.SetActive(false);
        SoundComponent::Data data;
        data.soundName = std::move(name);
        data.clips = {Clip(seconds)};
        auto& component = object.AddComponent<SoundComponent>(std::move(data));
        container.Inject(component);
        object.SetActive(true);
        return component;
    }

    std::shared_ptr<MemoryPrefs> prefs = std::make_shared<MemoryPrefs>();
    engine::di::Container container;
    // Member order matters: audio and scenes are references into this engine, so it is declared
    // ahead of them. The subscription further down comes after the container whose bus it listens
    // to, and therefore goes first.
    vorel::testing::HeadlessEngine headless;
    engine::AudioDevice& audio = headless.Engine().Audio();
    engine::SceneManager& scenes = headless.Engine().Scenes();
    std::shared_ptr<SoundService> service;
    std::vector<bool> fired;
    engine::di::Subscription statuses;
    int count = 0;
};

TEST(SoundService, GetHandsOutTheFirstIdleComponentOfATrimmedName) {
    SoundWorld world;
    // Created first, so it is also handed out first while both are idle. The blanks around its
    // name and the tab in the query below are trimmed away; letter case still counts.
    SoundComponent& first = world.Make(" MergeItem ");
    SoundComponent& second = world.Make("MergeItem");
    world.Make("ReleaseItem");
    EXPECT_TRUE(world.service->Has("MergeItem\t"));
    EXPECT_FALSE(world.service->Has("mergeitem"));

    EXPECT_EQ(world.service->Get("MergeItem"), &first);
    world.service->Play("MergeItem");
    EXPECT_TRUE(first.IsPlaying());
    EXPECT_EQ(world.service->Get("MergeItem"), &second);
    world.service->Play("MergeItem");
    EXPECT_EQ(world.service->Get("MergeItem"), nullptr) << "both are busy";
    world.service->Play("MergeItem");  // nobody idle: nothing happens
    // An unknown name is ignored just like a name whose components are all busy.
    world.service->Play("NoSuchSound");

    // A voice ends with its clip (1 s); then it is handed out again.
    world.headless.RunFor(1.1);
    EXPECT_EQ(world.service->Get("MergeItem"), &first);
}

TEST(SoundService, ComponentsLeaveTheRegistryWhenDisabled) {
    SoundWorld world;
    SoundComponent& a = world.Make("Pop");
    SoundComponent& b = world.Make("Pop");
    a.GetGameObject().SetActive(false);
    // Disabling one of two components with the same name removes that one alone; the name stays
    // known through b.
    EXPECT_EQ(world.service->SoundList(), std::vector<SoundComponent*>{&b});
    b.GetGameObject().SetActive(false);
    EXPECT_FALSE(world.service->Has("Pop"));
    // Activating the object again puts the component back in the registry without a second
    // injection.
    a.GetGameObject().SetActive(true);
    EXPECT_EQ(world.service->Get("Pop"), &a);
}

TEST(SoundService, TheSwitchIsStoredStopsEverythingWhenOffAndPlaysNothingWhenOn) {
    SoundWorld world;
    SoundComponent& looped = world.Make("Confetti", 30.0f);
    // A looping 30 s clip cannot end by itself during the test, so silence later on can come only
    // from the switch.
    looped.SetLoop(true).Play();
    SoundComponent& paused = world.Make("Swoosh", 30.0f);
    paused.Play();
    world.service->PauseAll();
    EXPECT_TRUE(paused.AudioSource()->IsPaused());

    world.service->SetIsSoundEnabled(false);
    EXPECT_FALSE(looped.IsPlaying());
    // The paused effect is stopped too, not left paused. Otherwise the UnPauseAll calls would have
    // something to resume.
    EXPECT_FALSE(paused.AudioSource()->IsPaused());
    EXPECT_EQ(world.prefs->texts.at("Vorel.SoundService.IsSoundEnabled"), "false");
    // Three ways to start a sound are tried while the switch is off: the component itself, the
    // service by name, and resuming everything.
    looped.Play();
    world.service->Play("Swoosh");
    world.service->UnPauseAll();
    EXPECT_FALSE(looped.IsPlaying() || paused.IsPlaying()) << "nothing sounds while sound is off";

    world.service->SetIsSoundEnabled(true);
    EXPECT_FALSE(looped.IsPlaying() || paused.IsPlaying()) << "switching on plays nothing by itself";
    // One signal for each change, carrying the new value; the refused plays in between add none.
    EXPECT_EQ(world.fired, (std::vector<bool>{false, true}));

    // A service made later over the same store reads the stored value.
    world.prefs->texts["Vorel.SoundService.IsSoundEnabled"] = "false";
    // Built directly on the same store, bus and device, without the container, so the value it
    // reports can come only from the text written above.
    SoundService again(*world.prefs, world.container.Bus(), world.audio);
    EXPECT_FALSE(again.IsSoundEnabled());
}

TEST(SoundService, PausedEffectsResumeOnlyWhileSoundIsOn) {
    SoundWorld world;
    SoundComponent& effect = world.Make("Swoosh", 30.0f);
    effect.Play();
    effect.Pause();
    // Writing to the store goes around SetIsSoundEnabled, which would have stopped the effect. It
    // works because UnPauseAll goes by the stored value at the time of the call and not by one
    // remembered from start-up.
    world.prefs->texts["Vorel.SoundService.IsSoundEnabled"] = "false";  // off without stopping
    world.service->UnPauseAll();
    EXPECT_TRUE(effect.AudioSource()->IsPaused());
    world.prefs->texts["Vorel.SoundService.IsSoundEnabled"] = "true";
    world.service->UnPauseAll();
    EXPECT_TRUE(effect.IsPlaying());
}

TEST(SoundComponent, FadesReachTheirTargetAtTheirTimeAndANewFadeStopsTheOld) {
    SoundWorld world;
    SoundComponent& effect = world.Make("Whoosh", 5.0f);
    effect.SetVolume(1.0f).SetPitch(1.0f);
    int pitchDone = 0, volumeDone = 0;
    // The fade runs from pitch 1 to 2 in one second. After 0.3 s the pitch must lie strictly
    // between the two, whatever the easing.
    effect.FadeToPitch(2.0f, 1.0f, [&](SoundComponent& c) {
        EXPECT_EQ(&c, &effect);
        ++pitchDone;
    });
    world.headless.RunFor(0.3);
    const float pitchThen = effect.AudioSource()->Pitch();
    EXPECT_GT(pitchThen, 1.0f);
    EXPECT_LT(pitchThen, 2.0f);

    // The volume fade takes over: the pitch stays where it was and its callback never comes.
    effect.FadeToVolume(0.2f, 0.5f, [&](SoundComponent&) { ++volumeDone; });
    // Stops two frames short of the 0.5 s fade, where the volume is still above its target and the
    // callback has not come. The three frames that follow carry it past the end, with a frame to
    // spare for rounding.
    world.headless.RunFor(0.5 - 2.0 / 60);
    EXPECT_GT(effect.AudioSource()->Volume(), 0.2f);
    EXPECT_EQ(volumeDone, 0);
    world.headless.RunFor(3.0 / 60);
    EXPECT_FLOAT_EQ(effect.AudioSource()->Volume(), 0.2f);
    EXPECT_EQ(volumeDone, 1);
    // By now about 1.8 s have passed since the pitch fade began, well beyond its one second, so a
    // fade still running would have moved the pitch and called back.
    world.headless.RunFor(1.0);
    EXPECT_FLOAT_EQ(effect.AudioSource()->Pitch(), pitchThen);
    EXPECT_EQ(pitchDone, 0);
}

TEST(SoundComponentHandler, FillsItsObjectWithInjectedCopiesOfTheTemplate) {
    SoundWorld world;
    engine::Scene& scene = world.scenes.CreateScene("Main");
    engine::GameObject& parent = scene.CreateGameObject("Sounds");
    vorel::SoundBank::Shared().BuildSoundObjects(parent, world.container);

    const auto registered = [&](std::string_view name) {
        int n = 0;
        // The comparison adds 1 for each match. Names are compared trimmed, the form in which the
        // service looks them up.
        for (SoundComponent* c : world.service->SoundList()) n += c->TrimmedName() == name;
        return n;
    };
    for (std::string_view name : vorel::SoundType::Game::All) {
        EXPECT_EQ(registered(name), vorel::SoundBank::kGamePoolCount) << name;
    }
    for (std::string_view name : vorel::SoundType::Common::All) {
        EXPECT_EQ(registered(name), vorel::SoundBank::kCommonPoolCount) << name;
    }
    // Ten copies let one effect overlap itself ten times.
    for (int i = 0; i < vorel::SoundBank::kGamePoolCount; ++i) world.service->Play(vorel::SoundType::Game::MergeItem);
    // As many plays as there are copies leave no idle one, which also shows that each play took a
    // different copy.
    EXPECT_EQ(world.service->Get(vorel::SoundType::Game::MergeItem), nullptr);
}

TEST(SoundBank, EveryEffectNameHasASoundOfItsOwn) {
    const vorel::SoundBank& bank = vorel::SoundBank::Shared();
    // Holds whole sample lists, so two names with identical sound collapse into one entry and the
    // size falls below the number of names.
    std::set<std::vector<float>> distinct;
    std::vector<std::string_view> names(vorel::SoundType::Game::All.begin(), vorel::SoundType::Game::All.end());
    names.insert(names.end(), vorel::SoundType::Common::All.begin(), vorel::SoundType::Common::All.end());
    for (std::string_view name : names) {
        auto clip = bank.Clip(name);
        // ASSERT rather than EXPECT, because the lines below dereference the clip.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Length(), 0.01f) << name;
        distinct.emplace(clip->Samples().begin(), clip->Samples().end());
    }
    EXPECT_EQ(distinct.size(), names.size());
    EXPECT_EQ(bank.Clip("NoSuchSound"), nullptr);
    EXPECT_FALSE(bank.MusicLoops().empty());
}

TEST(HapticService, TheSwitchIsStoredAndSilencesEveryPreset) {
    MemoryPrefs prefs;
    engine::di::SignalBus bus;
    // There is no installer here to declare the signal, so it is done by hand before anyone
    // subscribes or fires.
    bus.DeclareSignal<vorel::HapticStatusChangedSignal>();
    std::vector<bool> fired;
    auto subscription =
        bus.Subscribe<vorel::HapticStatusChangedSignal>([&](const auto& s) { fired.push_back(s.CurrenStatus); });
    engine::Time time;
    vorel::HapticService haptics(prefs, bus, time);
    haptics.Initialize();  // reports the stored value (default on) from start-up on
    haptics.PlayHaptic(vorel::HapticPresetType::LightImpact);
    haptics.SetIsEnabled(false);
    haptics.PlayHaptic(vorel::HapticPresetType::Failure);
    // The Failure preset came after the switch went off, so it is missing from the record.
    EXPECT_EQ(haptics.Played(), std::vector<vorel::HapticPresetType>{vorel::HapticPresetType::LightImpact});
    EXPECT_EQ(prefs.texts.at("Vorel.HapticService.IsEnabled"), "false");
    // The first value comes from Initialize, the second from the switch.
    EXPECT_EQ(fired, (std::vector<bool>{true, false}));

    // A second service over the same store stands for the next start of the game: it finds the
    // "false" left by the first and records nothing.
    vorel::HapticService restarted(prefs, bus, time);
    restarted.Initialize();
    EXPECT_FALSE(restarted.IsEnabled());
    restarted.PlayHaptic(vorel::HapticPresetType::SoftImpact);
    EXPECT_TRUE(restarted.Played().empty());
}

// The service lives as long as the app, so its record of played presets keeps only the latest.
TEST(HapticService, TheRecordOfPlayedPresetsKeepsTheLatestOnly) {
    MemoryPrefs prefs;
    engine::di::SignalBus bus;
    bus.DeclareSignal<vorel::HapticStatusChangedSignal>();
    engine::Time time;
    vorel::HapticService haptics(prefs, bus, time);
    constexpr std::size_t kLimit = vorel::HapticService::kPlayedLimit;
    for (std::size_t i = 0; i < 10 * kLimit; ++i) haptics.PlayHaptic(vorel::HapticPresetType::LightImpact);
    haptics.PlayHaptic(vorel::HapticPresetType::Failure);
    EXPECT_LE(haptics.Played().size(), kLimit);
    // The lower bound leaves the service free to drop old entries in batches, as long as more than
    // half the limit remains; emptying the record whenever it fills up could fail here.
    EXPECT_GT(haptics.Played().size(), kLimit / 2);
    EXPECT_EQ(haptics.Played().back(), vorel::HapticPresetType::Failure);
}

}  // namespace
