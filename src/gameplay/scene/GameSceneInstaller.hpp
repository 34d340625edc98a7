#pragma once
// GameSceneInstaller: composes the game scene, made afresh for every run. Its
// container is a child of the main scene's, so game services reach the main
// singletons; it goes onto ContextService first, so everything the scene makes
// next is injected from it.

#include "core/composition/SceneContext.hpp"

namespace vorel {

class ContextService;
class GameDataSO;

class GameSceneInstaller final : public SceneContext {
public:
    GameSceneInstaller(ContextService& contextService, GameDataSO& gameData);

    void InstallBindings(engine::di::Container& container) override;

protected:
    ContextService* Context() const override { return &contextService_; }

private:
    ContextService& contextService_;
    GameDataSO& gameData_;
};

// Signals the daily challenge declares for its completion; nothing fires or hears it yet.
struct DailyChallengeCompleted {};

}  // namespace vorel
