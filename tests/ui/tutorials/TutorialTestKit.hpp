#pragma once
// What the tutorial tests share: a headless engine with one scene and a canvas, the shipped
// templates, a tutorial service over them, and tutorials that note when each loop starts.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Factory.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiFactory.hpp"
#include "support/HeadlessEngine.hpp"
#include "ui/tutorials/HandTutorialTemplates.hpp"
#include "ui/tutorials/TutorialService.hpp"

namespace vorel::tutorials_test {

constexpr double kFrame = 1.0 / 60.0;

// A loop start: when PlayHandAnimation ran and whether it was the first.
struct LoopStart {
    double time = 0;
    bool isFirst = false;
};

// A tutorial of class T that notes its loop starts against the engine's clock.
template <class T>
class Recording final : public T {
public:
    std::vector<LoopStart>* starts = nullptr;
    engine::Engine* clock = nullptr;

    void PlayHandAnimation(bool isFirst) override {
        if (starts && clock) starts->push_back({clock->GetTime().CurrentTime(), isFirst});
        T::PlayHandAnimation(isFirst);
    }
};

class TutorialWorld {
public:
    TutorialWorld() {
        scene_ = &Scenes().CreateScene("Tutorials");
        canvas_ = &engine::ui::CreateCanvas(*scene_, "TutorialCanvas", 0);
        HandTutorialTemplates::Register(Scenes(), Engine().Renderer());
        settings_.HandTutorialPrefabs = HandTutorialTemplates::Prefabs();
        engine::SceneManager* scenes = &Scenes();
        factory_ = std::make_unique<BaseHandTutorial::Factory>([scenes](std::string name) {
            engine::GameObject& made = scenes->Instantiate(name);
            return std::shared_ptr<BaseHandTutorial>(made.GetComponent<BaseHandTutorial>(), [](BaseHandTutorial*) {});
        });
        service_ = std::make_unique<TutorialService>(canvas_, settings_, *factory_);
    }
    ~TutorialWorld() { headless_.Stop(); }

    engine::Engine& Engine() { return headless_.Engine(); }
    engine::SceneManager& Scenes() { return Engine().Scenes(); }
    engine::Scene& Scene() { return *scene_; }
    engine::ui::Canvas& Canvas() { return *canvas_; }
    TutorialService::Settings& Settings() { return settings_; }
    TutorialService& Service() { return *service_; }
    const std::filesystem::path& DataFolder() const { return headless_.DataFolder(); }
    double Now() { return headless_.Now(); }
    void RunFor(double seconds) { headless_.RunFor(seconds); }
    void RunFrames(int frames) { headless_.RunFrames(frames); }
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds) {
        return headless_.RunUntil(predicate, limitSeconds);
    }

    // A template "Test/<name>" that is the shipped one with its tutorial swapped for a recording
    // one of the same class, fields copied.
    template <class T>
    Recording<T>& CreateRecording(std::string_view shippedTemplate, std::vector<LoopStart>& starts) {
        T* shipped = service_->Create<T>(nullptr, std::string(shippedTemplate));
        engine::GameObject& object = shipped->GetGameObject();
        object.SetActive(false);
        auto& recording = object.AddComponent<Recording<T>>();
        CopyFields<T>(*shipped, recording);
        engine::DestroyImmediate(*shipped);
        recording.starts = &starts;
        recording.clock = &Engine();
        object.SetActive(true);
        return recording;
    }

private:
    template <class T>
    static void CopyFields(const T& from, T& to) {
        to.handImage = from.handImage;
        to.shadowImage = from.shadowImage;
        to.handContainer = from.handContainer;
        to.textArea = from.textArea;
        to.textMesh = from.textMesh;
        if constexpr (requires { to.circleImage; }) to.circleImage = from.circleImage;
    }

    vorel::testing::HeadlessEngine headless_{5};
    engine::Scene* scene_ = nullptr;
    engine::ui::Canvas* canvas_ = nullptr;
    TutorialService::Settings settings_;
    std::unique_ptr<BaseHandTutorial::Factory> factory_;
    std::unique_ptr<TutorialService> service_;
};

}  // namespace vorel::tutorials_test
