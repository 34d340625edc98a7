// The camera service: the main camera and its overlay stack, virtual cameras, and shakes on the virtual clock.

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "AppServicesTestKit.hpp"
#include "core/appservices/CameraBrain.hpp"
#include "core/appservices/CameraNoise.hpp"
#include "core/appservices/CameraService.hpp"
#include "core/appservices/MainCameraHandler.hpp"
#include "core/appservices/VirtualCamera.hpp"
#include "engine/app/Application.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace {

using engine::Camera;
using vorel::CameraNoise;
using vorel::CameraService;
using vorel::VirtualCamera;

class CameraServiceTest : public appsvc_test::EngineTest {
protected:
    void SetUp() override {
        // The base must run first, because the scene and both cameras are made inside its engine.
        EngineTest::SetUp();
        scene = &Engine().Scenes().CreateScene("Main");
        sceneCamera = &MakeCamera("MainSceneCamera", true);
        uiCamera = &MakeCamera("UICamera", false);
        // The interface camera comes before the main-scene camera here, the reverse of the order
        // in which they were made. Both are plain pointers of one type, so swapping them would
        // compile.
        service = std::make_shared<CameraService>(CameraService::Settings{}, uiCamera, sceneCamera, Engine().GetTime());
        service->Initialize();
    }
    void TearDown() override {
        // Gives up the fixture's share before the engine goes, since the service was handed the
        // scene's cameras and the engine's clock.
        service.reset();
        EngineTest::TearDown();
    }
    Camera& MakeCamera(const char* name, bool tagged) {
        engine::GameObject& object = scene->CreateGameObject(name);
        // Tagged before the component is added, so the camera carries the main-camera tag from its
        // first moment.
        if (tagged) object.SetTag(Camera::kMainCameraTag);
        return object.AddComponent<Camera>();
    }
    VirtualCamera& MakeVirtualCamera(const char* name, engine::Vector3 position) {
        engine::GameObject& object = scene->CreateGameObject(name);
        object.GetTransform().SetPosition(position);
        return object.AddComponent<VirtualCamera>();
    }
    // Each frame is 1/60 s on the virtual clock.
    void RunSeconds(double seconds) { Engine().RunFrames(static_cast<std::int64_t>(seconds * 60 + 0.5)); }

    engine::Scene* scene = nullptr;
    Camera* sceneCamera = nullptr;
    Camera* uiCamera = nullptr;
    std::shared_ptr<CameraService> service;
};

TEST_F(CameraServiceTest, TheInterfaceCameraIsStackedOverTheMainCamera) {
    EXPECT_EQ(service->MainCamera(), sceneCamera);
    EXPECT_EQ(service->OverlayCameras(), std::vector<Camera*>{uiCamera});
    // The interface is drawn over the main camera's picture, so it must not clear it first.
    EXPECT_EQ(uiCamera->ClearFlags(), engine::CameraClearFlags::None);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{sceneCamera, uiCamera}));

    Camera& extra = MakeCamera("Extra", false);
    // False adds to the stack and keeps what is there; true, used further down, empties the stack
    // first so that only the given camera remains.
    service->SetOverlayCamera(&extra, false);
    service->SetOverlayCamera(&extra, false);   // already stacked
    service->SetOverlayCamera(nullptr, false);  // the interface camera, already stacked
    EXPECT_EQ(service->OverlayCameras(), (std::vector<Camera*>{uiCamera, &extra}));
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{sceneCamera, uiCamera, &extra}));

    service->SetOverlayCamera(&extra, true);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{sceneCamera, &extra}));  // unstacked, the UI draws no more
}

