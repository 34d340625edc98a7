#pragma once
// AdNetwork: the stand-in ad network, answering as a mediation SDK does, so the
// game's ad service, units and adapter are built and tested on it. It draws its
// ads itself (AdOverlay: above every canvas) and records what it is asked.
//
//   Answers    never inside the call that asks: every callback comes from the
//              network's step at the start of the Update phase of a later
//              frame. A load answers kLoadSeconds after it is asked, a show
//              appears on the next frame. Every wait counts unscaled seconds of
//              the frame clock (virtual headless), so a time scale of 0 holds
//              no ad back.
//   Modes      (SetMode, --ad-mode), read when a load or show is asked; an
//              answer on its way keeps the mode it was asked in.
//                Fill     loads succeed; shows appear, count down and close.
//                NoFill   loads fail with kNoFillReason.
//                Fail     loads fail with kLoadErrorReason; showing an ad loaded
//                         earlier fails to show with kDisplayErrorReason.
//                Timeout  loads and shows never answer (a show uses the ad up and
//                         nothing appears).
//                Late     as Fill, but a show's reward and revenue come
//                         kLateSeconds after its close.
//   Units      the caller names its ad units. A loaded unit holds one ad and a
//              show uses it up; another load of a loaded unit answers again.
//              Showing a unit with no ad fails to show (kNotReadyReason); one
//              full-screen ad at a time (kBusyReason for a second).
//   A show     a full-screen placeholder that takes every finger while it is
//              up: a dim backdrop, a card marked "Ad", a countdown of
//              kInterstitialSeconds or kRewardedSeconds. An interstitial's close
//              button appears when its countdown ends (CloseAd before that does
//              nothing); a rewarded video's is there from the start.
//              Callbacks, in order: Displayed and RevenuePaid as it appears;
//              Clicked for each press on the ad; at the close RewardEarned (a
//              rewarded video that ran to its end; closed early it earns
//              nothing), then Closed.
//   Banner     one strip along the bottom of the game area, BannerHeightPixels()
//              high: kBannerHeightDp at ScreenDensity() (the game area's width
//              over kScreenWidthDp). CreateBanner loads it (Loaded or LoadFailed
//              by the mode); it shows while loaded and asked to show, with
//              RevenuePaid each time a creative appears. Auto-refresh (on from
//              creation) loads a new creative every kBannerRefreshSeconds while
//              it shows; a failed refresh keeps the old one up. Calls naming
//              another unit than the created banner's are logged and ignored.
//   Listeners  engine::Event: a listener keeps its handle; it may call the
//              network back (load again from Closed, say).
//   Records    every call that asks for something (start, loads, shows, banner
//              calls, the debugger), in order, in Requests(): the most recent
//              kRequestLimit of them, so a run of hours (an ad loaded after
//              every show) holds no growing list; the settings
//              (consent, do-not-sell) are kept and read back instead.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/app/AdMode.hpp"
#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/RecentLog.hpp"

namespace engine {

class Application;
class AdOverlay;
class Renderer2D;
class SceneManager;

enum class AdFormat { Interstitial = 0, Rewarded = 1, Banner = 2 };
std::string_view ToString(AdFormat format);

// What a callback says about its ad.
struct AdInfo {
    AdFormat Format = AdFormat::Interstitial;
    std::string AdUnitId;
    std::string Placement;  // the show's placement; empty for loads and banners
    std::string NetworkName;
    double Revenue = 0;  // US dollars; set in RevenuePaid

    bool operator==(const AdInfo&) const = default;
};

// What the network says once it has started.
struct AdNetworkConfiguration {
    bool ConsentDialogApplies = false;  // no consent dialog on this platform
};

enum class AdRequestKind {
    Initialize = 0,
    Load = 1,
    Show = 2,
    CreateBanner = 3,
    ShowBanner = 4,
    HideBanner = 5,
    DestroyBanner = 6,
    StartBannerAutoRefresh = 7,
    StopBannerAutoRefresh = 8,
    ShowDebugger = 9,
};

// One call that asked the network for something.
struct AdRequest {
    AdRequestKind Kind = AdRequestKind::Load;
    std::optional<AdFormat> Format;  // none for the start and the debugger
    std::string AdUnitId;
    std::string Placement;
    AdMode Mode = AdMode::Fill;  // the mode it was asked in
    double At = 0;               // unscaled seconds of the frame clock

    bool operator==(const AdRequest&) const = default;
};

// The stand-in ad network of one engine.
class AdNetwork {
public:
    static constexpr std::string_view kNetworkName = "StandIn";
    static constexpr double kLoadSeconds = 0.5;
    static constexpr double kInterstitialSeconds = 5;
    static constexpr double kRewardedSeconds = 10;
    static constexpr double kLateSeconds = 1;
    static constexpr double kBannerRefreshSeconds = 30;
    static constexpr float kBannerHeightDp = 50;
    static constexpr float kScreenWidthDp = 360;
    static constexpr double kInterstitialRevenue = 0.012;
    static constexpr double kRewardedRevenue = 0.025;
    static constexpr double kBannerRevenue = 0.0008;
    static constexpr std::string_view kNoFillReason = "No fill";
    static constexpr std::string_view kLoadErrorReason = "Network error";
    static constexpr std::string_view kDisplayErrorReason = "Ad failed to display";
    static constexpr std::string_view kNotReadyReason = "Ad not ready";
    static constexpr std::string_view kBusyReason = "Another ad is showing";

