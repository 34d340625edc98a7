/*
 * Looks up the score service at injection and reads the daily flag on each enable; with no
 * service, or one already gone, the image is hidden. A flag changed while the badge stays active
 * shows at the next enable.
 */
#include "gameplay/scores/NewImageDisplay.hpp"

#include "engine/di/Container.hpp"
#include "engine/ui/Image.hpp"
#include "gameplay/contracts/IScoreManager.hpp"
#include "gameplay/scores/ScoreService.hpp"

namespace vorel {

void NewImageDisplay::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<ScoreService>());
}

void NewImageDisplay::OnEnable() {
    auto* image = GetComponent<engine::ui::Image>();
    if (!image) return;
    const std::shared_ptr<ScoreService> scores = scoreService_.lock();
    image->SetEnabled(scores && scores->GetDailyScoreManager().IsHighScoreBroke());
}

}  // namespace vorel