TEST_F(CameraServiceTest, ANewMainCameraTakesTheRoleAndTheStackHoldsOnlyTheInterface) {
    Camera& extra = MakeCamera("Extra", false);
    service->SetOverlayCamera(&extra, false);
    Camera& game = MakeCamera("GameCamera", false);
    // Set high so that the last check of this block means something: the interface camera has to
    // be raised above 5 to stay on top.
    game.SetDepth(5);

    service->SetMainCamera(&game);
    EXPECT_EQ(service->MainCamera(), &game);
    EXPECT_EQ(Camera::Main(), &game);
    EXPECT_FALSE(sceneCamera->GetGameObject().ActiveSelf());
    // The extra camera was stacked on the old main camera and is dropped with the change; only the
    // interface camera moves over to the new one.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{&game, uiCamera}));
    EXPECT_GT(uiCamera->Depth(), game.Depth());

    // Null hands the role back to the main-scene camera and switches its object on again.
    service->SetMainCamera(nullptr);
    EXPECT_EQ(service->MainCamera(), sceneCamera);
    EXPECT_EQ(Camera::Main(), sceneCamera);  // the game camera no longer claims the role
    EXPECT_TRUE(sceneCamera->GetGameObject().ActiveSelf());
    EXPECT_EQ(service->OverlayCameras(), std::vector<Camera*>{uiCamera});
}

TEST_F(CameraServiceTest, DisablingEitherOfTwoHandlersGivesTheRoleBackToTheMainSceneCamera) {
    auto makeHandled = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = scene->CreateGameObject(name);
        // Inactive while it is put together, so the handler is not enabled before Construct has
        // given it the service.
        object.SetActive(false);
        object.AddComponent<Camera>();
        object.AddComponent<vorel::MainCameraHandler>().Construct(service);
        return object;
    };
    engine::GameObject& first = makeHandled("First");
    engine::GameObject& second = makeHandled("Second");
    first.SetActive(true);
    EXPECT_EQ(service->MainCamera(), first.GetComponent<Camera>());
    second.SetActive(true);
    EXPECT_EQ(service->MainCamera(), second.GetComponent<Camera>());
    // The second camera holds the role at this point and stays active, yet disabling the first
    // still returns the role to the main-scene camera and not to the second.
    first.SetActive(false);
    EXPECT_EQ(service->MainCamera(), sceneCamera);
    EXPECT_EQ(Camera::Main(), sceneCamera);
}

TEST_F(CameraServiceTest, TheBottomBoosterLowersTheHandledCamera) {
    engine::GameObject& object = scene->CreateGameObject("Game");
    object.SetActive(false);
    object.GetTransform().SetPosition({2, 3, -10});
    object.AddComponent<Camera>();
    // The true argument turns the lowering on. It takes 4 units off the height, so y goes from 3
    // to -1 while x and z stay as they were.
    object.AddComponent<vorel::MainCameraHandler>(true).Construct(service);
    object.SetActive(true);
    const engine::Vector3 position = object.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 2);
    EXPECT_FLOAT_EQ(position.y, -1);
    EXPECT_FLOAT_EQ(position.z, -10);
}

TEST_F(CameraServiceTest, ActivatingAVirtualCameraDisablesThePreviousOne) {
    VirtualCamera& a = MakeVirtualCamera("A", {0, 0, -10});
    VirtualCamera& b = MakeVirtualCamera("B", {3, 0, -10});
    // Null is accepted and leaves no active virtual camera, even though two exist in the scene.
    service->SetActiveCamera(nullptr);
    EXPECT_EQ(service->ActiveVirtualCamera(), nullptr);
    service->SetActiveCamera(&a);
    service->SetActiveCamera(&b);
    EXPECT_FALSE(a.Enabled());
    EXPECT_TRUE(b.Enabled());
    EXPECT_EQ(VirtualCamera::Live(), &b);
    service->CloseActiveCamera();
    EXPECT_FALSE(b.Enabled());
    // Closing disables the camera but does not forget it, so the service still reports it as the
    // active one.
    EXPECT_EQ(service->ActiveVirtualCamera(), &b);
}

