#pragma once
// UpdatePopup: the forced-update popup start-up shows when the app is older than the configured
// latest version. Its text names the product, the latest version and the store; its button
// opens the store's page of the app.

#include <memory>
#include <string>

#include "core/common/VorelPlatformSpecific.hpp"
#include "engine/scene/Ref.hpp"
#include "framework/popups/VorelPopup.hpp"

namespace engine {
class Browser;
struct EngineOptions;
namespace ui {
class Button;
class Text;
}  // namespace ui
}  // namespace engine

namespace vorel {

struct VorelFrameworkSettings;

class UpdatePopup final : public VorelPopup {
public:
    static constexpr std::string_view kAppStorePage = "https://apps.apple.com/us/app/id";
    static constexpr std::string_view kPlayStorePage = "https://play.google.com/store/apps/details?id=";

    // ---- set on the template ----------------------------------------------------------------
    // Its text in the template is a format: {0} the product, {1} the latest version, {2} the store.
    engine::Ref<engine::ui::Text> content;
    VorelPlatformSpecificString storeText;
    engine::Ref<engine::ui::Button> updateButton;
    // Built by Init.
    VorelPlatformSpecificString storeUrl;

    // The popup's services, then the settings, the app's names and the browser.
    void InjectFrom(engine::di::Container& container) override;
    // Opens storeUrl for the running platform.
    void UpdateApp();

protected:
    void Init() override;

private:
    std::shared_ptr<VorelFrameworkSettings> settings_;
    std::shared_ptr<engine::EngineOptions> options_;
    std::shared_ptr<engine::Browser> browser_;
};

}  // namespace vorel
