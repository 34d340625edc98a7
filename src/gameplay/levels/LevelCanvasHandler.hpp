#pragma once
// LevelCanvasHandler: a level's own screen layer, a canvas under the level handler's object. Once
// its handler initialises it, it shows the level's header text 0.1 s of real time later, swaps the
// header for each mini-game's as that mini-game starts, hides it when the level completes, and
// fades the whole layer out (and stops it taking input) when the run is won or lost. Headers are
// LevelHeaderText panels made from textHeadPrefab under the safe area (the canvas's first child);
// the layer keeps only the last one.

#include <string>

#include "core/injection/Injectable.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Subscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "gameplay/levels/BaseLevelPanel.hpp"

namespace engine {
class Transform;
namespace ui {
class Canvas;
class CanvasGroup;
}  // namespace ui
}  // namespace engine

namespace vorel {

class ILevelHandler;
class IMiniGameHandler;
class LevelHeaderText;
struct GameStateSignal;

class LevelCanvasHandler : public engine::Component, public IInjectable {
public:
    // The header's place under the safe area: 250 units down from its middle.
    static constexpr engine::Vector2 kHeaderPosition{0.0f, -250.0f};
    static constexpr double kHeaderDelaySeconds = 0.1;
    static constexpr float kFadeSeconds = 0.25f;

    // ---- set on the template ---------------------------------------------------------------
    std::string textHeadPrefab;  // the header's template

    void InjectFrom(engine::di::Container& container) override;
    void Construct(engine::di::SignalBus& signalBus, BaseLevelPanel::Factory& factory);

    // Called by its level handler once the level is set.
    void Initialize(ILevelHandler& levelHandler);

    void OnGameStateChanged(const GameStateSignal& signal);
    void OnLevelStart(int levelNumber, ILevelHandler& levelHandler);
    void OnMiniGameStart(int miniGameIndex, IMiniGameHandler& miniGameHandler);
    void OnLevelComplete(int levelNumber, ILevelHandler& levelHandler, bool isFail);

    void Appear();
    void Disappear();
    // The canvas, and the group's raycast blocking and interactability.
    void SetCanvasState(bool isEnabled);
    // Nothing for an empty text.
    virtual void TryShowHeaderText(const std::string& headerText);
    virtual void TryHideHeaderText();

    // A panel of kind T from templateName through the factory, under canvas (else the safe area)
    // keeping its local placement, drawn on top; null when the template's root is no T.
    template <class T>
    T* Create(const std::string& templateName, engine::ui::Canvas* canvas = nullptr) {
        BaseLevelPanel* made = CreatePanel(templateName, canvas);
        T* typed = dynamic_cast<T*>(made);
        if (made && !typed) Discard(*made);  // nobody would ever show or end it
        return typed;
    }

    // The header shown last, while it lives.
    LevelHeaderText* HeaderText() const { return header_.Get(); }
    engine::Transform* SafeArea() const { return safeArea_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    BaseLevelPanel* CreatePanel(const std::string& templateName, engine::ui::Canvas* canvas);
    static void Discard(BaseLevelPanel& panel);
    // The layer's alpha to alpha over kFadeSeconds; its state set to isEnabled as an appearance
    // starts or a disappearance ends.
    void FadeTo(float alpha, bool isEnabled);
    static engine::Task<> ShowLevelHeaderLater(LevelCanvasHandler* self, engine::CancellationToken ct);

    engine::Ref<engine::ui::Canvas> canvas_;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup_;
    engine::Ref<engine::Transform> safeArea_;
    // The level handler is a component of an object above this one: it lives while this does.
    ILevelHandler* levelHandler_ = nullptr;
    engine::Ref<LevelHeaderText> header_;
    engine::di::SignalBus* signalBus_ = nullptr;
    BaseLevelPanel::Factory* factory_ = nullptr;
    engine::di::Subscription onGameState_;
    engine::HookHandle onLevelStart_, onMiniGameStart_, onLevelComplete_;
    engine::tween::TweenHandle fade_;
    engine::Task<> headerLater_;
};

}  // namespace vorel
