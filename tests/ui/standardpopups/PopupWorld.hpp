#pragma once
// PopupWorld: the standard popups and feedbacks as the game registers them, shown by a panel
// service of their own on the headless engine (the virtual clock of 1/60 s a frame), with the
// services they take from the container: fake sound and haptics for their buttons, a platform
// whose reachability a test sets, the services' settings (the shipped lucky wheel unless a test
// gives another) and the scene manager.

#include <memory>
#include <string>
#include <utility>

#include "core/appservices/IApplicationPlatform.hpp"
#include "core/injection/Injectable.hpp"
#include "core/settings/VorelSettings.hpp"
#include "engine/di/Container.hpp"
#include "engine/input/Input.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "features/standardpopups/StandardPopups.hpp"
#include "support/HeadlessEngine.hpp"
#include "ui/buttons/BaseButton.hpp"
#include "ui/buttons/UiTestWorld.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel::testing {

class FakePlatform final : public IApplicationPlatform {
public:
    bool online = true;
    int ProcessorCount() const override { return 4; }
    int ScreenWidth() const override { return 1080; }
    void SetTargetFrameRate(int) override {}
    int TargetFrameRate() const override { return 60; }
    void KeepScreenOn() override {}
    engine::Task<> UnloadUnusedAssets() override { co_return; }
    void CollectGarbageIncremental(std::uint64_t) override {}
    bool HasInternetReachability() const override { return online; }
};

class PopupWorld {
public:
    explicit PopupWorld(std::uint64_t seed = 1) : headless_(seed) {
        engine::SceneManager& scenes = headless_.Engine().Scenes();
        scene_ = &scenes.CreateScene("Popups");
        container.DeclareSignal<ChangeUIStateSignal>().OptionalSubscriber();
        container.Bind<ISoundService>().FromInstance(std::static_pointer_cast<ISoundService>(sound));
        container.Bind<IHapticService>().FromInstance(std::static_pointer_cast<IHapticService>(haptic));
        container.Bind<IApplicationPlatform>().FromInstance(std::static_pointer_cast<IApplicationPlatform>(platform));
        container.Bind<VorelSettings>().FromInstance(settings);
        container.Bind<engine::SceneManager>().FromInstance(scenes);
        for (const char* id : {"MenuCanvas", "PopupCanvas", "FeedbackCanvas"}) engine::ui::CreateCanvas(*scene_, id);
        panels = std::make_unique<PanelService>(container.Bus(), scenes);
        panels->Initialize();
        engine::di::Container* c = &container;
        scenes.SetInjectionHook([c](engine::Component& component) {
            if (auto* injectable = dynamic_cast<IInjectable*>(&component)) injectable->InjectFrom(*c);
        });
        RegisterStandardPopups(scenes, *panels, headless_.Engine().Renderer());
    }
    ~PopupWorld() {
        panels->Dispose();
        headless_.Stop();  // the panels go while the services they were given live
    }

    engine::Engine& Engine() { return headless_.Engine(); }
    double Now() { return headless_.Now(); }
    void SetTimeScale(double scale) { headless_.SetTimeScale(scale); }
    void RunFrames(std::int64_t frames) { headless_.RunFrames(frames); }
    void RunFor(double seconds) { headless_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return headless_.RunUntil(predicate, limitSeconds);
    }

    // Shows T and runs until it is visible; null when it never is.
    template <class T>
    T* ShowVisible() {
        T* panel = panels->Show<T>();
        return panel && RunUntil([&] { return panel->State() == UIState::IsVisible; }, 2.0) ? panel : nullptr;
    }

    // A finger down and up on the middle of the button, as a player's tap.
    void Tap(BaseButton& button) {
        const engine::Vector2 at = button.GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
        Engine().Input().InjectFingerDown(0, at);
        RunFrames(1);
        Engine().Input().InjectFingerUp(0, at);
        RunFrames(1);
    }

    std::shared_ptr<uitest::FakeSoundService> sound = std::make_shared<uitest::FakeSoundService>();
    std::shared_ptr<uitest::FakeHapticService> haptic = std::make_shared<uitest::FakeHapticService>();
    std::shared_ptr<FakePlatform> platform = std::make_shared<FakePlatform>();
    std::shared_ptr<VorelSettings> settings = std::make_shared<VorelSettings>(VorelSettings::Resource());
    engine::di::Container container;
    std::unique_ptr<PanelService> panels;

private:
    HeadlessEngine headless_;
    engine::Scene* scene_ = nullptr;
};

}  // namespace vorel::testing
