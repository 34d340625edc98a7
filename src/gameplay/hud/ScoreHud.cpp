#include "gameplay/hud/ScoreHud.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/ui/Text.hpp"
#include "gameplay/scores/ClassicScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

VOREL_INJECTABLE_DEFINE(vorel::ScoreHud)

namespace vorel {

namespace {

// 12480 -> "12,480": the grouping reads the same in every language the game ships.
std::string Grouped(int value) {
    // Widened first: the negation of the smallest int does not fit an int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return value < 0 ? "-" + digits : digits;
}

}  // namespace

void ScoreHud::Construct(ScoreService& scoreService) {
    scoreService_ = &scoreService;
}

void ScoreHud::Start() {
    if (!scoreService_) return;
    // Called at once with the current value, then on every change.
    onScore_ =
        scoreService_->GetClassicScoreManager().ReactiveCurrentScore.Subscribe([this](const int&) { Refresh(); });
}

void ScoreHud::OnDestroy() {
    onScore_ = {};
}

void ScoreHud::Refresh() {
    if (!scoreService_) return;
    const ClassicScoreManager& classic = scoreService_->GetClassicScoreManager();
    const int score = classic.CurrentScore();
    if (auto* text = ScoreText.Get()) text->SetText(Grouped(score));
    if (auto* text = BestText.Get()) text->SetText(Grouped(std::max(classic.HighScore(), score)));
}

}  // namespace vorel
