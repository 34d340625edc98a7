/*
 * Drives a loading screen whose bar is fed from two sources in turn: a listener on the framework
 * handler during start-up, then polling of the scene load. Start hooks up the listener and keeps
 * the whole sequence in run_; there the load awaits initialisation, and the unload awaits the
 * fade. LoadScene and Hide run the later steps on their own and hand the task to the caller. The
 * static coroutines reach the component through self and give its destroy token to each wait.
 */
#include "framework/loading/LoadingSceneHandler.hpp"

#include "engine/app/Time.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/loading/ProgressBar.hpp"

namespace vorel {

namespace {

bool FrameworkInitialized() {
    // Fetched anew on each check, so a handler that is still null just keeps the wait going.
    IVorelFrameworkHandler* handler = VorelFramework::frameworkHandler();
    return handler && handler->IsInitialized();
}

}  // namespace

engine::ui::CanvasGroup* LoadingSceneHandler::CanvasGroup() {
    if (!canvasGroup_) canvasGroup_ = GetComponent<engine::ui::CanvasGroup>();
    return canvasGroup_.Get();
}

ProgressBar* LoadingSceneHandler::Bar() {
    if (!progressBar_) progressBar_ = GetComponentInChildren<ProgressBar>(/*includeInactive=*/true);
    return progressBar_.Get();
}

void LoadingSceneHandler::Start() {
    if (IVorelFrameworkHandler* handler = VorelFramework::frameworkHandler()) {
        progress_ =
            handler->LoadingProgress().AddListener([this](float value) { UpdateVorelFrameworkProgress(value); });
    }
    run_ = RunAsync(this, DestroyToken());
}

void LoadingSceneHandler::OnDestroy() {
    // The handle ends the listening whether or not the framework handler is still there.
    progress_.Reset();
    run_.Reset();
}

void LoadingSceneHandler::UpdateVorelFrameworkProgress(float percentage) {
    // Framework progress of 0.6 puts the bar at 0.3.
    if (ProgressBar* bar = Bar()) bar->UpdateProgress(percentage, 0.0f, 0.5f);
}

engine::Task<> LoadingSceneHandler::RunAsync(LoadingSceneHandler* self, engine::CancellationToken ct) {
    co_await engine::WaitUntil(FrameworkInitialized, engine::FramePoint::Update, ct);
    co_await LoadSceneAsync(self, ct);
}

engine::Task<> LoadingSceneHandler::LoadScene() {
    return LoadSceneAsync(this, DestroyToken());
}

engine::Task<> LoadingSceneHandler::Hide() {
    return HideAsync(this, DestroyToken());
}

engine::Task<> LoadingSceneHandler::LoadSceneAsync(LoadingSceneHandler* self, engine::CancellationToken ct) {
    engine::SceneManager& scenes = self->GetSceneManager();
    engine::AsyncOperation load = scenes.LoadSceneAsync(self->sceneToLoad, engine::LoadSceneMode::Additive);
    while (!load.IsDone()) {
        // Half of the load gives 0.5 + 0.3 * 0.5 = 0.65 on the bar.
        if (ProgressBar* bar = self->Bar()) bar->UpdateProgress(load.Progress(), 0.5f, 0.8f);
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
    }
    co_await engine::DelayFrame(kFramesAfterLoad, engine::FramePoint::Update, ct);
    auto anyLoading = [&scenes] {
        // The count is read on each pass, so a scene added during the wait is waited for too.
        for (int i = 0; i < scenes.SceneCount(); ++i) {
            if (!scenes.GetSceneAt(i).IsLoaded()) return true;
        }
        return false;
    };
    while (anyLoading()) co_await engine::NextFrame(engine::FramePoint::Update, ct);
    co_await HideAsync(self, ct);
    // Must stay last: this scene holds the handler itself and the group that was fading.
    scenes.UnloadSceneAsync(self->GetScene());
}

engine::Task<> LoadingSceneHandler::HideAsync(LoadingSceneHandler* self, engine::CancellationToken ct) {
    engine::ui::CanvasGroup* group = self->CanvasGroup();
    // Without a group the fade counts as finished, and the unload follows at once.
    if (!group) co_return;
    while (group->Alpha() > 0) {
        // At 0.016 s a frame alpha drops by 0.032, so a full fade takes 32 steps.
        group->SetAlpha(group->Alpha() - kFadeSpeed * static_cast<float>(self->time_.UnscaledDeltaTime()));
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
    }
}

}  // namespace vorel
