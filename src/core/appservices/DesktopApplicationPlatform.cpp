/*
 * Answers device questions from the standard library, SDL and the Linux proc and sys files, and
 * passes frame pacing and asset unloading to the engine. Reachability takes the longest path: once
 * the kept answer has aged, the route table is read, and the interface of a default route is
 * checked through its own flags file. The table parser receives both its text and the interface
 * check as arguments, so it can work on any table without touching the system.
 */
#include "core/appservices/DesktopApplicationPlatform.hpp"

#include <SDL2/SDL_video.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>

#include "engine/core/Files.hpp"
#include "engine/render/components/Camera.hpp"
#include "engine/runtime/Engine.hpp"

namespace vorel {

namespace {

// Route and interface flags of the kernel (linux/route.h, linux/if.h).
constexpr unsigned long kRouteUp = 0x1;
constexpr unsigned long kInterfaceUp = 0x1;
// Far above a route table's size, yet a bound on what is read.
constexpr std::size_t kMaxRouteTableBytes = 1u << 20;
constexpr std::size_t kMaxAttributeBytes = 4096;

// Succeeds only when the whole text is a number: "0003" gives 3, while "12x" stops at the x and
// fails. Empty text is refused first because strtoul would leave end on the terminator and the
// result would pass as 0.
bool ParseHex(const std::string& text, unsigned long& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtoul(text.c_str(), &end, 16);
    return end && *end == '\0';
}

}  // namespace

bool DesktopApplicationPlatform::HasInternetReachability() const {
    const auto now = std::chrono::steady_clock::now();
    // The first call has no read time and so goes to the system. The steady clock keeps a change
    // of the wall clock from stretching or cutting the interval.
    if (reachabilityReadAt_ && now - *reachabilityReadAt_ < kReachabilityRefresh) return reachable_;
    const engine::TextFileRead table = engine::ReadTextFile("/proc/net/route", kMaxRouteTableBytes);
    // A table that cannot be read counts as unreachable, and that answer is kept for the same
    // interval.
    reachable_ = table.Ok() && HasDefaultRoute(table.text, IsInterfaceUp);
    reachabilityReadAt_ = now;
    return reachable_;
}

bool DesktopApplicationPlatform::HasDefaultRoute(std::string_view routeTable,
                                                 const std::function<bool(std::string_view)>& interfaceUp) {
    std::istringstream lines{std::string(routeTable)};
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
        std::string iface, destination, gateway, flags, refCount, use, metric, mask;
        if (!(fields >> iface >> destination >> gateway >> flags >> refCount >> use >> metric >> mask)) continue;
        unsigned long destinationValue = 0, flagsValue = 0, maskValue = 0;
        if (!ParseHex(destination, destinationValue) || !ParseHex(flags, flagsValue) || !ParseHex(mask, maskValue))
            continue;
        if (destinationValue != 0 || maskValue != 0 || (flagsValue & kRouteUp) == 0) continue;
        if (interfaceUp(iface)) return true;
    }
    return false;
}

bool DesktopApplicationPlatform::IsInterfaceUp(std::string_view name) {
    // The name becomes part of a path. The two dot names are refused here because the character
    // check below would let them through; a slash fails that check.
    if (name.empty() || name == "." || name == ".." || name.size() > 64) return false;
    const bool plain = std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
               c == '.' || c == '@' || c == ':';
    });
    if (!plain) return false;
    // Attribute files of sysfs report a page as their size, whatever they hold.
    const engine::TextFileRead flags =
        engine::ReadTextFile("/sys/class/net/" + std::string(name) + "/flags", kMaxAttributeBytes);
    if (!flags.Ok()) return false;
    // ParseHex accepts nothing after the digits, so the line end has to go first: "0x1003" then
    // reads as 0x1003, whose lowest bit is set.
    std::string text = flags.text;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    unsigned long value = 0;
    return ParseHex(text, value) && (value & kInterfaceUp) != 0;
}

void DesktopApplicationPlatform::SetTargetFrameRate(int framesPerSecond) {
    // Kept here as well because TargetFrameRate answers from this field.
    targetFrameRate_ = framesPerSecond;
    engine_.SetTargetFrameRate(framesPerSecond);
}

int DesktopApplicationPlatform::ProcessorCount() const {
    // 0 means the count is unknown; count one then, the smallest device.
    return std::max(1u, std::thread::hardware_concurrency());
}

int DesktopApplicationPlatform::ScreenWidth() const {
    return static_cast<int>(engine::Camera::ScreenSize().x);
}

void DesktopApplicationPlatform::KeepScreenOn() {
    // Harmless before the video subsystem is up (headless): SDL then does nothing.
    SDL_DisableScreenSaver();
}

engine::Task<> DesktopApplicationPlatform::UnloadUnusedAssets() {
    engine_.UnloadUnusedAssets();
    co_return;
}

}  // namespace vorel