TEST_F(CameraServiceTest, APunchFadesOverItsDurationInGameTimeThenResets) {
    // Punch without an argument finds its virtual camera through this brain, so the brain has to
    // be there before the call.
    sceneCamera->GetGameObject().AddComponent<vorel::CameraBrain>();
    VirtualCamera& vcam = MakeVirtualCamera("V", {1, 2, -10});
    service->Punch(0.5f);  // no camera given: the one the brain follows
    CameraNoise* noise = vcam.Noise();
    ASSERT_NE(noise, nullptr);
    EXPECT_TRUE(noise->Profile());

    // Half of the 0.5 s has passed after 15 frames, so both gains have fallen from 1 to 1 - 0.25 /
    // 0.5 = 0.5.
    RunSeconds(0.25);
    EXPECT_NEAR(noise->AmplitudeGain(), 0.5f, 1e-4);
    EXPECT_NEAR(noise->FrequencyGain(), 0.5f, 1e-4);

    Engine().GetTime().SetTimeScale(0);  // paused: the punch stands still
    RunSeconds(1);
    EXPECT_NEAR(noise->AmplitudeGain(), 0.5f, 1e-4);
    Engine().GetTime().SetTimeScale(1);

    // Together with the first 0.25 s this makes 0.55 s of game time, just past the end. The gains
    // return to 1 and do not stay at the 0 they faded to, ready for the next shake.
    RunSeconds(0.3);
    EXPECT_FALSE(noise->Profile());
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 1);
    EXPECT_FLOAT_EQ(noise->FrequencyGain(), 1);

    service->Punch(0);  // no length: ends at once rather than dividing by zero
    RunSeconds(1.0 / 60);
    EXPECT_FALSE(noise->Profile());
    EXPECT_FLOAT_EQ(noise->AmplitudeGain(), 1);
}

TEST_F(CameraServiceTest, WithoutAVirtualCameraAPunchOrShakeDoesNothing) {
    service->Punch(0.5f);
    service->StartShake();
    // Unlike the two calls above, which quietly do nothing, changing the settings needs a running
    // shake and throws without one.
    EXPECT_THROW(service->SetShakeSettings(0.5f, std::nullopt), std::logic_error);
}

TEST_F(CameraServiceTest, AShakeLastsUntilStoppedAndTheBrainFollowsIt) {
    auto& brain = sceneCamera->GetGameObject().AddComponent<vorel::CameraBrain>();
    (void)brain;
    // Both stand at the same place, so x = 1 and y = 2 is the resting view whichever of the two
    // the brain follows.
    VirtualCamera& first = MakeVirtualCamera("First", {1, 2, -10});
    VirtualCamera& second = MakeVirtualCamera("Second", {1, 2, -10});

    service->StartShake(&first);
    // An empty optional leaves that gain alone, so the frequency keeps its starting 1.
    service->SetShakeSettings(0.25f, std::nullopt);
    EXPECT_FLOAT_EQ(first.Noise()->AmplitudeGain(), 0.25f);
    EXPECT_FLOAT_EQ(first.Noise()->FrequencyGain(), 1);

    service->StartShake(&second);  // the running one stops first
    EXPECT_FALSE(first.Noise()->Profile());
    EXPECT_TRUE(second.Noise()->Profile());
    // The 0.25 set on the first camera does not carry over; each shake starts at full gain.
    EXPECT_FLOAT_EQ(second.Noise()->AmplitudeGain(), 1);

    RunSeconds(0.5);
    const engine::Vector3 shaken = sceneCamera->GetTransform().Position();
    // Either axis is enough, because the noise may pass through zero on one of them in this very
    // frame.
    EXPECT_TRUE(shaken.x != 1 || shaken.y != 2);  // the view strays while shaking

    service->StopShake();
    EXPECT_FALSE(second.Noise()->Profile());
    // One more frame lets the brain move the real camera back to the resting position.
    RunSeconds(1.0 / 60);
    const engine::Vector3 still = sceneCamera->GetTransform().Position();
    EXPECT_FLOAT_EQ(still.x, 1);
    EXPECT_FLOAT_EQ(still.y, 2);

    // Emptied so that the message looked for below can only come from the second stop, which finds
    // nothing to end and logs instead of throwing.
    lines.clear();
    service->StopShake();
    EXPECT_TRUE(Logged("There is no active shaking cam"));
    EXPECT_THROW(service->SetShakeSettings(std::nullopt, 2.0f), std::logic_error);
}

}  // namespace
