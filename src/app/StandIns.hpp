#pragma once
// The stand-ins of the composition: services, signals and factory products whose own
// modules are not written yet. Each is bound by MainSceneInstaller or GameSceneInstaller
// at its place in the composition, so the module that brings the real one replaces the
// type here, not the composition. Nothing outside src/app may use them.

#include <string>
#include <vector>

namespace vorel {

// ---- Services not built yet: empty singletons that hold their place in the binding order ----
// Game scene.
class GiftService final {};  // the level-up theme gifts

// ---- Signals without a sender yet ------------------------------------------------------------
// Declared for the daily challenge's completion; nothing fires or hears it yet.
struct DailyChallengeCompleted {};

// ---- What the game scene's factories make; their modules bring the real ones ------------------
// One theme of the theme shop, made from the installer's template.
class ThemePiece final {
public:
    explicit ThemePiece(std::string templateName) : templateName_(std::move(templateName)) {}
    const std::string& TemplateName() const { return templateName_; }

private:
    std::string templateName_;
};

// ---- The currencies of the main scene ---------------------------------------------------------
// The soft currencies; GoldID is the only one.
enum class CurrencyID { GoldID = 0 };

// A flying currency piece that goes back to its pool when it lands.
class PoolableVorelFlowPiece final {
public:
    explicit PoolableVorelFlowPiece(std::string templateName) : templateName_(std::move(templateName)) {}
    const std::string& TemplateName() const { return templateName_; }

private:
    std::string templateName_;
};

// One soft currency's asset: its identifier and the template of its flying piece.
struct CurrencyData {
    CurrencyID currencyID = CurrencyID::GoldID;
    std::string vorelPiece;
};

// The currency system's settings: the configured currencies.
struct CurrencySettings {
    std::vector<CurrencyData> currencyDataList;
};

}  // namespace vorel
