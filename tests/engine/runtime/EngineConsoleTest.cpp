// The testers' console in the running engine: a press on its open panel is its alone (the game
// and its UI hear nothing of it), a press off it reaches the game as before; while one of its
// fields is edited, typed text and the editing keys go to it and not to a focused text field; a
// scripted press never taps a button the console covers; the edited field is drawn as a text
// field, with its caret.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RuntimeTestKit.hpp"
#include "engine/core/Log.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/input/Input.hpp"
#include "engine/runtime/SdlEventSource.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/UiFactory.hpp"
#include "engine/ui/UiTestKit.hpp"
#include "support/Screenshot.hpp"

namespace {

using engine::Vector2;
using engine::debug::OptionEntry;

// One category on the console of a 540 x 960 output: its header, then the Speed, Name and Wipe
// rows, 26 px each. Their centres in screen pixels (y up); the panel spans x 12..432, y 816..948.
constexpr float kHeaderY = 921, kSpeedY = 893, kNameY = 867, kWipeY = 841;

class EngineConsole : public runtimetest::EngineTest {
protected:
    engine::Engine& StartConsole(std::vector<std::string> extra = {}, int width = 540) {
        extra.insert(extra.begin(), "--debug-console");
        engine::EngineOptions options;
        options.Line = Line(std::move(extra));
        options.Width = width;
        engine::Engine& e = Start(std::move(options));
        auto fields = std::make_shared<engine::debug::OptionContainer>();
        fields->Add(OptionEntry::Number(
            "Fields", "Speed", [this] { return speed_; }, [this](double v) { speed_ = v; }));
        fields->Add(OptionEntry::Text(
            "Fields", "Name", [this] { return name_; }, [this](const std::string& v) { nameSets_.push_back(v); }, 1));
        fields->Add(OptionEntry::Button(
            "Fields", "Wipe", [this] { ++wipes_; }, 2));
        e.Console()->AddOptions(fields);
        return e;
    }

