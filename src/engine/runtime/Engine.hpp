#pragma once
// Engine: the one running engine of a process. Owns every service in the
// order it is made below and hooks each into the Application's frame:
//   Events        SDL events (quit, focus, pause, fingers: the UI's event system
//                 hears each before the game, and a press on the open debug
//                 console is the console's alone), the taps of --press (see
//                 ui/PressScript.hpp), then the HTTP pump
//   FixedUpdate   components' FixedUpdate
//   PhysicsStep   one physics step of 0.02 s (while auto simulation is on)
//   AfterPhysics  contacts still queued, then tasks at the fixed step
//   Update        finger updates, components' Update, tasks at Update
//   LateUpdate    components' LateUpdate (particles), late tasks, tweens, audio
//   Render        cameras by depth, then the UI; PNG of the asked frame
//   EndOfFrame    end-of-frame tasks, deferred destroys and scene loads, the
//                 UI fitted to the screen for the next frame's fingers, prefs
// The stand-in ad network answers at the start of Update (before components)
// and draws with the UI, above every canvas. The wall clock is the
// Application's. Prefs are written on their own I/O thread: handed over at the
// end of a frame once a change is a second old (or when the game flushes), and
// waited for at pause and at quit (and by the destructor, last).

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/AppEvent.hpp"
#include "engine/app/Application.hpp"
#include "engine/app/CommandLine.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/app/ProductInfo.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Renderer2D;
class Clipboard;
namespace debug {
class DebugConsole;
}
class TextRenderer;
class PlayerPrefs;
class HttpClient;
class SceneManager;
class SceneFrameHooks;
class Physics2D;
class Input;
class AdNetwork;
namespace tween {
class TweenManager;
}
namespace ui {
class UiRenderer;
class EventSystem;
class PressScript;
}  // namespace ui

// How the engine starts.
struct EngineOptions {
    CommandLine Line;
    // The game's names: data folder, window title, store format (see ProductInfo).
    ProductInfo Product;
    // Default: the system's output windowed, none headless; tests ask for Loopback.
    std::optional<AudioOutput> Audio;
    // Headless: draw every frame (benchmarks of drawing), not only screenshots.
    bool DrawHeadless = false;
    int Width = 540;  // window (or off-screen surface) size; the game area stays portrait
    int Height = 960;
    // The app's identity, which the game sets (the engine holds no game names): its version text
    // ("1.0.0") and its identifier (reverse-domain, "com.example.game"), as a store knows them.
    std::string Version;
    std::string Identifier;
};

// Owner of the Application and every engine service; one per process.
class Engine final : public IApplicationListener {
public:
    // Throws std::runtime_error when the window or renderer cannot be made,
    // std::logic_error when another Engine (or Application) exists.
    explicit Engine(EngineOptions options);
    explicit Engine(CommandLine line) : Engine(WithLine(std::move(line))) {}
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // throws std::logic_error if none
    static Engine* TryCurrent();

    const EngineOptions& Options() const { return options_; }
    Application& App() { return *app_; }
    Time& GetTime() { return app_->GetTime(); }
    engine::WallClock& WallClock() { return app_->GetWallClock(); }
    Renderer2D& Renderer() { return *renderer_; }
    TextRenderer& Text() { return *text_; }
    engine::Input& Input() { return *input_; }
    AudioDevice& Audio() { return *audio_; }
    PlayerPrefs& Prefs() { return *prefs_; }
    HttpClient& Http() { return *http_; }
    SceneManager& Scenes() { return *scenes_; }
    Physics2D& Physics() { return *physics_; }
    tween::TweenManager& Tweens() { return *tweens_; }
    ui::UiRenderer& Ui() { return *ui_; }
    ui::EventSystem& Events() { return *events_; }
    AdNetwork& Ads() { return *ads_; }
    // The system clipboard in a window; headless it records what was copied.
    engine::Clipboard& Clipboard() { return *clipboard_; }
    // The testers' console, drawn over everything: only with --debug-console, else null.
    debug::DebugConsole* Console() { return console_.get(); }

    // Runs until quit (or --frames); prefs are flushed after the last frame.
    // Returns the exit code: 1 when the asked screenshot could not be written,
    // when a --press failed (it waited 30 s, or the run ended first), or when
    // in a --frames run the prefs could not be written at quit (an error is
    // logged for that in any run).
    int Run();
    void RunFrames(std::int64_t count) { app_->RunFrames(count); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return app_->RunUntil(predicate, limitSeconds);
    }
    void Quit() { app_->Quit(); }
    // Windowed frames are paced to this rate when the display's sync does not hold them
    // (clamped to 1..240; 60 by default). Headless frames are virtual and not paced.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return targetFrameRate_; }

    // Unloading unused assets: drops the cached textures that no live object uses (labels keep
    // their own textures, which go with their objects). Returns how many textures went.
    std::size_t UnloadUnusedAssets();

    // The frame whose PNG --screenshot writes (then the engine quits): --frames N, else the first.
    std::optional<std::int64_t> ScreenshotFrame() const { return shotFrame_; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static EngineOptions WithLine(CommandLine line) {
        EngineOptions options;
        options.Line = std::move(line);
        return options;
    }
    void HookFrame();
    void Render();
    void DrawConsole();
    // A finger's screen point as a point of the console's surface.
    Vector2 ConsolePoint(Vector2 screen) const;
    // Writes what is unsaved and waits for the disk; false when the store is not durable.
    bool FlushPrefs();
    void PaceFrame();

    EngineOptions options_;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Renderer2D> renderer_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<engine::Input> input_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<PlayerPrefs> prefs_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<SceneFrameHooks> sceneHooks_;
    std::unique_ptr<Physics2D> physics_;
    std::unique_ptr<tween::TweenManager> tweens_;
    std::unique_ptr<ui::UiRenderer> ui_;
    std::unique_ptr<ui::EventSystem> events_;
    std::unique_ptr<ui::PressScript> presses_;  // only when --press was given
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<engine::Clipboard> clipboard_;
    std::unique_ptr<debug::DebugConsole> console_;
    std::vector<HookHandle> hooks_;
    HookHandle listener_;
    bool textInputOn_ = false;
    int targetFrameRate_ = 60;
    std::optional<std::int64_t> shotFrame_;
    bool flushAfterEvents_ = false;
    int exitCode_ = 0;
    std::uint64_t paceTicks_ = 0;
};

}  // namespace engine