    // All three must outlive the network.
    AdNetwork(Application& app, SceneManager& scenes, Renderer2D& renderer, AdMode mode = AdMode::Fill);
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    AdMode Mode() const { return mode_; }
    void SetMode(AdMode mode);

    // ---- start and privacy ---------------------------------------------------
    // Initialized follows on the next frame. Loads and shows do not wait for it.
    void Initialize(std::string sdkKey);
    bool IsInitialized() const { return initialized_; }
    const std::string& SdkKey() const { return sdkKey_; }
    void SetUserConsent(bool consent) { userConsent_ = consent; }
    std::optional<bool> UserConsent() const { return userConsent_; }
    void SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    // There is no debugger behind the stand-in: logged and recorded.
    void ShowMediationDebugger();

    // ---- interstitials and rewarded videos ------------------------------------
    void Load(AdFormat format, const std::string& adUnitId);
    bool IsReady(AdFormat format, const std::string& adUnitId) const;
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    // A full-screen ad is up.
    bool IsShowing() const;
    // Seconds left of the showing ad's countdown (0 when none shows or it ended).
    double SecondsLeft() const;
    // What the close button does (see the rules above).
    void CloseAd();
    // What a press on the showing ad does.
    void ClickAd();

    // ---- banner -----------------------------------------------------------------
    void CreateBanner(const std::string& adUnitId);
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    void DestroyBanner(const std::string& adUnitId);
    // The strip's colour behind its creative (white when made).
    void SetBannerBackground(const std::string& adUnitId, Color color);
    void StartBannerAutoRefresh(const std::string& adUnitId);
    void StopBannerAutoRefresh(const std::string& adUnitId);
    bool IsBannerShowing() const;
    // Screen pixels per density-independent unit, from the game area's width.
    float ScreenDensity() const;
    float BannerHeightPixels() const { return kBannerHeightDp * ScreenDensity(); }

    // ---- callbacks ----------------------------------------------------------------
    Event<const AdNetworkConfiguration&>& OnInitialized() { return initializedEvent_; }
    Event<const AdInfo&>& OnLoaded() { return loaded_; }
    Event<const AdInfo&, std::string_view>& OnLoadFailed() { return loadFailed_; }
    Event<const AdInfo&>& OnDisplayed() { return displayed_; }
    Event<const AdInfo&, std::string_view>& OnDisplayFailed() { return displayFailed_; }
    Event<const AdInfo&>& OnClicked() { return clicked_; }
    Event<const AdInfo&>& OnRewardEarned() { return rewardEarned_; }
    Event<const AdInfo&>& OnClosed() { return closed_; }
    Event<const AdInfo&>& OnRevenuePaid() { return revenuePaid_; }

    // The most recent kRequestLimit requests, oldest first.
    static constexpr std::size_t kRequestLimit = 10'000;
    const std::deque<AdRequest>& Requests() const { return requests_.Entries(); }

private:
    struct Answer;
    struct Showing;
    struct Banner;

    double Now() const;
    AdInfo Info(AdFormat format, const std::string& adUnitId, std::string placement = {}) const;
    void Record(AdRequestKind kind, std::optional<AdFormat> format, const std::string& adUnitId,
                const std::string& placement = {});
    void Post(double delay, std::function<void()> answer);
    void Step();
    void AnswerLoad(AdInfo info, AdMode mode);
    void Appear(AdInfo info, AdMode mode);
    Banner* BannerFor(const std::string& adUnitId, const char* call);
    void UpdateBanner();
    float BannerUnits() const;
    void Pay(AdInfo info, double revenue);

    Application& app_;
    Renderer2D& renderer_;
    std::unique_ptr<AdOverlay> overlay_;
    AdMode mode_;
    std::vector<std::unique_ptr<Answer>> answers_;
    std::uint64_t nextSerial_ = 0;
    std::vector<std::pair<AdFormat, std::string>> ready_;  // loaded units, one entry per ad
    std::unique_ptr<Showing> showing_;
    bool showPending_ = false;  // a show asked and not yet appeared or failed
    std::unique_ptr<Banner> banner_;
    bool initialized_ = false;
    std::string sdkKey_;
    std::optional<bool> userConsent_;
    std::optional<bool> doNotSell_;
    RecentLog<AdRequest> requests_{kRequestLimit};
    HookHandle step_;

    Event<const AdNetworkConfiguration&> initializedEvent_;
    Event<const AdInfo&> loaded_;
    Event<const AdInfo&, std::string_view> loadFailed_;
    Event<const AdInfo&> displayed_;
    Event<const AdInfo&, std::string_view> displayFailed_;
    Event<const AdInfo&> clicked_;
    Event<const AdInfo&> rewardEarned_;
    Event<const AdInfo&> closed_;
    Event<const AdInfo&> revenuePaid_;
};

}  // namespace engine
