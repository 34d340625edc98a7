#include "engine/runtime/Engine.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/app/Random.hpp"
#include "engine/core/Log.hpp"
#include "engine/debug/DebugConsole.hpp"
#include "engine/input/Input.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/os/Clipboard.hpp"
#include "engine/physics/components/Physics2D.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/render/CairoTexture.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/render/components/RenderPass.hpp"
#include "engine/runtime/SdlEventSource.hpp"
#include "engine/scene/SceneFrameHooks.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/PressScript.hpp"
#include "engine/ui/UiRenderer.hpp"
#include "engine/ui/layout/LayoutRebuilder.hpp"

namespace engine {

namespace {

Engine* current = nullptr;

// Orders inside a phase (see Application::kTasksOrder = 1000 for the tasks).
constexpr int kScreenSizeOrder = -200;  // Events: before anyone converts a finger
constexpr int kPressOrder = 0;          // Events: after the platform's fingers, as one more of them
constexpr int kHttpOrder = 100;         // Events: after the platform's events
constexpr int kFlushOrder = 5000;       // Events: after every pause listener has had its say
constexpr int kPhysicsOrder = 0;
constexpr int kContactsOrder = 0;                           // AfterPhysics: before the fixed-step tasks
constexpr int kFingerOrder = -100;                          // Update: before components
constexpr int kTweenOrder = Application::kTasksOrder + 10;  // LateUpdate: after late tasks
constexpr int kAudioOrder = Application::kTasksOrder + 20;  // LateUpdate: after tweens moved volumes
constexpr int kRenderOrder = 0;
constexpr int kUiFitOrder = Application::kTasksOrder + 150;  // EndOfFrame: after scene loads
constexpr int kPrefsOrder = Application::kTasksOrder + 200;  // EndOfFrame: after the scene's work
constexpr int kPaceOrder = Application::kTasksOrder + 1000;  // EndOfFrame: last

constexpr float kCaretWidth = 2;  // console caret, output pixels, one pixel after the text
constexpr int kCaretRoom = 4;     // kept free at the end of a cut edit so its caret stays inside the box

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    if (current) throw std::logic_error("only one Engine may exist at a time");
    const CommandLine& line = options_.Line;

    app_ = std::make_unique<Application>(line, options_.Product);

    RendererOptions ro;
    ro.headless = line.Headless;
    ro.width = options_.Width;
    ro.height = options_.Height;
    ro.drawHeadless = options_.DrawHeadless;
    ro.title = options_.Product.WindowTitle.empty() ? options_.Product.Name : options_.Product.WindowTitle;
    renderer_ = Renderer2D::Create(ro);
    if (!renderer_) throw std::runtime_error("no renderer: see the log for why the window could not be made");
    text_ = std::make_unique<TextRenderer>(*renderer_);

    input_ = std::make_unique<engine::Input>();
    auto events = std::make_unique<SdlEventSource>(*app_, *renderer_, *input_, !line.Headless);
    clipboard_ = std::make_unique<engine::Clipboard>(/*useSystemClipboard=*/!line.Headless);
    if (line.DebugConsole) {
        console_ = std::make_unique<debug::DebugConsole>();
        events->SetConsole(console_.get());
    }
    app_->SetEventSource(std::move(events));

    AudioDeviceOptions ao;
    ao.output = options_.Audio ? *options_.Audio : (line.Headless ? AudioOutput::None : AudioOutput::Default);
    audio_ = std::make_unique<AudioDevice>(ao);

    PlayerPrefsSettings ps;
    ps.folder = app_->DataFolder().string();
    if (!options_.Product.PrefsFormat.empty()) ps.format = options_.Product.PrefsFormat;
    prefs_ = std::make_unique<PlayerPrefs>(ps);

    http_ = std::make_unique<HttpClient>();

    scenes_ = std::make_unique<SceneManager>();
    sceneHooks_ = std::make_unique<SceneFrameHooks>(*app_, *scenes_);

    physics_ = std::make_unique<Physics2D>();

