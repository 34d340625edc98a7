#pragma once
// GameSceneInstaller: composes the game scene, made afresh for every run. Its
// container is a child of the main scene's, so game services reach the main
// singletons; it goes onto ContextService first, so everything the scene makes
// next is injected from it, and leaves it when the scene goes (the container then
// disposes its services, which ends their subscriptions to the main scene's bus).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/injection/SceneContext.hpp"

namespace vorel {

class ContextService;
class GameDataSO;

class GameSceneInstaller final : public SceneContext {
public:
    // themePieceTemplate: the template the theme shop's pieces are copies of.
    GameSceneInstaller(ContextService& contextService, GameDataSO& gameData, std::string themePieceTemplate = {});

    // The canvas the tutorial service places its tutorials under.
    static constexpr std::string_view kTutorialCanvasId = "TutorialCanvas";
    static constexpr int kTutorialCanvasSortOrder = -1;

    void InstallBindings(engine::di::Container& container) override;

protected:
    ContextService* Context() const override { return &contextService_; }

private:
    // A factory method making a T from a named template in this scene, injected from c.
    template <class T>
    std::function<std::shared_ptr<T>(std::string)> TemplateMethod(engine::di::Container& c);

    ContextService& contextService_;
    GameDataSO& gameData_;
    std::string themePieceTemplate_;
};

}  // namespace vorel
