#pragma once
// The least forms of the main scene's services whose own modules are not written yet.
// Each is bound by MainSceneInstaller at its place in the composition, so the module
// that brings the real service replaces the type here, not the composition.

#include <memory>
#include <string>
#include <vector>

namespace vorel {

// The lucky-spin wheel's state.
class LuckySpinService final {};
// The ad-break loop of interstitials while playing.
class AdBreakService final {};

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
