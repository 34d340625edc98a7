#pragma once
// IAppIconSwitcher: the platform's switch to an alternate app icon.

#include <string_view>

namespace vorel {

class IAppIconSwitcher {
public:
    virtual ~IAppIconSwitcher() = default;
    virtual void SetAlternateIconName(std::string_view iconName) = 0;
};

}  // namespace vorel
