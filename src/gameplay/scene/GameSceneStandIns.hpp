#pragma once
// The least forms of the game scene's services whose own modules are not written yet.
// Each is bound by GameSceneInstaller at its place in the composition, so the module
// that brings the real service replaces the type here, not the composition.

#include <string>

#include "gameplay/analytics/IAdPacing.hpp"

namespace vorel {

// A level began or was completed; nothing fires them yet.
struct LevelStartedSignal {
    int LevelIndex = 0;
};
struct LevelCompletedSignal {
    int LevelIndex = 0;
};

// The level sets and the level in play.
class LevelService final {};
// What the ad service counts for interstitial pacing; nothing paces them yet.
class AdPacingStandIn final : public IAdPacing {
public:
    void OnGameStarted() override {}
    void IncreaseInterstitialCounter() override {}
};
// The no-internet check while playing.
class NoInternetService final {};
// The level-up theme gifts.
class GiftService final {};
// The tutorials' hands and their canvas.
class TutorialService final {};

// Bases of what the scene's factories make; their modules bring the real ones.
class BaseLevelPanel {
public:
    virtual ~BaseLevelPanel() = default;
};
class BaseHandTutorial {
public:
    virtual ~BaseHandTutorial() = default;
};
// One theme of the theme shop, made from the installer's template.
class ThemePiece final {
public:
    explicit ThemePiece(std::string templateName) : templateName_(std::move(templateName)) {}
    const std::string& TemplateName() const { return templateName_; }

private:
    std::string templateName_;
};

}  // namespace vorel
