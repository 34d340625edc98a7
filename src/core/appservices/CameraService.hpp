#pragma once
// CameraService: the cameras of the main scene: the main camera with the
// interface camera stacked over it, the active virtual camera, and screen
// shakes: a punch that dies away and a shake that lasts until stopped.

#include <memory>
#include <optional>
#include <vector>

#include "core/appservices/NoiseSettings.hpp"
#include "engine/di/Lifecycle.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Camera;
class Time;
}  // namespace engine

namespace vorel {

class CameraBrain;
class CameraNoise;
class VirtualCamera;

class CameraService final : public engine::di::IInitializable {
public:
    static constexpr const char* kNoShakeMessage = "There is no active shaking cam";

    struct Settings {
        // The profile of shakes that are given none.
        std::shared_ptr<const NoiseSettings> noiseSettings = std::make_shared<NoiseSettings>();
    };

    // The cameras the main scene binds as "UICamera" and "MainSceneCamera"; either may be null.
    // time: the engine's frame clock, which punches and shakes count.
    CameraService(Settings settings, engine::Camera* uiCamera, engine::Camera* mainSceneCamera,
                  const engine::Time& time);

    // Stacks the interface camera over the main camera.
    void Initialize() override;

    // The main camera; when none was set, the main scene camera (its object activated).
    engine::Camera* MainCamera();
    // The brain on the main camera, found there on first use unless set.
    CameraBrain* MainCameraBrain();
    void SetMainCameraBrain(CameraBrain* brain);
    VirtualCamera* ActiveVirtualCamera() const { return activeVirtualCamera_.Get(); }
    engine::Camera* UICamera() const { return uiCamera_.Get(); }
    void SetUICamera(engine::Camera* camera);
    engine::Camera* MainSceneCamera() const { return mainSceneCamera_.Get(); }
    void SetMainSceneCamera(engine::Camera* camera);

    // Cameras drawn over the main camera, bottom first. An overlay camera clears
    // nothing, draws just above the main camera in stack order, and draws only
    // while it is in the stack.
    std::vector<engine::Camera*> OverlayCameras() const;
    // Appends camera (the interface camera when null) unless stacked already; clear empties the stack first.
    void SetOverlayCamera(engine::Camera* camera, bool clearOverlayCameras);
    // Null gives the main role back to the main scene camera; the stack then holds the interface camera alone.
    void SetMainCamera(engine::Camera* camera);

    // Null does nothing; otherwise the active one is disabled and target enabled.
    void SetActiveCamera(VirtualCamera* target);
    // Disables the active virtual camera; it stays remembered.
    void CloseActiveCamera();

    // A shake whose gains fall from 1 to 0 over duration seconds of game time, then
    // end at 1 with no profile. Null camera: the one the main camera's brain follows;
    // null noise: the settings' profile.
    void Punch(float duration, VirtualCamera* camera = nullptr, std::shared_ptr<const NoiseSettings> noise = nullptr);
    // A shake at gains 1 until StopShake; a running one is stopped first.
    void StartShake(VirtualCamera* camera = nullptr, std::shared_ptr<const NoiseSettings> noise = nullptr);
    // Clears the running shake's profile (its gains stay); logs when none runs.
    void StopShake();
    // Sets the given gains of the running shake; throws std::logic_error when none runs.
    void SetShakeSettings(std::optional<float> amplitudeGain, std::optional<float> frequencyGain);

private:
    VirtualCamera* ShakeTarget(VirtualCamera* camera);
    void MakeMain(engine::Camera& camera);
    void ApplyStack();
    static engine::Task<> PunchAsync(const engine::Time* time, engine::Ref<VirtualCamera> camera,
                                     engine::Ref<CameraNoise> noise, float duration,
                                     std::shared_ptr<const NoiseSettings> profile);

    Settings settings_;
    const engine::Time& time_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::Camera> mainSceneCamera_;
    engine::Ref<engine::Camera> mainCamera_;
    std::vector<engine::Ref<engine::Camera>> overlays_;
    engine::Ref<VirtualCamera> activeVirtualCamera_;
    engine::Ref<VirtualCamera> currentlyShakingCam_;
    engine::Ref<CameraNoise> currentShakeChannel_;
    engine::Ref<CameraBrain> mainCameraBrain_;
};

}  // namespace vorel
