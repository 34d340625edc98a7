#pragma once
// The home screen's slide-ins. PlayButtonContainerAnimation slides the
// leaderboard entry, the best score (only once there is one) and the play button
// in; DailyButtonContainerAnimation slides the daily challenge's "come back
// later" tag in when no daily life is left. Each plays every time its object
// becomes active.

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "ui/menus/AnimationObjectData.hpp"

namespace vorel {

class DailyGameManager;
class ScoreService;

class PlayButtonContainerAnimation final : public engine::Component, public IInjectable {
public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kDelay = 0.5f;

    // ---- set on the template ---------------------------------------------------------------
    AnimationObjectData leaderboardAnimation;
    AnimationObjectData highScoreAnimation;
    AnimationObjectData playButtonAnimation;

    void InjectFrom(engine::di::Container& container) override;

protected:
    void OnEnable() override;

private:
    std::weak_ptr<ScoreService> scoreService_;
};

class DailyButtonContainerAnimation final : public engine::Component, public IInjectable {
public:
    static constexpr float kDuration = 0.5f;
    static constexpr float kDelay = 1.0f;

    // ---- set on the template ---------------------------------------------------------------
    AnimationObjectData remainingAnimation;

    void InjectFrom(engine::di::Container& container) override;

protected:
    void OnEnable() override;

private:
    std::weak_ptr<DailyGameManager> dailyGameManager_;
};

}  // namespace vorel
