#pragma once
// Stand-in of the in-app browser: accepts web addresses only, records and logs
// every page it was asked to open so tests and the desktop build can see it.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BrowserOptions {
    std::string title;  // page title shown in the browser's bar
};

class Browser {
public:
    struct OpenedPage {
        std::string url;
        BrowserOptions options;
    };

    // Opens an http or https address; anything else (file:, javascript:,
    // custom schemes, addresses with spaces or control characters) is refused
    // with a warning and false.
    bool OpenURL(std::string_view url, BrowserOptions options = {});

    const std::vector<OpenedPage>& Opened() const { return opened_; }
    void ClearOpened() { opened_.clear(); }

    // True for an absolute http(s) address with a host and no blanks or controls.
    static bool IsWebAddress(std::string_view url);

private:
    std::vector<OpenedPage> opened_;
};

}  // namespace engine
