#pragma once
// A headless world for the UI widget tests: one scene with a canvas on the
// headless engine (its own frames on the virtual clock of 1/60 s), fake sound
// and haptic services that record what they were asked, and a capture of the log.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/haptics/IHapticService.hpp"
#include "core/sound/ISoundService.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/HeadlessEngine.hpp"
#include "ui/widgets/TextOutlineCreator.hpp"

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
        engine::Log::SetStderr(false);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Info) infoLines.emplace_back(line);
        });
        container.Bind<vorel::ISoundService>().FromInstance(std::static_pointer_cast<vorel::ISoundService>(sound));
        container.Bind<vorel::IHapticService>().FromInstance(std::static_pointer_cast<vorel::IHapticService>(haptic));
    }
    ~UiWorld() {
        headless_.Stop();  // the scene objects go while the services they were given live
        engine::Log::SetSink(nullptr);
        engine::Log::SetStderr(true);
    }

    engine::Transform& Root() { return canvas_->GetTransform(); }

    // A UI object under parent (the canvas when none) of the given size.
    engine::GameObject& MakeUi(const std::string& name, engine::Transform* parent = nullptr,
                               engine::Vector2 size = {100, 100}) {
        auto& go = engine::ui::CreateUiObject(name, parent ? *parent : Root());
        go.GetComponent<engine::ui::RectTransform>()->SetSizeDelta(size);
        return go;
    }

    // The length of a frame; every frame is one of the engine's.
    static constexpr double kFrame = engine::Application::kHeadlessFrameTime;

    // One engine frame.
    void Step() { headless_.RunFrames(1); }
    // Engine frames until seconds have passed (of unscaled time; the last frame may pass it).
    void Run(double seconds) { headless_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return headless_.RunUntil(predicate, limitSeconds);
    }
    void SetTimeScale(double scale) { headless_.SetTimeScale(scale); }
    double Now() { return headless_.Now(); }

    std::shared_ptr<FakeSoundService> sound = std::make_shared<FakeSoundService>();
    std::shared_ptr<FakeHapticService> haptic = std::make_shared<FakeHapticService>();
    std::vector<std::string> infoLines;
    engine::di::Container container;

private:
    vorel::testing::HeadlessEngine headless_{3};

public:
    engine::SceneManager& scenes = headless_.Engine().Scenes();
    engine::Scene& scene = scenes.CreateScene("UiTest");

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
    auto& label = world.MakeUi(name, &root.GetTransform()).AddComponent<engine::ui::Text>();
    auto& outline = vorel::TextOutlineCreator::CreateTextOutline(label, {4, engine::Color::Black()});
    return {&root, &outline, &label};
}

}  // namespace uitest
