/*
 * Fills the forced-update popup from injected data and sends its button to the store. InjectFrom
 * must run before Init, which reads the settings and options it resolved. Init builds storeUrl and
 * rewrites the template text, and a later click takes that URL to the browser.
 */
#include "framework/startup/UpdatePopup.hpp"

#include "engine/di/Container.hpp"
#include "engine/os/Browser.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"

namespace vorel {

namespace {

// "{0}", "{1}" and "{2}" of the template's text replaced; other text stays as it is.
std::string FormatThree(const std::string& format, const std::string (&values)[3]) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        // With values "App", "2.0" and "Store", "{1}!" gives "2.0!": the digit picks index 1, and
        // i += 2 plus the loop's own step passes the brace. "{3}" is copied as it stands, and
        // inserted text is not scanned again.
        if (format[i] == '{' && i + 2 < format.size() && format[i + 2] == '}' && format[i + 1] >= '0' &&
            format[i + 1] <= '2') {
            out += values[format[i + 1] - '0'];
            i += 2;
        } else {
            out += format[i];
        }
    }
    return out;
}

}  // namespace

void UpdatePopup::InjectFrom(engine::di::Container& container) {
    VorelPopup::InjectFrom(container);
    settings_ = container.Resolve<VorelFrameworkSettings>();
    options_ = container.Resolve<engine::EngineOptions>();
    browser_ = container.Resolve<engine::Browser>();
}

void UpdatePopup::Init() {
    storeUrl = VorelPlatformSpecificString(std::string(kAppStorePage) + settings_->AppleStoreId,
                                           std::string(kPlayStorePage) + options_->Identifier);
    if (engine::ui::Text* text = content.Get()) {
        const std::string values[3] = {options_->Product.Name, settings_->latestAppVersion, storeText.Value()};
        text->SetText(FormatThree(text->GetText(), values));
    }
    if (engine::ui::Button* button = updateButton.Get()) OnClick(*button, [this] { UpdateApp(); });
}

void UpdatePopup::UpdateApp() {
    browser_->OpenURL(storeUrl.Value(), engine::BrowserOptions{.title = options_->Product.Name});
}

}  // namespace vorel
