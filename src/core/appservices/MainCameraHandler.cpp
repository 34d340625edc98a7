/*
 * Hands the main camera role to the camera on its own object at each enable and returns it on
 * disable. Construct must have supplied the service by then; otherwise enabling only logs a
 * warning.
 */
#include "core/appservices/MainCameraHandler.hpp"

#include "core/appservices/CameraService.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/Transform.hpp"

VOREL_INJECTABLE_DEFINE(vorel::MainCameraHandler)

namespace vorel {

void MainCameraHandler::Construct(std::shared_ptr<CameraService> cameraService) {
    cameraService_ = std::move(cameraService);
}

engine::Camera* MainCameraHandler::Camera() {
    if (!camera_) camera_ = GetComponent<engine::Camera>();
    return camera_.Get();
}

void MainCameraHandler::OnEnable() {
    engine::Camera* camera = Camera();
    if (!cameraService_ || !camera) {
        // Without either there is no main role to take; say so rather than fail later in a draw.
        engine::Log::Warning("MainCameraHandler on " + Name() + ": no camera service or no camera");
        return;
    }
    cameraService_->SetMainCamera(camera);
    if (activeBottomBooster_) {
        engine::Transform& transform = GetTransform();
        engine::Vector3 position = transform.Position();
        // A fixed height, not an offset: enabling the object again does not lower it further, and
        // x and z stay as they were.
        position.y = kBottomBoosterHeight;
        transform.SetPosition(position);
    }
}

void MainCameraHandler::OnDisable() {
    if (cameraService_) cameraService_->SetMainCamera(nullptr);
}

}  // namespace vorel