    tweens_ = std::make_unique<tween::TweenManager>(Random::Global().NextU64());
    tween::TweenManager::SetCurrent(tweens_.get());

    ui_ = std::make_unique<ui::UiRenderer>(*scenes_, *text_);
    events_ = std::make_unique<ui::EventSystem>(*scenes_, *input_);
    hooks_.push_back(ui::InputField::EndEditOnPressOutside(*input_));
    ui::PressScript::CoverTest consoleCovers;
    if (console_) {
        // A press on the open console is its alone: the game and its UI never see it, nor its drag and release.
        hooks_.push_back(input_->SetPressCapture([this](Vector2 screen) {
            const Vector2 at = ConsolePoint(screen);
            return console_->Press(at.x, at.y, renderer_->OutputWidth(), renderer_->OutputHeight());
        }));
        consoleCovers = [this](Vector2 screen) {
            const Vector2 at = ConsolePoint(screen);
            return console_->Covers(at.x, at.y, renderer_->OutputWidth(), renderer_->OutputHeight());
        };
    }
    if (!line.Presses.empty())
        presses_ = std::make_unique<ui::PressScript>(line.Presses, *scenes_, *input_, *events_, consoleCovers);
    ads_ = std::make_unique<AdNetwork>(*app_, *scenes_, *renderer_, line.Ads ? *line.Ads : AdMode::Fill);

    if (line.ScreenshotPath) shotFrame_ = line.Frames ? *line.Frames : 1;

