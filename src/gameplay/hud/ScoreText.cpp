/*
 * Feeds score numbers to the text widgets on the same objects and shifts the score group when the
 * experience system is active. InjectFrom has to run before OnEnable, because OnEnable does
 * nothing when its service or data is missing and tries again only at the next enable. Both score
 * widgets write through ScoreWidget, which quietly skips the write if there is no TextController.
 */
#include "gameplay/hud/ScoreText.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/ui/RectTransform.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void ScoreWidget::InjectFrom(engine::di::Container& container) {
    scoreService_ = container.TryResolve<ScoreService>();
}

TextController* ScoreWidget::Text() {
    if (!cashedText_) cashedText_ = GetComponent<TextController>();
    return cashedText_.Get();
}

void ScoreWidget::Write(int value) {
    if (TextController* text = Text()) text->SetText(std::to_string(value));
}

void ScoreText::UpdateText() {
    if (const auto scores = Scores()) Write(scores->GetCurrentClassicScore());
}

void ScoreText::OnEnable() {
    const auto scores = Scores();
    if (!scores) return;
    // Called at once with the current value, then on every change.
    onScore_ =
        scores->GetClassicScoreManager().ReactiveCurrentScore.Subscribe([this](const int& score) { Write(score); });
}

// The subscription's callback holds this widget, so it is dropped here; the next enable subscribes
// anew and catches up with the current score.
void ScoreText::OnDisable() {
    onScore_ = {};
}

void HighScoreText::OnEnable() {
    const auto scores = Scores();
    if (!scores) return;
    const int best = scores->GetClassicHighScore();
    std::string line(kLogFormat);
    // A best of 1250 logs "HighScore -- 1250". The format must keep its {0}, since replace throws
    // when find comes back empty-handed.
    line.replace(line.find("{0}"), 3, std::to_string(best));
    engine::Log::Debug(line);
    Write(best);
}

void ScoreGroupController::InjectFrom(engine::di::Container& container) {
    gameData_ = container.TryResolve<GameDataSO>();
}

void ScoreGroupController::OnEnable() {
    if (gameData_ && gameData_->GameSettings().Data().IsExperienceSystemActive) MoveToExperiencePosition();
}

// Sets a fixed position rather than an offset, so repeated enables do not move the group further.
void ScoreGroupController::MoveToExperiencePosition() {
    if (auto* rect = GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(experienceActivePosition);
}

}  // namespace vorel
