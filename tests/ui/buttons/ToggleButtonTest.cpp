/*
 * Checks toggle buttons from the click to the look that follows: the sound asked for, the state
 * flipped, the events raised and the parts shown. DressUp gives a toggle an icon, a label and two
 * objects and enters them in its settings, and ExpectShows compares all of them with a state.
 * Plain toggles are started by Initialize with a given state. The toggles for sound, haptic and
 * music take theirs from a setting instead, and run twice over one store to show that a button
 * built anew starts where the last one ended.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "UiTestWorld.hpp"
#include "core/music/MusicService.hpp"
#include "core/music/MusicSwitch.hpp"
#include "core/save/IUserPrefs.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "support/MemoryPrefs.hpp"
#include "ui/buttons/DefaultToggleButton.hpp"
#include "ui/buttons/ToggleHapticButton.hpp"
#include "ui/buttons/ToggleMusicButton.hpp"
#include "ui/buttons/ToggleSoundButton.hpp"

namespace {

using engine::Color;

using vorel::testing::MemoryPrefs;

// A toggle's look: an icon coloured by state, a text and a pair of objects.
struct Look {
    // The pointers are borrowed from the UI world, so a look must not be used after its world is
    // gone.
    engine::ui::Image* icon;
    engine::ui::Text* text;
    engine::GameObject* onObject;
    engine::GameObject* offObject;
};

// The parts are made as children of the toggle and every use switch is turned on. This only fills
// in settings, so call it before the toggle is initialised or first activated.
Look DressUp(uitest::UiWorld& world, vorel::BaseToggleButton& toggle) {
    auto& root = toggle.GetTransform();
    Look look{&world.MakeUi("Icon", &root).AddComponent<engine::ui::Image>(),
              &world.MakeUi("Label", &root).AddComponent<engine::ui::Text>(), &world.MakeUi("On", &root),
              &world.MakeUi("Off", &root)};
    auto& s = toggle.GetToggleSettings();
    s.buttonIcon = look.icon;
    s.buttonText = look.text;
    s.useColor = true;
    s.useText = true;
    s.useObject = true;
    s.enabledObject = look.onObject;
    s.disabledObject = look.offObject;
    return look;
}

void ExpectShows(const Look& look, bool on) {
    // Off keeps the icon white and lowers its opacity to 0.2.
    EXPECT_EQ(look.icon->GetColor(), on ? (Color{1, 1, 1, 1}) : (Color{1, 1, 1, 0.2f}));
    EXPECT_EQ(look.text->GetText(), on ? "ON" : "OFF");
    // Exactly one of the two objects may be active at a time.
    EXPECT_EQ(look.onObject->ActiveSelf(), on);
    EXPECT_EQ(look.offObject->ActiveSelf(), !on);
}

TEST(ToggleButton, ClickPlaysTheSoundOfTheOldStateThenFlipsRaisesAndShows) {
    uitest::UiWorld world;
    auto& go = world.MakeUi("Toggle");
    auto& engineButton = go.AddComponent<engine::ui::Button>();
    auto& toggle = go.AddComponent<vorel::DefaultToggleButton>();
    toggle.InjectFrom(world.container);
    toggle.GetSettings().playClickSound = {true, "ButtonTap"};  // the name is ignored by toggles
    const Look look = DressUp(world, toggle);
    int ons = 0, offs = 0;
    toggle.OnToggleOnEvent().AddPersistentListener([&] { ++ons; });
    toggle.OnToggleOffEvent().AddPersistentListener([&] { ++offs; });
    // Starting raises no event: the counters later read exactly 1 after one click each way.
    toggle.Initialize(false);
    ExpectShows(look, false);

    engine::ui::PointerEventData pointer;
    toggle.OnPointerClick(pointer);
    // The toggle was off when clicked, so the sound is the disabled one although it is on
    // afterwards. The next click does the reverse.
    EXPECT_EQ(world.sound->requested, (std::vector<std::string>{"ButtonDisabled"}));
    EXPECT_TRUE(toggle.ToggleState());
    EXPECT_EQ(ons, 1);
    ExpectShows(look, true);

    toggle.OnPointerClick(pointer);
    EXPECT_EQ(world.sound->requested.back(), "ButtonEnabled");
    EXPECT_EQ(offs, 1);
    ExpectShows(look, false);

    // Not interactable: the inactive sound, no click event, yet the state still flips.
    toggle.GetSettings().playNonInteractableSound = {true, "whatever"};
    int clicks = 0;
    toggle.OnPointerClickEvent().AddPersistentListener([&] { ++clicks; });
    // The flag is cleared on the engine button itself, and the toggle must still take notice of
    // it.
    engineButton.SetInteractable(false);
    toggle.OnPointerClick(pointer);
    EXPECT_EQ(world.sound->requested.back(), "ButtonInactive");
    EXPECT_EQ(clicks, 0);
    // The toggle was off before this click, so true means it flipped without raising the click
    // event.
    EXPECT_TRUE(toggle.ToggleState());
    ExpectShows(look, true);
}

TEST(ToggleButton, InitializeShowsOnlyWhatIsUsedAndTemplateChecksFindMissingParts) {
    uitest::UiWorld world;
    auto& toggle = world.MakeUi("Toggle").AddComponent<vorel::DefaultToggleButton>();
    const Look look = DressUp(world, toggle);
    auto& s = toggle.GetToggleSettings();
    s.useColor = false;
    s.useText = false;
    s.useObject = false;
    // Parts not in use are hidden even though the state is on, the object for the on state
    // included.
    toggle.Initialize(true);
    EXPECT_FALSE(look.icon->GetGameObject().ActiveSelf());
    EXPECT_FALSE(look.text->GetGameObject().ActiveSelf());
    EXPECT_FALSE(look.onObject->ActiveSelf());
    EXPECT_FALSE(look.offObject->ActiveSelf());
    EXPECT_FALSE(toggle.IsButtonIconRequired());

    // A part counts as missing when its use switch is on and its pointer is null, so each check
    // sets both.
    s.buttonIcon = nullptr;
    s.useIcon = true;
    EXPECT_TRUE(toggle.IsButtonIconRequired());
    s.buttonText = nullptr;
    s.useText = true;
    EXPECT_TRUE(toggle.IsButtonTextRequired());
    toggle.Initialize(false);  // missing parts are skipped, not touched
}

// The three setting toggles share one shape; each case says how to make its
// services for a run of the game and how to read the stored setting.
// The UI goes first, before the services its buttons point at.
struct SettingWorld {
    // Members are destroyed in reverse order, so the device declared first outlives the music
    // service that is built on it.
    engine::AudioDevice audio{engine::AudioDeviceOptions{engine::AudioOutput::None, "", 48000, 8}};
    std::shared_ptr<MemoryPrefs> prefs;
    std::shared_ptr<vorel::MusicService> music;
    uitest::UiWorld ui;
};

struct SettingCase {
    const char* name;
    // Returning the base type lets one test body drive all three kinds of toggle.
    std::function<vorel::BaseToggleButton&(engine::GameObject&)> add;
    std::function<bool(SettingWorld&)> setting;
    std::function<void(SettingWorld&, bool)> restore;  // a new run reads the setting back from its store
};

class SettingToggleTest : public ::testing::TestWithParam<SettingCase> {};

TEST_P(SettingToggleTest, ClickFlipsTheSettingTheSoundNamesTheNewStateAndARecreatedButtonShowsIt) {
    const SettingCase& c = GetParam();
    // The store lives outside the loop and is shared by both runs, while the world and its
    // services are built anew in each.
    auto prefs = std::make_shared<MemoryPrefs>();
    // The music case restores nothing, so its first run also expects a store without a value to
    // mean on.
    bool stored = true;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "re-created");
        SettingWorld w;
        w.prefs = prefs;
        w.music = std::make_shared<vorel::MusicService>(std::make_shared<vorel::MusicSwitch>(prefs), w.audio);
        // The binding must be there before the toggle is injected, since the music toggle gets its
        // service from this container.
        w.ui.container.Bind<vorel::MusicService>().FromInstance(w.music);
        // The setting is put back before the button exists, so the button can only have learnt it
        // from the service.
        c.restore(w, stored);

        auto& go = w.ui.MakeUi("Toggle");
        // The object stays inactive until its services, parts and listeners are in place, so its
        // first active frame finds the toggle complete.
        go.SetActive(false);
        go.AddComponent<engine::ui::Button>();
        auto& toggle = c.add(go);
        toggle.InjectFrom(w.ui.container);
        toggle.GetSettings().playClickSound = {true, ""};
        const Look look = DressUp(w.ui, toggle);
        int ons = 0, offs = 0;
        toggle.OnToggleOnEvent().AddPersistentListener([&] { ++ons; });
        toggle.OnToggleOffEvent().AddPersistentListener([&] { ++offs; });
        go.SetActive(true);
        // Initialize is not called here: the toggle picks up the setting by itself once it runs.
        w.ui.Step();  // the first frame shows the stored setting
        ExpectShows(look, stored);

        engine::ui::PointerEventData pointer;
        toggle.OnPointerClick(pointer);
        // In the first run the setting goes from on to off, so offs becomes 1 and the sound is
        // ButtonDisabled. Unlike the plain toggle, these name the state just reached.
        EXPECT_EQ(c.setting(w), !stored);
        EXPECT_EQ(w.ui.sound->requested.back(), !stored ? "ButtonEnabled" : "ButtonDisabled");
        EXPECT_EQ(ons, !stored ? 1 : 0);
        EXPECT_EQ(offs, stored ? 1 : 0);
        ExpectShows(look, !stored);
        // The value is read back from the service rather than flipped by hand, so the second run
        // starts from what the click really left.
        stored = c.setting(w);
    }
    EXPECT_TRUE(stored);  // off in the first run, back on in the second
}

// Sound and haptic are set by hand at the start of a run, as their services belong to the new
// world. The last function turns each case's name into part of the test's name, so names must
// differ and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingToggleTest,
    ::testing::Values(SettingCase{"Sound",
                                  [](engine::GameObject& go) -> vorel::BaseToggleButton& {
                                      // The written return type keeps this a reference to the
                                      // component on the object; a deduced one would drop the
                                      // reference and return a copy.
                                      return go.AddComponent<vorel::ToggleSoundButton>();
                                  },
                                  [](SettingWorld& w) { return w.ui.sound->IsSoundEnabled(); },
                                  [](SettingWorld& w, bool v) { w.ui.sound->SetIsSoundEnabled(v); }},
                      SettingCase{"Haptic",
                                  [](engine::GameObject& go) -> vorel::BaseToggleButton& {
                                      return go.AddComponent<vorel::ToggleHapticButton>();
                                  },
                                  [](SettingWorld& w) { return w.ui.haptic->IsEnabled(); },
                                  [](SettingWorld& w, bool v) { w.ui.haptic->SetIsEnabled(v); }},
                      // The music switch really is stored: the second run reads it from the prefs alone.
                      SettingCase{"Music",
                                  [](engine::GameObject& go) -> vorel::BaseToggleButton& {
                                      return go.AddComponent<vorel::ToggleMusicButton>();
                                  },
                                  [](SettingWorld& w) { return w.music->IsMusicEnabled(); },
                                  [](SettingWorld&, bool) {}}),
    [](const ::testing::TestParamInfo<SettingCase>& info) { return std::string(info.param.name); });

}  // namespace