    double speed_ = 1;
    std::string name_ = "ab";
    std::vector<std::string> nameSets_;
    int wipes_ = 0;
};

// What the game hears of fingers, at every order: before the UI, with it, and after it.
struct Heard {
    explicit Heard(engine::Input& input) {
        for (int order : {engine::Input::kGuiOrder - 10, engine::Input::kGuiOrder, 0}) {
            hooks.push_back(input.OnFingerDown([this](const engine::Finger&) { ++downs; }, order));
            hooks.push_back(input.OnFingerUpdate([this](const engine::Finger&) { ++updates; }, order));
            hooks.push_back(input.OnFingerUp([this](const engine::Finger&) { ++ups; }, order));
        }
    }
    int downs = 0, updates = 0, ups = 0;
    std::vector<engine::HookHandle> hooks;
};

TEST_F(EngineConsole, APressOnThePanelIsTheConsolesAloneAndOneOffItReachesTheGame) {
    struct Case {
        const char* name;
        int width;  // of the output; 740 puts bars of 100 px beside the game area
        Vector2 down;
        bool hidden;
        bool taken;
        int wipes;
    };
    const Case cases[] = {
        {"a button on the panel", 540, {100, kWipeY}, false, true, 1},
        {"a header", 540, {100, kHeaderY}, false, true, 0},
        {"a field", 540, {300, kSpeedY}, false, true, 0},
        {"beside the panel", 540, {480, kWipeY}, false, false, 0},
        {"below the panel", 540, {100, 500}, false, false, 0},
        {"the console hidden", 540, {100, kWipeY}, true, false, 0},
        // Fingers count from the game area; the console covers the whole output, bars included.
        {"in the left bar, over the panel", 740, {-50, kWipeY}, false, true, 1},
        {"in the game area, off the panel", 740, {400, kWipeY}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        wipes_ = 0;
        engine::Engine& e = StartConsole({}, c.width);
        if (c.hidden) e.Console()->Toggle();
        e.RunFrames(1);
        Heard heard(e.Input());
        e.Input().InjectFingerDown(0, c.down);
        EXPECT_EQ(e.Input().Fingers().size(), c.taken ? 0u : 1u);
        // The drag leaves the panel and the release is far from it: still the console's.
        e.Input().InjectFingerMove(0, {270, 100});
        e.RunFrames(1);
        e.Input().InjectFingerUp(0, {270, 100});
        EXPECT_EQ(heard.downs, c.taken ? 0 : 3);
        EXPECT_EQ(heard.ups, c.taken ? 0 : 3);
        EXPECT_EQ(heard.updates > 0, !c.taken);
        EXPECT_EQ(wipes_, c.wipes);
        EXPECT_EQ(e.Input().HeldCount(), 0);
        engine_.reset();
    }
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    return e;
}

TEST_F(EngineConsole, WhileAFieldIsEditedTypingIsTheConsolesAndNotTheFocusedTextFields) {
    engine::Engine& e = StartConsole();
    engine::Scene& scene = e.Scenes().CreateScene("Menu");
    auto& canvas = engine::ui::CreateCanvas(scene, "Menu");
    engine::ui::InputField& field = engine::ui::CreateInputField("Field", canvas.GetTransform(), {400, 80}, "");
    e.RunFrames(1);
    field.ActivateInputField();
    engine::SdlEventSource source(e.App(), e.Renderer(), e.Input(), false);
    source.SetConsole(e.Console());
    std::vector<engine::AppEvent> out;
    auto tap = [&](Vector2 at) {
        e.Input().InjectFingerDown(0, at);
        e.Input().InjectFingerUp(0, at);
    };
    auto send = [&](const std::vector<SDL_Event>& events) {
        for (const SDL_Event& event : events) source.Translate(event, out);
    };

    send({Typed("g")});
    EXPECT_EQ(field.GetText(), "g");

    tap({100, kNameY});
    ASSERT_TRUE(e.Console()->IsEditing());
    EXPECT_TRUE(field.IsFocused()) << "the press on the console did not reach the game's field either";
    send({Typed("xy"), Key(SDLK_LEFT), Key(SDLK_HOME), Key(SDLK_END), Key(SDLK_BACKSPACE), Key(SDLK_RETURN)});
    EXPECT_EQ(nameSets_, std::vector<std::string>{"abx"});
    EXPECT_EQ(field.GetText(), "g") << "no text and no Backspace reached it";
    EXPECT_TRUE(field.IsFocused()) << "nor the Return";

    send({Typed("h")});
    EXPECT_EQ(field.GetText(), "gh") << "the field types again once the edit is over";

    // Escape cancels; F12 hides the console, and its edit with it.
    tap({100, kSpeedY});
    send({Typed("5"), Key(SDLK_ESCAPE)});
    EXPECT_EQ(speed_, 1);
    tap({100, kSpeedY});
    send({Typed("5"), Key(SDLK_F12), Typed("i"), Key(SDLK_RETURN)});
    EXPECT_FALSE(e.Console()->IsOpen());
    EXPECT_EQ(speed_, 1);
    EXPECT_EQ(field.GetText(), "ghi");
    EXPECT_FALSE(field.IsFocused()) << "Return ended the field's own edit";
}

TEST_F(EngineConsole, AScriptedPressWaitsWhileTheConsoleCoversItsButton) {
    struct Case {
        const char* name;
        std::int64_t hideAt;  // 0: never
        int frames;
        std::vector<std::string> clicks;
        int exitCode;
    };
    const Case cases[] = {
        {"hidden at frame 30", 30, 80, {"Beside 3", "Under 32"}, 0},
        {"open all along", 0, 40, {"Beside 3"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Log::SetStderr(false);
        engine::Engine& e =
            StartConsole({"--press", "Beside", "--press", "Under", "--frames", std::to_string(c.frames)});
        engine::Scene& scene = e.Scenes().CreateScene("Menu");
        auto& canvas = engine::ui::CreateCanvas(scene, "Menu");
        std::vector<std::string> clicks;
        std::vector<engine::HookHandle> hooks;
        // The canvas is at half scale, its centre at screen (270, 480): Under's centre is at (200, 880),
        // on the console's Name row; Beside's at (420, 480).
        for (auto [name, at] : {std::pair{"Under", Vector2{-140, 800}}, std::pair{"Beside", Vector2{300, 0}}}) {
            engine::GameObject& button = uitest::Box(canvas.GetTransform(), name, at, {200, 100}).GetGameObject();
            button.AddComponent<engine::ui::Image>();
            hooks.push_back(button.AddComponent<engine::ui::Button>().OnClick().AddListener([&e, &clicks, name] {
                clicks.push_back(std::string(name) + " " + std::to_string(e.GetTime().FrameCount()));
            }));
        }
        hooks.push_back(e.App().AddFrameHook(engine::FramePhase::Update, [&e, hideAt = c.hideAt] {
            if (e.GetTime().FrameCount() == hideAt) e.Console()->SetOpen(false);
        }));
        EXPECT_EQ(e.Run(), c.exitCode);
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_TRUE(nameSets_.empty());
        EXPECT_FALSE(e.Console()->IsEditing()) << "the script never pressed the console";
        hooks.clear();
        engine_.reset();
        engine::Log::SetStderr(true);
    }
}

TEST_F(EngineConsole, TheEditedFieldShowsACaretAfterTheTextAndTheEndOfALongOne) {
    engine::Engine& e = StartConsole();
    e.RunFrames(1);
    // Name's box spans x 270..420 of the output, its text from x 276; rows count down from the top.
    const int caretRow = 960 - static_cast<int>(kNameY);
    auto at = [](SDL_Surface* s, int x, int y) {
        const auto* px = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
        return vorel::testing::Rgb{px[0], px[1], px[2]};
    };
    auto bright = [](vorel::testing::Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };

    auto idle = vorel::testing::Shoot(e, "console-field-idle.png");
    ASSERT_TRUE(idle);
    EXPECT_FALSE(bright(at(idle.get(), 277, caretRow)));

    e.Input().InjectFingerDown(0, {100, kNameY});
    e.Input().InjectFingerUp(0, {100, kNameY});
    while (!e.Console()->EditText().empty()) e.Console()->Key(engine::debug::EditKey::Backspace);
    auto empty = vorel::testing::Shoot(e, "console-field-empty.png");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(bright(at(empty.get(), 277, caretRow))) << "the caret at the start of an empty field";

    e.Console()->TextInput("a text far too long for the box it is typed into");
    auto longer = vorel::testing::Shoot(e, "console-field-long.png");
    ASSERT_TRUE(longer);
    EXPECT_TRUE(bright(at(longer.get(), 412, caretRow))) << "the caret after the end, inside the box";
    for (int x = 416; x < 432; ++x)
        EXPECT_FALSE(bright(at(longer.get(), x, caretRow))) << "nothing of the text past the box, at x " << x;
}

}  // namespace
