#pragma once
// DeepLinkService: listens for deep links, parses each address and its query,
// keeps the last good link for the game, calls the game's listener and reports
// each activation to analytics as "deep_link_activate".

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "framework/deeplinks/DeepLinkData.hpp"
#include "framework/deeplinks/DeepLinks.hpp"

namespace vorel {

class DeepLinkService {
public:
    static constexpr const char* TAG = "DeepLink";
    static constexpr std::string_view kNoLink = "[none]";
    static constexpr std::string_view kEventName = "deep_link_activate";
    static constexpr std::string_view kUrlParam = "dl_url";

    using Tracker = std::function<void(const std::string& eventName, const std::map<std::string, std::string>& params)>;
    using Action = std::function<void(const DeepLinkData& data)>;

    // What links the app acts on beyond a well-formed absolute address. An empty
    // list allows any; entries compare without regard to case.
    struct Settings {
        std::vector<std::string> AllowedSchemes;
        std::vector<std::string> AllowedHosts;
    };

    DeepLinkService() = default;
    explicit DeepLinkService(Settings settings) : settings_(std::move(settings)) {}

    // Starts listening and handles the launch address, if any ("[none]" otherwise).
    void Init();
    // Handles one link; a link that fails leaves the active one as it was.
    void OnDeepLinkActivated(const std::string& url);

    // data is reset first, so it is empty on failure.
    bool TryParseUrl(const std::string& url, DeepLinkData& data) const;
    // Pairs of name and decoded value, in the order the names first appear.
    static std::vector<DeepLinkData::Param> ParseQuery(std::string_view query);
    static void DebugLog(std::string_view message);

    // Empty until Init; "[none]" when the app was started without a link.
    const std::string& ActiveDeeplinkURL() const { return activeUrl_; }
    const std::optional<DeepLinkData>& ActiveDeepLinkData() const { return activeData_; }

    // The game's listener (empty by default).
    Action DeepLinkAction;
    // Where the activation event goes; the framework's analytics set it when they come up.
    void SetTracker(Tracker tracker) { tracker_ = std::move(tracker); }

private:
    bool IsAllowed(const std::string& scheme, const std::string& host) const;

    Settings settings_;
    Tracker tracker_;
    engine::HookHandle subscription_;
    std::string activeUrl_;
    std::optional<DeepLinkData> activeData_;
};

}  // namespace vorel
