#pragma once
// A headless world for the UI widget tests: one scene with a canvas, tweens
// and a task scheduler driven by hand on a virtual clock, fake sound and
// haptic services that record what they were asked, and a capture of the log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/haptics/IHapticService.hpp"
#include "core/sound/ISoundService.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/task/Scheduler.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"

namespace uitest {

// Records every sound asked for; "heard" only while sound is on, as the real service plays.
class FakeSoundService final : public vorel::ISoundService {
public:
    bool IsSoundEnabled() const override { return enabled; }
    void SetIsSoundEnabled(bool value) override { enabled = value; }
    bool Has(std::string_view) const override { return true; }
    void Play(std::string_view name) override {
        requested.emplace_back(name);
        if (enabled) heard.emplace_back(name);
    }
    void PauseAll() override {}
    void UnPauseAll() override {}
    void StopAll() override {}
    void TransitionToSnapshot(const vorel::MixerSnapshot&, float) override {}

    bool enabled = true;
    std::vector<std::string> requested;
    std::vector<std::string> heard;
};

class FakeHapticService final : public vorel::IHapticService {
public:
    bool IsEnabled() const override { return enabled; }
    void SetIsEnabled(bool value) override { enabled = value; }
    void PlayHaptic(vorel::HapticPresetType preset) override { played.push_back(preset); }
    void ContinuousHaptic(float, vorel::HapticPresetType) override {}
    void ContinuousChangeableHaptic(float, float) override {}

    bool enabled = true;
    std::vector<vorel::HapticPresetType> played;
};

class UiWorld {
public:
    UiWorld() {
        engine::tween::TweenManager::SetCurrent(&tweens_);
        engine::Scheduler::SetCurrent(&scheduler_);
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) infoLines.emplace_back(line);
        });
        container.Bind<vorel::ISoundService>().FromInstance(std::static_pointer_cast<vorel::ISoundService>(sound));
        container.Bind<vorel::IHapticService>().FromInstance(std::static_pointer_cast<vorel::IHapticService>(haptic));
    }
    ~UiWorld() {
        scenes_.reset();
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
        engine::Scheduler::SetCurrent(nullptr);
        engine::tween::TweenManager::SetCurrent(nullptr);
    }

    engine::Transform& Root() { return canvas_->GetTransform(); }

    // A UI object under parent (the canvas when none) of the given size.
    engine::GameObject& MakeUi(const std::string& name, engine::Transform* parent = nullptr,
                               engine::Vector2 size = {100, 100}) {
        auto& go = engine::ui::CreateUiObject(name, parent ? *parent : Root());
        go.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
        return go;
    }

    // One frame of dt seconds; game time moves by dt × timeScale.
    void Step(double dt) {
        const double scaled = dt * timeScale;
        now_.ScaledTime += scaled;
        now_.UnscaledTime += dt;
        now_.Realtime += dt;
        ++now_.FrameCount;
        scheduler_.SetTime(now_);
        scenes.Update(static_cast<float>(scaled));
        scheduler_.Run(engine::FramePoint::Update);
        scenes.LateUpdate();
        tweens_.Update(static_cast<float>(scaled), static_cast<float>(dt));
        scheduler_.Run(engine::FramePoint::EndOfFrame);
        scenes.EndOfFrame();
    }
    // Frames of exactly 1/100 s, so times like 0.3 s and 5 s fall on frame edges.
    void Run(double seconds, double dt = 0.01) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) Step(dt);
    }

    std::shared_ptr<FakeSoundService> sound = std::make_shared<FakeSoundService>();
    std::shared_ptr<FakeHapticService> haptic = std::make_shared<FakeHapticService>();
    std::vector<std::string> infoLines;
    double timeScale = 1;

private:
    engine::tween::TweenManager tweens_{1};
    engine::Scheduler scheduler_;
    engine::SchedulerTime now_;
    std::unique_ptr<engine::SceneManager> scenes_ = std::make_unique<engine::SceneManager>();

public:
    engine::SceneManager& scenes = *scenes_;
    engine::Scene& scene = scenes.CreateScene("UiTest");
    engine::di::Container container;

private:
    engine::ui::Canvas* canvas_ = &engine::ui::CreateCanvas(scene, "MainSceneCanvas", 0);
};

// An outlined label as the templates build it: the outline copy with the label as its child.
struct OutlinedLabel {
    engine::GameObject* root;
    engine::ui::Text* outline;
    engine::ui::Text* label;
};

inline OutlinedLabel MakeLabel(UiWorld& world, const std::string& name) {
    auto& root = world.MakeUi(name);
    auto& outline = world.MakeUi(name + " - Outline", &root.GetTransform()).AddComponent<engine::ui::Text>();
    auto& label = world.MakeUi(name, &outline.GetTransform()).AddComponent<engine::ui::Text>();
    return {&root, &outline, &label};
}

}  // namespace uitest
