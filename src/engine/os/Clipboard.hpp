#pragma once
// The system clipboard. In a window it goes through SDL; headless (tests, screenshots) it only
// records what was put on it, so a test can read it back and no desktop clipboard is touched.

#include <string>
#include <string_view>

namespace engine {

class Clipboard {
public:
    explicit Clipboard(bool useSystemClipboard = false) : system_(useSystemClipboard) {}

    // False when the system clipboard refused the text (it is recorded all the same).
    bool SetText(std::string_view text);
    // The system clipboard's text in a window, the recorded text headless.
    std::string Text() const;
    bool UsesSystemClipboard() const { return system_; }

private:
    bool system_;
    std::string recorded_;
};

}  // namespace engine
