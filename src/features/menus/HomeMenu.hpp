#pragma once
// HomeMenu: the home screen over the board. As it begins to show it sets the run
// Ready, posts the Classic best to the leaderboard (not awaited) and lets the
// framework bring up the rating prompt when it is due.

#include <memory>

#include "ui/panels/BaseMenu.hpp"

namespace vorel {

class GameService;
class ScoreService;

class HomeMenu final : public BaseMenu {
public:
    void InjectFrom(engine::di::Container& container) override;

protected:
    void PreAppear() override;

private:
    // Weak: the menu sits on a main-scene canvas, the services are the game scene's.
    std::weak_ptr<GameService> gameService_;
    std::weak_ptr<ScoreService> scoreService_;
};

}  // namespace vorel
