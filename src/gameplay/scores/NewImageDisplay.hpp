#pragma once
// NewImageDisplay: the "new" badge beside the daily best: each time it becomes active its image
// shows exactly when the daily score manager reports the high score broken.

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

class ScoreService;

class NewImageDisplay final : public engine::Component, public IInjectable {
public:
    void InjectFrom(engine::di::Container& container) override;
    void Construct(std::shared_ptr<ScoreService> scoreService) { scoreService_ = std::move(scoreService); }

protected:
    void OnEnable() override;

private:
    // Weak: a badge on the main canvases may outlive the game scene's score service.
    std::weak_ptr<ScoreService> scoreService_;
};

}  // namespace vorel
