#pragma once
// DesktopAppIconSwitcher: this platform has no alternate app icons: a switch is logged and
// changes nothing.

#include <string_view>

#include "core/engagementcontracts/IAppIconSwitcher.hpp"

namespace vorel {

class DesktopAppIconSwitcher final : public IAppIconSwitcher {
public:
    static constexpr const char* TAG = "AppIcon";
    static constexpr std::string_view kNotSupported = "SetAlternateIconName is not supported on this device.";

    void SetAlternateIconName(std::string_view iconName) override;
};

}  // namespace vorel
