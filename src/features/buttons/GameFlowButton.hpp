#pragma once
// GameFlowButton: a standard button whose action goes to the game flow of the
// scene it was made in.

#include <memory>

#include "features/buttons/ActionButton.hpp"

namespace vorel {

class GameService;

class GameFlowButton : public ActionButton {
public:
    void InjectFrom(engine::di::Container& container) override;

protected:
    using ActionButton::ActionButton;

    // Null once the game scene that made the button is gone (the button may sit on a main canvas).
    std::shared_ptr<GameService> Flow() const { return gameService_.lock(); }

private:
    std::weak_ptr<GameService> gameService_;
};

}  // namespace vorel
