#pragma once
// FailPopupClassic: what a lost Classic run shows: the run's score and the
// best score. Giving up posts nothing more, shows the result popup (WinPopup),
// reports the level's end as a failure and deletes the stored Classic board, so
// the next run starts on an empty one.

#include <memory>

#include "engine/scene/Ref.hpp"
#include "features/popups/FailPopup.hpp"

namespace vorel {

class AnalyticService;
class ClassicModeTimer;
class IUserPrefs;
class LeaderboardService;
class ScoreService;
class TextController;

class FailPopupClassic final : public FailPopup {
public:
    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<TextController> textScore;
    engine::Ref<TextController> textHighScore;

    void InjectFrom(engine::di::Container& container) override;

protected:
    // Writes the score and the best, and posts the score to the overall Classic board (not awaited).
    void PreAppear() override;
    void OnClickGiveUp() override;

private:
    std::weak_ptr<ScoreService> scores_;
    std::weak_ptr<IUserPrefs> prefs_;
    std::weak_ptr<LeaderboardService> leaderboard_;
    std::weak_ptr<AnalyticService> analytics_;
    std::weak_ptr<ClassicModeTimer> classicTimer_;
};

}  // namespace vorel
