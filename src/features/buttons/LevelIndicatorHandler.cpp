/*
 * Fills the level label once, in Start, from the service found at injection; a later level change
 * does not rewrite it.
 */
#include "features/buttons/LevelIndicatorHandler.hpp"

#include <string>

#include "engine/di/Container.hpp"
#include "gameplay/levels/LevelService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void LevelIndicatorHandler::InjectFrom(engine::di::Container& container) {
    Construct(container.TryResolve<LevelService>());
}

void LevelIndicatorHandler::Start() {
    const std::shared_ptr<LevelService> levels = levelService_.lock();
    const std::string number = levels ? std::to_string(levels->CurrentLevelNumber() + 1) : std::string();
    // The format must keep its {0}, since replace throws when find comes back empty-handed. A
    // stored 4 gives "Level 5".
    std::string text(kFormat);
    text.replace(text.find("{0}"), 3, number);
    if (TextController* label = levelText.Get()) label->SetText(std::move(text));
}

}  // namespace vorel
