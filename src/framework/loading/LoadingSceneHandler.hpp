#pragma once
// LoadingSceneHandler: the loading scene's sequence. When it starts (after every object of its
// scene, so the framework handler exists) it shows the framework's start-up progress on its bar
// (0 to 0.5), waits until the framework reports initialised, loads sceneToLoad beside it (bar
// 0.5 to 0.8), waits 10 frames and until every scene is fully loaded, fades out in 0.5 s of
// real time (whatever the time scale) and unloads its own scene.

#include <string>

#include "engine/app/HookHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Time;
namespace ui {
class CanvasGroup;
}
}  // namespace engine

namespace vorel {

class ProgressBar;

class LoadingSceneHandler final : public engine::Component {
public:
    static constexpr int kFramesAfterLoad = 10;
    // Alpha lost per unscaled second: a full fade takes 0.5 s.
    static constexpr float kFadeSpeed = 2.0f;

    // ---- set in the scene -------------------------------------------------------------------
    std::string sceneToLoad;

    // time: the frame clock the fade counts (unscaled); it outlives the handler.
    LoadingSceneHandler(const engine::Time& time, std::string sceneToLoadName)
        : sceneToLoad(std::move(sceneToLoadName)), time_(time) {}

    // The framework handler's progress, shown on the first half of the bar.
    void UpdateVorelFrameworkProgress(float percentage);
    // Load, fade and unload.
    engine::Task<> LoadScene();
    // The fade-out of the whole loading screen.
    engine::Task<> Hide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::ui::CanvasGroup* CanvasGroup();
    vorel::ProgressBar* Bar();
    static engine::Task<> RunAsync(LoadingSceneHandler* self, engine::CancellationToken ct);
    static engine::Task<> LoadSceneAsync(LoadingSceneHandler* self, engine::CancellationToken ct);
    static engine::Task<> HideAsync(LoadingSceneHandler* self, engine::CancellationToken ct);

    const engine::Time& time_;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<vorel::ProgressBar> progressBar_;
    engine::HookHandle progress_;
    engine::Task<> run_;
};

}  // namespace vorel
