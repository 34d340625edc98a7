#pragma once
// MainCameraHandler: makes the camera on its object the main camera while it
// is enabled, and gives the role back to the main scene camera when disabled.

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class Camera;
}

namespace vorel {

class CameraService;

class MainCameraHandler final : public engine::Component, public Injectable<MainCameraHandler> {
public:
    // activeBottomBooster: the framework setting that lowers the view to make room for the booster bar.
    static constexpr float kBottomBoosterHeight = -1.0f;

    explicit MainCameraHandler(bool activeBottomBooster = false) : activeBottomBooster_(activeBottomBooster) {}

    // Shared, so a handler disabled while the scenes are torn down never reaches a freed service.
    void Construct(std::shared_ptr<CameraService> cameraService);

    engine::Camera* Camera();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<CameraService> cameraService_;
    engine::Ref<engine::Camera> camera_;
    bool activeBottomBooster_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::MainCameraHandler)
