/*
 * Keeps one main camera with overlays stacked above it, switches virtual cameras and shakes them.
 * Main camera changes go through MakeMain, which moves the tag and drops the cached brain;
 * SetOverlayCamera then rebuilds the list and ApplyStack turns its order into depths. Shakes reach
 * the view through a CameraNoise on the virtual camera, whose offset the brain adds when it
 * follows that camera. A punch fades out by itself, while a started shake lasts until StopShake or
 * the next StartShake. Cameras are held as refs and tested before use.
 */
#include "core/appservices/CameraService.hpp"

#include <algorithm>
#include <stdexcept>

#include "core/appservices/CameraBrain.hpp"
#include "core/appservices/CameraNoise.hpp"
#include "core/appservices/VirtualCamera.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/task/Waits.hpp"

namespace vorel {

namespace {

constexpr const char* kUntagged = "Untagged";

// Adds the noise component on first use, so a virtual camera needs no set-up before it can shake.
CameraNoise& NoiseOf(VirtualCamera& camera, const engine::Time& time) {
    if (CameraNoise* noise = camera.Noise()) return *noise;
    return camera.GetGameObject().AddComponent<CameraNoise>(time);
}

}  // namespace

CameraService::CameraService(Settings settings, engine::Camera* uiCamera, engine::Camera* mainSceneCamera,
                             const engine::Time& time)
    : settings_(std::move(settings)), time_(time), uiCamera_(uiCamera), mainSceneCamera_(mainSceneCamera) {
    // Guarantees a fallback profile, since Punch and StartShake use this one when the caller
    // passes none.
    if (!settings_.noiseSettings) settings_.noiseSettings = std::make_shared<NoiseSettings>();
}

void CameraService::Initialize() {
    SetOverlayCamera(UICamera(), false);
}

// ---- Main camera and its stack ---------------------------------------------

engine::Camera* CameraService::MainCamera() {
    // Not a plain getter: with no main camera set, it activates the main scene's camera and makes
    // it main. It returns null only when that one is missing too.
    if (engine::Camera* main = mainCamera_.Get()) return main;
    engine::Camera* sceneCamera = mainSceneCamera_.Get();
    if (!sceneCamera) return nullptr;
    sceneCamera->GetGameObject().SetActive(true);
    MakeMain(*sceneCamera);
    return sceneCamera;
}

void CameraService::SetMainCameraBrain(CameraBrain* brain) {
    mainCameraBrain_ = brain;
}
void CameraService::SetUICamera(engine::Camera* camera) {
    uiCamera_ = camera;
}
void CameraService::SetMainSceneCamera(engine::Camera* camera) {
    mainSceneCamera_ = camera;
}

CameraBrain* CameraService::MainCameraBrain() {
    if (!mainCameraBrain_) {
        // Looked up once and then kept until MakeMain changes the main camera.
        if (engine::Camera* main = MainCamera()) mainCameraBrain_ = main->GetComponent<CameraBrain>();
    }
    return mainCameraBrain_.Get();
}

std::vector<engine::Camera*> CameraService::OverlayCameras() const {
    std::vector<engine::Camera*> cameras;
    for (const auto& overlay : overlays_) {
        if (engine::Camera* camera = overlay.Get()) cameras.push_back(camera);
    }
    return cameras;
}

void CameraService::SetOverlayCamera(engine::Camera* camera, bool clearOverlayCameras) {
    if (!camera) camera = UICamera();
    // Fetched before the overlay list is touched, because MainCamera may run MakeMain, which
    // itself erases from that list.
    engine::Camera* main = MainCamera();
    if (clearOverlayCameras) {
        // Out of the stack an overlay camera draws nothing.
        for (engine::Camera* stacked : OverlayCameras()) {
            // ApplyStack only reaches cameras in the list, so those dropped from it must be
            // switched off here. The camera being stacked is spared because it is added again
            // below.
            if (stacked != camera) stacked->SetEnabled(false);
        }
        overlays_.clear();
    }
    std::erase_if(overlays_, [](const engine::Ref<engine::Camera>& ref) { return !ref; });
    // The main camera cannot draw over itself.
    const bool stacked = std::any_of(overlays_.begin(), overlays_.end(),
                                     [camera](const engine::Ref<engine::Camera>& ref) { return ref.Get() == camera; });
    if (camera && camera != main && !stacked) overlays_.emplace_back(camera);
    ApplyStack();
}

void CameraService::SetMainCamera(engine::Camera* camera) {
    engine::Camera* sceneCamera = mainSceneCamera_.Get();
    // Null or the scene's own camera means going back to the scene camera; another camera switches
    // the scene camera's object off first.
    if (!camera || camera == sceneCamera) {
        if (sceneCamera) {
            sceneCamera->GetGameObject().SetActive(true);
            MakeMain(*sceneCamera);
        }
    } else {
        if (sceneCamera) sceneCamera->GetGameObject().SetActive(false);
        MakeMain(*camera);
    }
    // A change of main camera empties the stack down to the UI camera, so other overlays must be
    // added again afterwards.
    SetOverlayCamera(UICamera(), true);
}

void CameraService::MakeMain(engine::Camera& camera) {
    engine::Camera* previous = mainCamera_.Get();
    // The engine's Camera::Main() looks for the tag: only the main camera carries it.
    if (previous && previous != &camera && previous->CompareTag(engine::Camera::kMainCameraTag)) {
        previous->GetGameObject().SetTag(kUntagged);
    }
    camera.GetGameObject().SetTag(engine::Camera::kMainCameraTag);
    // A camera that had been an overlay is the base now.
    std::erase_if(overlays_, [&camera](const engine::Ref<engine::Camera>& ref) { return ref.Get() == &camera; });
    // ApplyStack may have set this camera to clear nothing while it was an overlay; a base has to
    // clear the frame.
    camera.SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera.SetEnabled(true);
    // The cached brain belongs to the former camera. A brain given through SetMainCameraBrain is
    // dropped here too, so set it after the main camera.
    if (previous != &camera) mainCameraBrain_ = nullptr;
    mainCamera_ = &camera;
}

void CameraService::ApplyStack() {
    engine::Camera* main = mainCamera_.Get();
    const float base = main ? main->Depth() : 0.0f;
    float depth = base;
    for (engine::Camera* camera : OverlayCameras()) {
        // Depth follows list order: over a main camera at depth 0, the first overlay gets 1 and
        // the second 2, so later ones draw on top.
        depth += 1.0f;
        camera->SetClearFlags(engine::CameraClearFlags::None);
        camera->SetDepth(depth);
        camera->SetEnabled(true);
    }
}

// ---- Virtual cameras ---------------------------------------------------------

void CameraService::SetActiveCamera(VirtualCamera* target) {
    if (!target) return;
    // Disabling comes first so that a target which is already active still ends up enabled.
    if (VirtualCamera* active = activeVirtualCamera_.Get()) active->SetEnabled(false);
    target->SetEnabled(true);
    activeVirtualCamera_ = target;
}

void CameraService::CloseActiveCamera() {
    if (VirtualCamera* active = activeVirtualCamera_.Get()) active->SetEnabled(false);
}

// ---- Shakes --------------------------------------------------------------------

VirtualCamera* CameraService::ShakeTarget(VirtualCamera* camera) {
    // Without an explicit camera, the shake goes to the one the main camera's brain follows now,
    // or to none if there is no brain.
    if (camera) return camera;
    CameraBrain* brain = MainCameraBrain();
    return brain ? brain->ActiveVirtualCamera() : nullptr;
}

void CameraService::Punch(float duration, VirtualCamera* camera, std::shared_ptr<const NoiseSettings> noise) {
    VirtualCamera* target = ShakeTarget(camera);
    if (!target) {
        engine::Log::Warning("CameraService: no virtual camera to punch");
        return;
    }
    if (!noise) noise = settings_.noiseSettings;
    CameraNoise& channel = NoiseOf(*target, time_);
    channel.SetProfile(noise);
    PunchAsync(&time_, engine::Ref<VirtualCamera>(target), engine::Ref<CameraNoise>(channel), duration,
               std::move(noise))
        .Forget();
}

// Works from its arguments alone and not from the service's fields, as the task runs on unawaited.
// The noise ref is fetched anew after each wait because the component may be gone by then.
engine::Task<> CameraService::PunchAsync(const engine::Time* time, engine::Ref<VirtualCamera> camera,
                                         engine::Ref<CameraNoise> noise, float duration,
                                         std::shared_ptr<const NoiseSettings> profile) {
    (void)profile;  // held so the profile outlives the punch even if the settings change
    const engine::CancellationToken token = camera->DestroyToken();
    const double start = time->CurrentTime();
    for (;;) {
        CameraNoise* channel = noise.Get();
        if (!channel) co_return;
        const double elapsed = time->CurrentTime() - start;
        // A punch of no length ends at once instead of dividing by zero.
        const double fraction = duration > 0 ? std::clamp(elapsed / duration, 0.0, 1.0) : 1.0;
        // Fades linearly: 0.2 s into a 0.5 s punch the fraction is 0.4 and both gains are 0.6.
        const auto gain = static_cast<float>(1.0 - fraction);
        channel->SetAmplitudeGain(gain);
        channel->SetFrequencyGain(gain);
        if (fraction >= 1.0) break;
        co_await engine::NextFrame(engine::FramePoint::Update, token);
    }
    if (CameraNoise* channel = noise.Get()) {
        // Removing the profile zeroes the offset; the gains return to 1 because the fade left them
        // at 0.
        channel->SetProfile(nullptr);
        channel->SetAmplitudeGain(1.0f);
        channel->SetFrequencyGain(1.0f);
    }
}

void CameraService::StartShake(VirtualCamera* camera, std::shared_ptr<const NoiseSettings> noise) {
    // Only one started shake is tracked, so the old one must end here or its camera would keep its
    // profile with nothing left to stop it.
    if (currentlyShakingCam_) StopShake();
    VirtualCamera* target = ShakeTarget(camera);
    if (!target) {
        engine::Log::Warning("CameraService: no virtual camera to shake");
        return;
    }
    if (!noise) noise = settings_.noiseSettings;
    currentlyShakingCam_ = target;
    CameraNoise& channel = NoiseOf(*target, time_);
    currentShakeChannel_ = channel;
    channel.SetProfile(std::move(noise));
    channel.SetAmplitudeGain(1.0f);
    channel.SetFrequencyGain(1.0f);
}

void CameraService::StopShake() {
    CameraNoise* channel = currentShakeChannel_.Get();
    // Either ref may be empty, for instance when no shake was started; both are cleared so the
    // next start begins afresh.
    if (!currentlyShakingCam_ || !channel) {
        engine::Log::Info(kNoShakeMessage);
        currentlyShakingCam_ = nullptr;
        currentShakeChannel_ = nullptr;
        return;
    }
    // The gains stay as they were; StartShake sets them back to 1.
    channel->SetProfile(nullptr);
    currentlyShakingCam_ = nullptr;
    currentShakeChannel_ = nullptr;
}

void CameraService::SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain) {
    CameraNoise* channel = currentShakeChannel_.Get();
    // Unlike StopShake, this throws when no shake is running. An empty optional leaves that gain
    // unchanged.
    if (!currentlyShakingCam_ || !channel) throw std::logic_error(kNoShakeMessage);
    if (amplitudeGain) channel->SetAmplitudeGain(*amplitudeGain);
    if (frequencyGain) channel->SetFrequencyGain(*frequencyGain);
}

}  // namespace vorel
