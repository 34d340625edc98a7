/*
 * Picks the label and the reported click id by whether Classic progress is stored. The label is
 * chosen at each enabling, the id at the click.
 */
#include "features/buttons/PlayButton.hpp"

#include <string>

#include "engine/di/Container.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/buttons/ButtonAnalytics.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void PlayButton::InjectFrom(engine::di::Container& container) {
    GameFlowButton::InjectFrom(container);
    dataService_ = container.TryResolve<DataService>();
}

bool PlayButton::HasProgress() const {
    const std::shared_ptr<DataService> data = dataService_.lock();
    // A missing data service counts as no progress, which gives the "Play" text and id.
    return data && data->HasClassicModeLevelProgress();
}

void PlayButton::OnEnable() {
    GameFlowButton::OnEnable();
    if (TextController* label = textButton.Get())
        label->SetText(std::string(HasProgress() ? kContinueText : kPlayText));
}

void PlayButton::OnAction() {
    // Progress is read before StartGame is called, so the new run cannot affect the id.
    ButtonAnalytics::TrackClick(HasProgress() ? kContinueId : kPlayId);
    if (const auto flow = Flow()) flow->StartGame(GameMode::Classic).Forget();
}

}  // namespace vorel
