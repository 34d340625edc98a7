#pragma once
// The score widgets of the game-play menu. ScoreText shows the running Classic
// score and follows it; HighScoreText shows the stored best as it was when the
// widget came on (it does not follow); ScoreGroupController moves the score
// group aside when the experience bar is on.

#include <memory>

#include "core/injection/Injectable.hpp"
#include "engine/core/Math.hpp"
#include "engine/reactive/ReactiveSubscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class GameDataSO;
class ScoreService;
class TextController;

// Base of the two: the score service of the scene that made it and the text widget on its object.
class ScoreWidget : public engine::Component, public IInjectable {
public:
    // Weak: the widget sits on a main-scene canvas and may outlive the game scene's services.
    void InjectFrom(engine::di::Container& container) override;

protected:
    std::shared_ptr<ScoreService> Scores() const { return scoreService_.lock(); }
    // The TextController on this object, found on first use.
    TextController* Text();
    void Write(int value);

private:
    std::weak_ptr<ScoreService> scoreService_;
    engine::Ref<TextController> cashedText_;
};

class ScoreText final : public ScoreWidget {
public:
    // Writes the current score.
    void UpdateText();

protected:
    // Writes the score, then every change of it until disabled.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::ReactiveSubscription onScore_;
};

class HighScoreText final : public ScoreWidget {
public:
    static constexpr std::string_view kLogFormat = "HighScore -- {0}";

protected:
    // Logs the best, then writes it.
    void OnEnable() override;
};

class ScoreGroupController final : public engine::Component, public IInjectable {
public:
    // ---- set on the template ---------------------------------------------------------------
    engine::Vector2 experienceActivePosition{};

    void InjectFrom(engine::di::Container& container) override;
    void MoveToExperiencePosition();

protected:
    void OnEnable() override;

private:
    // The main scene's, which outlives every menu (and is served without an owner: no weak handle).
    std::shared_ptr<GameDataSO> gameData_;
};

}  // namespace vorel
