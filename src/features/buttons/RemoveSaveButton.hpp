#pragma once
// RemoveSaveButton: throws the Classic board away and starts a fresh Classic run
// at once after the reload, without the home screen. It shows itself only over a
// Classic run that is playing.

#include <memory>

#include "engine/scene/Ref.hpp"
#include "features/buttons/GameFlowButton.hpp"

namespace vorel {

class AnalyticService;
class ClassicModeTimer;
class DataService;
class GameManager;
class PanelService;

class RemoveSaveButton final : public GameFlowButton {
public:
    RemoveSaveButton() : GameFlowButton(Attach::AtCreation) {}
    void InjectFrom(engine::di::Container& container) override;
    // Reports the level's end as a restart, hides the settings popup, asks for a direct Classic
    // start and retries.
    void OnAction() override;

protected:
    void OnEnable() override;

private:
    std::weak_ptr<DataService> dataService_;
    std::weak_ptr<PanelService> panelService_;
    std::weak_ptr<AnalyticService> analyticService_;
    engine::Ref<GameManager> gameManager_;  // a scene object: reads null once its scene is gone
    std::weak_ptr<ClassicModeTimer> classicModeTimer_;
};

}  // namespace vorel
