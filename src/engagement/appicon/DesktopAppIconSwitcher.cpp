/*
 * Ignores the requested icon name and logs the same fixed message for each call.
 */
#include "engagement/appicon/DesktopAppIconSwitcher.hpp"

#include <string>

#include "core/common/VorelLog.hpp"

namespace vorel {

void DesktopAppIconSwitcher::SetAlternateIconName(std::string_view /*iconName*/) {
    VorelLog::Log(TAG, std::string(kNotSupported));
}

}  // namespace vorel
