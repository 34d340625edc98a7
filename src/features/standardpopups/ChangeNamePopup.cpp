/*
 * Connects the popup's field and Done button to the player's data. Injection takes weak handles to
 * the two services, PreAppear fills the field and hooks the button, and a click locks the services
 * just for the rename before the popup closes.
 */
#include "features/standardpopups/ChangeNamePopup.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/ui/InputField.hpp"
#include "gameplay/contracts/ILeaderboardService.hpp"
#include "gameplay/contracts/LeaderboardSignals.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/buttons/BaseButton.hpp"

namespace vorel {

void ChangeNamePopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    leaderboardService_ = container.TryResolve<ILeaderboardService>();
    dataService_ = container.TryResolve<DataService>();
}

void ChangeNamePopup::PreAppear() {
    BasePopup::PreAppear();
    if (BaseButton* button = buttonDone.Get()) {
        // The listener holds a Ref and resolves it at each click, so it does nothing once the
        // popup is gone.
        engine::Ref<ChangeNamePopup> self(*this);
        doneListener_ = button->OnPointerClickEvent().AddListener([self] {
            if (ChangeNamePopup* popup = self.Get()) popup->OnClickDone();
        });
    }
    const std::shared_ptr<DataService> data = dataService_.lock();
    engine::ui::InputField* field = inputField.Get();
    if (data && field) {
        if (std::string name = data->PlayerName(); !name.empty()) field->SetText(name);
    }
}

void ChangeNamePopup::OnClickDone() {
    const engine::ui::InputField* field = inputField.Get();
    const std::string newName = field ? field->GetText() : std::string();
    const std::shared_ptr<DataService> data = dataService_.lock();
    // Without player data nothing is renamed, not even on the leaderboard; the null test must stay
    // ahead of PlayerName().
    if (newName.empty() || !data || newName == data->PlayerName()) {
        engine::Log::Info(kUnchangedLog);
    } else {
        if (const std::shared_ptr<ILeaderboardService> leaderboard = leaderboardService_.lock())
            leaderboard->UpdatePlayerName(newName);
        data->SetPlayerName(newName);
        // Fired after the name is set, so a listener that reads the player data finds the new one.
        if (engine::di::SignalBus* bus = SignalBus()) bus->Fire(OnChangeName{});
    }
    if (BaseButton* button = buttonDone.Get()) button->SetInteractable(false);
    Disappear().Forget();
}

}  // namespace vorel
