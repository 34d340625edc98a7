/*
 * Shows the result of a run and turns the player's choice into a way out of the game scene.
 * PreAppear decides by game mode what is offered, connects the buttons and fills the labels;
 * PostAppear starts the delayed opening of the no-thanks button. Both clicks end in QuitGame, and
 * what sets them apart is the request that play again leaves in DataService beforehand.
 */
#include "features/popups/WinPopup.hpp"

#include <algorithm>

#include "engine/di/Container.hpp"
#include "features/popups/DelayedButton.hpp"
#include "features/popups/EndOfRunText.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "ui/buttons/BaseButton.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void WinPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    game_ = container.TryResolve<GameService>();
    scores_ = container.TryResolve<ScoreService>();
    data_ = container.TryResolve<DataService>();
}

void WinPopup::PreAppear() {
    BasePopup::PreAppear();
    const std::shared_ptr<GameService> game = game_.lock();
    // With no game service the popup counts as Classic, so play again stays visible.
    const bool classic = !game || game->IsClassicMode();
    // The daily challenge plays again through a rewarded video, which this popup does not offer.
    if (BaseButton* button = buttonPlayAgain.Get()) button->SetActive(classic);

    engine::Ref<WinPopup> self(*this);
    if (BaseButton* button = buttonPlayAgain.Get()) {
        playAgainListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (WinPopup* popup = self.Get()) popup->OnClickPlayAgain();
        });
    }
    if (BaseButton* button = buttonNoThanks.Get()) {
        noThanksListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (WinPopup* popup = self.Get()) popup->OnClickNoThanks();
        });
    }

    const std::shared_ptr<ScoreService> scores = scores_.lock();
    // This return has to come after the listeners: outside Classic the labels keep the template's
    // text, but the buttons must still work.
    if (!scores || !classic) return;
    const int score = scores->GetCurrentClassicScore();
    const int best = std::max(scores->GetClassicHighScore(), score);
    if (TextController* text = textScore.Get()) text->SetText(EndOfRunText::Grouped(score));
    if (TextController* text = textHighScore.Get()) text->SetText(EndOfRunText::Grouped(best));
}

void WinPopup::PostAppear() {
    BasePopup::PostAppear();
    if (DelayedButton* button = buttonNoThanks.Get()) button->OpenAsync(kNoThanksDelaySeconds).Forget();
}

void WinPopup::OnClickPlayAgain() {
    // One click ends the run: nothing on the popup answers again while it goes.
    SetInteractable(false);
    const std::shared_ptr<GameService> game = game_.lock();
    if (!game) return;
    // The request must be stored before QuitGame, so that it is in place when the scene reloads.
    // Without DataService the quit still goes ahead, only with no request left.
    if (const std::shared_ptr<DataService> data = data_.lock())
        data->OpenDirectGameData() = OpenDirectGameData{true, game->CurrentGameMode()};
    game->QuitGame();
    Disappear().Forget();
}

void WinPopup::OnClickNoThanks() {
    if (DelayedButton* button = buttonNoThanks.Get()) button->SetInteractable(false);
    SetInteractable(false);
    Disappear().Forget();
    // No request is written on this path, so the reload leads to the home screen.
    if (const std::shared_ptr<GameService> game = game_.lock()) game->QuitGame();
}

}  // namespace vorel