    HookFrame();
    // After the scene's listener: components hear a pause before the prefs are written.
    listener_ = app_->AddListener(*this);
    current = this;
}

Engine::~Engine() {
    // The last word on the player's data, whatever ended the run.
    FlushPrefs();
    hooks_.clear();
    listener_.Reset();
    // The scenes go first, while every service their OnDestroy may reach still exists.
    ads_.reset();
    presses_.reset();
    events_.reset();
    sceneHooks_.reset();
    scenes_.reset();
    // What the scenes stored as they went (a timer's play time, a last board) is the player's too.
    FlushPrefs();
    ui_.reset();
    if (tween::TweenManager::Current() == tweens_.get()) tween::TweenManager::SetCurrent(nullptr);
    tweens_.reset();
    physics_.reset();
    http_.reset();
    prefs_.reset();
    audio_.reset();
    app_->SetEventSource(nullptr);
    input_.reset();
    text_.reset();
    renderer_.reset();
    app_.reset();
    // SDL keeps platform helpers (the desktop bus, drivers) until told to let go of everything.
    SDL_Quit();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no running Engine");
    return *current;
}

Engine* Engine::TryCurrent() {
    return current;
}

// ---------------------------------------------------------------------------
// The frame

void Engine::HookFrame() {
    Application& app = *app_;
    auto add = [&](FramePhase phase, int order, std::function<void()> fn) {
        hooks_.push_back(app.AddFrameHook(phase, std::move(fn), order));
    };

    add(FramePhase::Events, kScreenSizeOrder, [this] {
        const Rect box = renderer_->Letterbox();
        Camera::SetScreenSize({box.width, box.height});
    });
    if (presses_) {
        add(FramePhase::Events, kPressOrder, [this] {
            const Rect box = renderer_->Letterbox();
            const Time& t = app_->GetTime();
            if (presses_->Step(t.FrameCount(), t.RealtimeSinceStartup(), {0, 0, box.width, box.height})) return;
            exitCode_ = 1;
            app_->Quit();
        });
    }
    add(FramePhase::Events, kHttpOrder, [this] { http_->Pump(); });
    if (!app.IsHeadless()) {
        // The platform's text input (and on-screen keyboard) is on only while a field has focus.
        add(FramePhase::Events, kHttpOrder, [this] {
            const bool want = ui::InputField::Focused() != nullptr || (console_ && console_->IsEditing());
            if (want != textInputOn_) {
                textInputOn_ = want;
                if (want) {
                    SDL_StartTextInput();
                } else {
                    SDL_StopTextInput();
                }
            }
        });
    }
    add(FramePhase::Events, kFlushOrder, [this] {
        if (!flushAfterEvents_) return;
        flushAfterEvents_ = false;
        FlushPrefs();
    });

    add(FramePhase::PhysicsStep, kPhysicsOrder, [this] { physics_->Step(static_cast<float>(Time::kFixedDeltaTime)); });
    // The step dispatches its own contacts; this delivers those queued outside it (shapes destroyed in
    // FixedUpdate), so they are heard this step even while the game steps the world itself.
    add(FramePhase::AfterPhysics, kContactsOrder, [this] { physics_->World().DispatchContacts(); });

    add(FramePhase::Update, kFingerOrder, [this] { input_->Update(); });

    add(FramePhase::LateUpdate, kTweenOrder, [this] {
        const Time& t = app_->GetTime();
        tweens_->Update(static_cast<float>(t.DeltaTime()), static_cast<float>(t.UnscaledDeltaTime()));
    });
    add(FramePhase::LateUpdate, kAudioOrder, [this] {
        const Time& t = app_->GetTime();
        audio_->Update(static_cast<float>(t.DeltaTime()), static_cast<float>(t.UnscaledDeltaTime()));
    });

    // Layouts are settled every frame, drawn or not, so hit tests and game code see what would be drawn.
    add(FramePhase::Render, kRenderOrder, [this] {
        ui::LayoutRebuilder::RebuildLayouts(*scenes_);
        Render();
    });

    // Drawing places canvases in output pixels; fingers and game code work in the game area's own pixels,
    // so between frames the canvases are fitted to that (this also covers headless frames that draw nothing
    // and canvases made during the frame).
    add(FramePhase::EndOfFrame, kUiFitOrder, [this] {
        const Rect box = renderer_->Letterbox();
        ui_->ApplyScreen({0, 0, box.width, box.height});
    });
    add(FramePhase::EndOfFrame, kPrefsOrder, [this] { prefs_->Update(app_->GetTime().RealtimeSinceStartup()); });
    if (!app.IsHeadless()) add(FramePhase::EndOfFrame, kPaceOrder, [this] { PaceFrame(); });
}

void Engine::Render() {
    const bool shotDue = shotFrame_ && app_->GetTime().FrameCount() == *shotFrame_;
    // Asking for the shot makes a headless BeginFrame draw this frame.
    if (shotDue) renderer_->RequestScreenshot(*options_.Line.ScreenshotPath);
    // Headless with nothing asked, BeginFrame declines and the frame costs nothing here.
    if (renderer_->BeginFrame(RenderPass::ClearColor())) {
        RenderPass::DrawCameras(*renderer_, renderer_->Letterbox());
        ui_->Draw(*renderer_);
        DrawConsole();
        if (shotDue) {
            // Written here rather than by EndFrame so a failed write fails the run instead of passing silently.
            if (!renderer_->SaveScreenshot(*options_.Line.ScreenshotPath)) exitCode_ = 1;
            renderer_->RequestScreenshot({});
        }
        renderer_->EndFrame();
    } else if (shotDue) {
        exitCode_ = 1;
    }
    if (shotDue) app_->Quit();
}

Vector2 Engine::ConsolePoint(Vector2 screen) const {
    // Fingers are in the game area's pixels (y up); the console covers the whole output (y down), bars included.
    const Rect box = renderer_->Letterbox();
    return {screen.x + box.x, static_cast<float>(renderer_->OutputHeight()) - (screen.y + box.y)};
}

void Engine::DrawConsole() {
    if (!console_ || !console_->IsOpen()) return;
    const int width = renderer_->OutputWidth(), height = renderer_->OutputHeight();
    // Drawn afresh each frame (the fields show the live values), on a picture of the panel's size only.
    std::vector<debug::DebugConsole::Label> labels;
    const debug::DebugConsole::Bounds panel = console_->PanelBounds(width, height);
    const int left = std::max(0, static_cast<int>(std::floor(panel.Left)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(panel.Top)) - 1);
    const int right = std::min(width, static_cast<int>(std::ceil(panel.Left + panel.Width)) + 1);
    const int bottom = std::min(height, static_cast<int>(std::ceil(panel.Top + panel.Height)) + 1);
    if (right <= left || bottom <= top) return;
    const Texture overlay = DrawCairoTexture(*renderer_, right - left, bottom - top, [&](cairo_t* cr) {
        cairo_translate(cr, -left, -top);
        console_->Paint(cr, width, height, labels);
    });
    renderer_->DrawSprite(overlay, {(left + right) / 2.0f, height - (top + bottom) / 2.0f},
                          {static_cast<float>(right - left), static_cast<float>(bottom - top)});
    std::vector<Texture> texts;
    for (const auto& label : labels) {
        TextStyle style;
        style.size = label.Size;
        style.color = {label.R, label.G, label.B, 1};
        Texture text = label.Text.empty() ? Texture() : text_->RenderLabel(label.Text, style);
        // Labels are placed from the top; the renderer's y grows upwards.
        const auto left = static_cast<float>(label.Left), top = static_cast<float>(height - label.Top);
        float shown = 0;
        if (text) {
            const int full = text.Width();
            // An edit keeps room for its caret inside the box.
            const int room = static_cast<int>(label.MaxWidth) - (label.Caret ? kCaretRoom : 0);
            const int fits = label.MaxWidth > 0 ? std::clamp(room, 0, full) : full;
            shown = static_cast<float>(fits);
            Quad quad;
            quad.size = {shown, static_cast<float>(text.Height())};
            quad.center = {left + quad.size.x / 2, top - quad.size.y / 2};
            // An edited text shows its end, where the caret is; a value its start.
            quad.source = {label.Caret ? full - fits : 0, 0, fits, text.Height()};
            renderer_->DrawQuad(text, quad);
            texts.push_back(std::move(text));
        }
        if (label.Caret) {
            const float caretHeight = static_cast<float>(label.Size) * 1.3f;
            renderer_->FillRect({left + shown + 1, top - caretHeight, kCaretWidth, caretHeight}, style.color);
        }
    }
    // The batch must reach SDL while the overlay's texture still lives.
    renderer_->Flush();
}

void Engine::PaceFrame() {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    if (paceTicks_ != 0) {
        const double spent = static_cast<double>(now - paceTicks_) / static_cast<double>(frequency);
        const double target = 1.0 / targetFrameRate_;
        if (spent < target) SDL_Delay(static_cast<Uint32>((target - spent) * 1000.0));
    }
    paceTicks_ = SDL_GetPerformanceCounter();
}

// ---------------------------------------------------------------------------
// Running and the player's data

int Engine::Run() {
    const int code = app_->Run();
    // After every quit listener, so what they stored is written too.
    if (!FlushPrefs()) {
        Log::Error("Engine: the player's data could not be saved at quit (" + prefs_->LastError() +
                   "); the store on disk is as it was before");
        // A scripted run (tests, tools) must not pass when its data was lost.
        if (options_.Line.Frames && code == 0) return 1;
    }
    return code != 0 ? code : exitCode_;
}

void Engine::SetTargetFrameRate(int framesPerSecond) {
    // Below 1 or absurdly high rates would stall or spin; the game asks 30 or 60.
    targetFrameRate_ = std::clamp(framesPerSecond, 1, 240);
}

bool Engine::FlushPrefs() {
    return !prefs_ || prefs_->FlushAndWait();
}

void Engine::OnApplicationPause(bool paused) {
    if (!paused) return;
    FlushPrefs();
    // Listeners after this one may still store something on pause: write again once the events are done.
    flushAfterEvents_ = true;
}

void Engine::OnApplicationQuit() {
    FlushPrefs();
    // Whatever ended the run (--frames, the screenshot, a quit), a press it cut short fails it.
    if (presses_ && !presses_->End(app_->GetTime().FrameCount())) exitCode_ = 1;
}

std::size_t Engine::UnloadUnusedAssets() {
    return renderer_->Textures().DropUnused();
}

}  // namespace engine
