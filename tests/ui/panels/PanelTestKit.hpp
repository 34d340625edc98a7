#pragma once
// Shared pieces of the panel tests: a headless engine on the virtual clock
// (1/60 s a frame), a fake extension with a known duration, small panel classes
// and their templates.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/SignalBus.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Waits.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "support/HeadlessEngine.hpp"
#include "ui/panels/BaseFeedback.hpp"
#include "ui/panels/BaseMenu.hpp"
#include "ui/panels/BasePanelExtension.hpp"
#include "ui/panels/BasePopup.hpp"
#include "ui/panels/ChangeUIStateSignal.hpp"

namespace vorel::panels_test {

constexpr double kFrame = 1.0 / 60.0;

// Reaches its end state a fixed time after each call (its own delay + duration unless given).
class FakeExtension final : public BasePanelExtension {
public:
    float ownDelay = 0.0f;
    float ownDuration = 0.25f;
    std::vector<std::optional<float>> delaysGiven;

    float AppearDelay() const override { return ownDelay; }
    float DisappearDelay() const override { return ownDelay; }
    float AppearDuration() const override { return ownDuration; }
    float DisappearDuration() const override { return ownDuration; }
    void SetAppearDelay(float s) override { ownDelay = s; }
    void SetDisappearDelay(float s) override { ownDelay = s; }
    void SetAppearDuration(float s) override { ownDuration = s; }
    void SetDisappearDuration(float s) override { ownDuration = s; }

    void Initialize(BasePanel* panel) override {
        if (IsInitialized()) return;
        BindOwner(panel);
        MarkInitialized(UIState::IsInvisible);
    }
    void Appear(std::optional<float> delay, std::optional<float> duration) override {
        Run(UIState::IsAppearing, UIState::IsVisible, delay, duration);
    }
    void Disappear(std::optional<float> delay, std::optional<float> duration) override {
        Run(UIState::IsDisappearing, UIState::IsInvisible, delay, duration);
    }

private:
    void Run(UIState now, UIState end, std::optional<float> delay, std::optional<float> duration) {
        delaysGiven.push_back(delay);
        SetState(now);
        running_ = Finish(this, end, delay.value_or(ownDelay) + duration.value_or(ownDuration), DestroyToken());
    }
    static engine::Task<> Finish(FakeExtension* self, UIState end, double seconds, engine::CancellationToken ct) {
        co_await engine::Delay(seconds, engine::Clock::Scaled, ct);
        self->SetState(end);
    }
    engine::Task<> running_;  // a new call replaces (and so ends) the running one
};

// Counts its hooks.
struct HookCounts {
    int preAppear = 0, postAppear = 0, preDisappear = 0, postDisappear = 0;
};

class PlainPanel final : public BasePanel {
public:
    HookCounts hooks;

protected:
    void PreAppear() override { ++hooks.preAppear; }
    void PostAppear() override { ++hooks.postAppear; }
    void PreDisappear() override { ++hooks.preDisappear; }
    void PostDisappear() override { ++hooks.postDisappear; }
};

class MenuA final : public BaseMenu {};
class MenuB final : public BaseMenu {};
class TestPopup final : public BasePopup {};
class TestFeedback final : public BaseFeedback {};

// An object with a RectTransform, under parent when given.
inline engine::GameObject& MakeUiObject(engine::Scene& scene, std::string name, engine::Transform* parent) {
    engine::GameObject& object = scene.CreateGameObject(std::move(name), parent);
    object.AddComponent<engine::ui::RectTransform>();
    return object;
}

// Builds a panel object: rect transform, canvas group, the panel, and a fake extension of
// the given duration (none when negative).
template <class P>
P& BuildPanel(engine::Scene& scene, engine::Transform* parent, float extensionSeconds = 0.25f) {
    engine::GameObject& object = MakeUiObject(scene, engine::di::TypeName<P>(), parent);
    object.AddComponent<engine::ui::CanvasGroup>();
    if (extensionSeconds >= 0.0f) object.AddComponent<FakeExtension>().ownDuration = extensionSeconds;
    return object.AddComponent<P>();
}

// A headless engine with one open scene; the bus has ChangeUIStateSignal declared.
class PanelWorld {
public:
    PanelWorld() {
        scene_ = &Scenes().CreateScene("Panels");
        bus_.DeclareSignal<ChangeUIStateSignal>().OptionalSubscriber();
    }
    ~PanelWorld() { headless_.Stop(); }  // the panels go while the bus they were given lives

    engine::Engine& Engine() { return headless_.Engine(); }
    engine::SceneManager& Scenes() { return Engine().Scenes(); }
    engine::Scene& Scene() { return *scene_; }
    engine::di::SignalBus& Bus() { return bus_; }
    double Now() { return headless_.Now(); }
    void RunFrames(std::int64_t frames) { headless_.RunFrames(frames); }
    void RunFor(double seconds) { headless_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return headless_.RunUntil(predicate, limitSeconds);
    }

    // A template "Test/<P>" that builds a P (with a fake extension) and wires it to the bus.
    template <class P>
    std::string RegisterTemplate(float extensionSeconds = 0.25f) {
        std::string name = "Test/" + engine::di::TypeName<P>();
        engine::di::SignalBus* bus = &bus_;
        Scenes().RegisterTemplate(
            name, [bus, extensionSeconds](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                P& panel = BuildPanel<P>(scene, parent, extensionSeconds);
                panel.SetSignalBus(bus);
                return panel.GetGameObject();
            });
        return name;
    }

private:
    engine::di::SignalBus bus_;
    vorel::testing::HeadlessEngine headless_{3};
    engine::Scene* scene_ = nullptr;
};

}  // namespace vorel::panels_test
