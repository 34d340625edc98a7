/*
 * Simulates an ad network inside the engine: a request is recorded and checked, and its outcome is
 * queued as a timed answer that Step runs in a later frame, where the events fire. A full-screen
 * ad moves from ready_ through showPending_ to showing_, and CloseAd empties that again. The
 * single banner has its own state and is drawn while it is both loaded and asked for. The overlay
 * draws and reports presses back through two callbacks; this side decides what they mean and keeps
 * the time. Load must have answered before Show finds an ad, and CreateBanner comes before the
 * other banner calls.
 */
#include "engine/sdk/AdNetwork.hpp"

// Index: requests - the step - start and privacy - full-screen ads - banner.

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/render/Renderer2D.hpp"
#include "engine/sdk/AdOverlay.hpp"
#include "engine/ui/Canvas.hpp"

namespace engine {

namespace {

// Before the scene's components, so they read this frame's answers in their own Update.
constexpr int kStepOrder = -50;
// Due times are sums of float frame steps; this much early still counts as due.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
    }
    // Reached by a value outside the enumerators; without a default case, a compiler can still
    // warn when a new format is left out of the switch.
    return "?";
}

struct AdNetwork::Answer {
    // Unscaled clock seconds from which the answer may run.
    double due = 0;
    std::int64_t frame = 0;  // the frame it was posted in: it runs in a later one
    std::uint64_t serial = 0;
    std::function<void()> run;
};

struct AdNetwork::Showing {
    AdInfo info;
    // The mode the show was asked in, so a SetMode while the ad is up does not change how its
    // close is answered.
    AdMode mode = AdMode::Fill;
    // Taken when the ad appears, not when it was asked for.
    double start = 0;
    double seconds = 0;
};

struct AdNetwork::Banner {
    std::string unit;
    std::uint64_t generation = 0;  // answers for a banner destroyed since are dropped
    bool loaded = false;
    bool asked = false;  // ShowBanner since the last HideBanner
    // What the overlay was last told. UpdateBanner compares against it to act on changes alone.
    bool visible = false;
    bool autoRefresh = true;
    // Set when the strip goes up, and moved on at each refresh.
    double refreshDue = 0;
    Color background = Color::White();
};

AdNetwork::AdNetwork(Application& app, SceneManager& scenes, Renderer2D& renderer, AdMode mode)
    : app_(app), renderer_(renderer), mode_(mode) {
    // Presses come back through these two callbacks. The flag tells a press on the banner strip
    // from one on the full-screen ad.
    overlay_ = std::make_unique<AdOverlay>(
        scenes, renderer, [this] { CloseAd(); },
        [this](bool banner) {
            if (!banner) {
                ClickAd();
            } else if (banner_ && banner_->visible) {
                // The info is copied at the press, so the click is still reported if the banner is
                // destroyed before the answer runs.
                Post(0, [this, info = Info(AdFormat::Banner, banner_->unit)] { clicked_.Invoke(info); });
            }
        });
    step_ = app.AddFrameHook(
        FramePhase::Update, [this] { Step(); }, kStepOrder);
    if (mode != AdMode::Fill) Log::Info("AdNetwork: answering in mode " + std::string(engine::ToString(mode)));
}

// Defined here because the header only forward-declares AdOverlay, Answer, Showing and Banner, and
// unique_ptr needs the complete types to delete them.
AdNetwork::~AdNetwork() = default;

void AdNetwork::SetMode(AdMode mode) {
    if (mode == mode_) return;
    mode_ = mode;
    Log::Info("AdNetwork: answering in mode " + std::string(engine::ToString(mode)));
}

// ---- requests ---------------------------------------------------------------------

double AdNetwork::Now() const {
    return app_.GetTime().UnscaledTime();
}

AdInfo AdNetwork::Info(AdFormat format, const std::string& adUnitId, std::string placement) const {
    // Revenue starts at 0; Pay fills it in on its own copy.
    return AdInfo{format, adUnitId, std::move(placement), std::string(kNetworkName), 0};
}

void AdNetwork::Record(AdRequestKind kind, std::optional<AdFormat> format, const std::string& adUnitId,
                       const std::string& placement) {
    // Callers record before they check anything, so refused calls, such as Load for a banner, are
    // listed too.
    requests_.Add(AdRequest{kind, format, adUnitId, placement, mode_, Now()});
}

void AdNetwork::Post(double delay, std::function<void()> answer) {
    auto entry = std::make_unique<Answer>();
    entry->due = Now() + delay;
    entry->frame = app_.GetTime().FrameCount();
    entry->serial = nextSerial_++;
    entry->run = std::move(answer);
    answers_.push_back(std::move(entry));
}

// ---- the step ---------------------------------------------------------------------

void AdNetwork::Step() {
    const double now = Now();
    const std::int64_t frame = app_.GetTime().FrameCount();
    // Due answers are moved to a local list before any runs: a listener may call back into the
    // network and Post, which would otherwise grow answers_ while it is being walked.
    std::vector<std::unique_ptr<Answer>> due;
    for (auto& answer : answers_) {
        if (answer->frame < frame && answer->due <= now + kTimeEpsilon) due.push_back(std::move(answer));
    }
    // Moving an answer out leaves a null pointer behind; these are removed before listeners can
    // add new entries.
    std::erase(answers_, nullptr);
    // After a long frame several waits may have ended: jumping from 1.0 to 3.0, an answer due at
    // 1.5 runs before one due at 2.5 whichever was posted first. Equal times keep the order of
    // posting.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    for (auto& answer : due) {
        // One listener's failure is logged and leaves the other answers on their way.
        try {
            answer->run();
        } catch (const std::exception& e) {
            Log::Error(std::string("AdNetwork: a listener threw: ") + e.what());
        } catch (...) {
            Log::Error("AdNetwork: a listener threw");
        }
    }

    // Comes after the answers, so an ad that appeared or closed in this step is already accounted
    // for.
    if (showing_) overlay_->SetCountdown(SecondsLeft(), showing_->seconds);
    if (banner_ && banner_->visible && banner_->autoRefresh && now + kTimeEpsilon >= banner_->refreshDue) {
        // Moved on before the load is posted, and in Timeout as well, so there is one attempt per
        // period rather than one in every frame from then on.
        banner_->refreshDue = now + kBannerRefreshSeconds;
        const AdMode mode = mode_;
        if (mode != AdMode::Timeout) {
            Post(kLoadSeconds, [this, generation = banner_->generation, mode] {
                // The banner can be destroyed during the load time, so it is looked up again when
                // the answer runs.
                if (!banner_ || banner_->generation != generation) return;
                AnswerLoad(Info(AdFormat::Banner, banner_->unit), mode);
            });
        }
    }
}

// ---- start and privacy --------------------------------------------------------------

void AdNetwork::Initialize(std::string sdkKey) {
    sdkKey_ = std::move(sdkKey);
    Record(AdRequestKind::Initialize, std::nullopt, "");
    Post(0, [this] {
        // Set before the event, so a listener that asks IsInitialized gets true.
        initialized_ = true;
        initializedEvent_.Invoke(AdNetworkConfiguration{});
    });
}

void AdNetwork::ShowMediationDebugger() {
    Record(AdRequestKind::ShowDebugger, std::nullopt, "");
    Log::Info("AdNetwork: the stand-in network has no mediation debugger");
}

// ---- full-screen ads ------------------------------------------------------------------

void AdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    Record(AdRequestKind::Load, format, adUnitId);
    if (format == AdFormat::Banner) {
        Log::Error("AdNetwork: a banner loads with CreateBanner, not Load ('" + adUnitId + "')");
        return;
    }
    const AdMode mode = mode_;
    if (mode == AdMode::Timeout) return;
    // Asked at 2.0, this answers in the first step at about 2.5 or later. The unit is not ready
    // until then.
    Post(kLoadSeconds, [this, info = Info(format, adUnitId), mode] { AnswerLoad(info, mode); });
}

void AdNetwork::AnswerLoad(AdInfo info, AdMode mode) {
    if (mode == AdMode::NoFill || mode == AdMode::Fail) {
        loadFailed_.Invoke(info, mode == AdMode::NoFill ? kNoFillReason : kLoadErrorReason);
        return;
    }
    if (info.Format == AdFormat::Banner) {
        // Needs an existing banner: the answers posted by Step and CreateBanner check for one
        // before they call this.
        banner_->loaded = true;
        // A listener may destroy or replace the banner here, which is why banner_ is tested again
        // below.
        loaded_.Invoke(info);
        // A refreshed creative that replaces one on screen is a new impression.
        if (banner_ && banner_->visible) {
            Pay(info, kBannerRevenue);
        } else {
            UpdateBanner();
        }
        return;
    }
    const std::pair key{info.Format, info.AdUnitId};
    // A unit is entered once however often it is loaded, so two loads followed by one show leave
    // it empty. Entering it before the event lets a Loaded listener show it at once.
    if (std::find(ready_.begin(), ready_.end(), key) == ready_.end()) ready_.push_back(key);
    loaded_.Invoke(info);
}

bool AdNetwork::IsReady(AdFormat format, const std::string& adUnitId) const {
    // Format and unit must both match: a unit loaded as rewarded is not ready as an interstitial.
    return std::find(ready_.begin(), ready_.end(), std::pair{format, adUnitId}) != ready_.end();
}

void AdNetwork::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record(AdRequestKind::Show, format, adUnitId, placement);
    if (format == AdFormat::Banner) {
        Log::Error("AdNetwork: a banner shows with ShowBanner, not Show ('" + adUnitId + "')");
        return;
    }
    AdInfo info = Info(format, adUnitId, placement);
    // Failures are posted like other outcomes. The reason is a view captured by value, so it must
    // refer to text that outlives the wait, as the class's constants do.
    auto fail = [this, info](std::string_view reason) {
        Post(0, [this, info, reason] { displayFailed_.Invoke(info, reason); });
    };
    const AdMode mode = mode_;
    const auto ad = std::find(ready_.begin(), ready_.end(), std::pair{format, adUnitId});
    if (mode == AdMode::Timeout) {
        // Taken and never heard of again, as a network that stopped answering does.
        if (ad != ready_.end() && !showing_ && !showPending_) ready_.erase(ad);
        return;
    }
    // Tested before the ad is taken, so a show refused as busy leaves its ad ready for a later
    // try.
    if (showing_ || showPending_) return fail(kBusyReason);
    if (ad == ready_.end()) return fail(kNotReadyReason);
    // Taken before the Fail test, so a failed display uses the ad up too.
    ready_.erase(ad);
    if (mode == AdMode::Fail) return fail(kDisplayErrorReason);
    // Covers the gap until Appear runs; without it a second Show in the same frame would be
    // accepted as well.
    showPending_ = true;
    Post(0, [this, info = std::move(info), mode] { Appear(info, mode); });
}

void AdNetwork::Appear(AdInfo info, AdMode mode) {
    showPending_ = false;
    const bool rewarded = info.Format == AdFormat::Rewarded;
    // The countdown runs from this moment, so the wait between Show and here does not shorten it.
    showing_ =
        std::make_unique<Showing>(Showing{info, mode, Now(), rewarded ? kRewardedSeconds : kInterstitialSeconds});
    overlay_->ShowFullScreen(rewarded, showing_->seconds);
    Log::Info("AdNetwork: showing " + std::string(ToString(info.Format)) + " '" + info.Placement + "' (unit " +
              info.AdUnitId + ")");
    displayed_.Invoke(info);
    // Late leaves payment to CloseAd. The info is this method's own copy, so it stays valid even
    // if a Displayed listener closes the ad.
    if (mode != AdMode::Late) Pay(std::move(info), rewarded ? kRewardedRevenue : kInterstitialRevenue);
}

bool AdNetwork::IsShowing() const {
    return showing_ != nullptr;
}

double AdNetwork::SecondsLeft() const {
    if (!showing_) return 0;
    // An ad that appeared at 12.0 for 5 seconds has 1.5 left at 15.5. A remainder within the
    // tolerance counts as 0, so rounding in the clock does not hold the end back by a frame.
    const double left = showing_->start + showing_->seconds - Now();
    return left > kTimeEpsilon ? left : 0;
}

void AdNetwork::CloseAd() {
    if (!showing_) return;
    const bool ended = SecondsLeft() <= 0;
    if (showing_->info.Format == AdFormat::Interstitial && !ended) return;  // no close button yet
    // Emptied at once, so a second close or a click in the same frame finds nothing showing, and a
    // new Show is accepted from here on.
    std::unique_ptr<Showing> shown = std::move(showing_);
    overlay_->HideFullScreen();
    const AdInfo info = shown->info;
    // Decided at the moment of closing: a rewarded video closed after 4 of its 10 seconds has 6
    // left and earns nothing.
    const bool earned = info.Format == AdFormat::Rewarded && ended;
    const double revenue = info.Format == AdFormat::Rewarded ? kRewardedRevenue : kInterstitialRevenue;
    Log::Info("AdNetwork: closed " + std::string(ToString(info.Format)) + " '" + info.Placement + "'" +
              (info.Format == AdFormat::Rewarded ? (earned ? ", reward earned" : ", closed early: no reward") : ""));
    if (shown->mode == AdMode::Late) {
        Post(0, [this, info] { closed_.Invoke(info); });
        // The outcome is fixed in the capture, since the ad's state is gone when this runs a
        // second later and another ad may be up.
        Post(kLateSeconds, [this, info, earned, revenue] {
            if (earned) rewardEarned_.Invoke(info);
            Pay(info, revenue);
        });
        return;
    }
    Post(0, [this, info, earned] {
        if (earned) rewardEarned_.Invoke(info);
        closed_.Invoke(info);
    });
}

void AdNetwork::ClickAd() {
    if (!showing_) return;
    Post(0, [this, info = showing_->info] { clicked_.Invoke(info); });
}

void AdNetwork::Pay(AdInfo info, double revenue) {
    // Changes this method's copy alone, so the amount shows up in this event and not in the
    // caller's info.
    info.Revenue = revenue;
    revenuePaid_.Invoke(info);
}

// ---- banner ---------------------------------------------------------------------------

AdNetwork::Banner* AdNetwork::BannerFor(const std::string& adUnitId, const char* call) {
    // The pointer belongs to banner_ and is good until the banner is destroyed or replaced.
    // Callers do nothing on null.
    if (banner_ && banner_->unit == adUnitId) return banner_.get();
    Log::Warning(std::string("AdNetwork: ") + call + " for '" + adUnitId + "', which is not the created banner");
    return nullptr;
}

void AdNetwork::CreateBanner(const std::string& adUnitId) {
    Record(AdRequestKind::CreateBanner, AdFormat::Banner, adUnitId);
    const std::uint64_t generation = banner_ ? banner_->generation + 1 : 1;
    // The new banner starts as not visible, so UpdateBanner would see no change and leave the old
    // strip on screen.
    if (banner_) overlay_->HideBanner();
    banner_ = std::make_unique<Banner>();
    banner_->unit = adUnitId;
    banner_->generation = generation;
    const AdMode mode = mode_;
    // The banner exists but stays unloaded: ShowBanner is accepted and nothing appears.
    if (mode == AdMode::Timeout) return;
    Post(kLoadSeconds, [this, generation, mode] {
        if (!banner_ || banner_->generation != generation) return;
        AnswerLoad(Info(AdFormat::Banner, banner_->unit), mode);
    });
}

void AdNetwork::ShowBanner(const std::string& adUnitId) {
    Record(AdRequestKind::ShowBanner, AdFormat::Banner, adUnitId);
    if (Banner* banner = BannerFor(adUnitId, "ShowBanner")) {
        // Kept even while the load is under way; the strip then goes up when AnswerLoad calls
        // UpdateBanner.
        banner->asked = true;
        UpdateBanner();
    }
}

void AdNetwork::HideBanner(const std::string& adUnitId) {
    Record(AdRequestKind::HideBanner, AdFormat::Banner, adUnitId);
    if (Banner* banner = BannerFor(adUnitId, "HideBanner")) {
        banner->asked = false;
        UpdateBanner();
    }
}

void AdNetwork::DestroyBanner(const std::string& adUnitId) {
    Record(AdRequestKind::DestroyBanner, AdFormat::Banner, adUnitId);
    if (!BannerFor(adUnitId, "DestroyBanner")) return;
    banner_.reset();
    // Called directly, because UpdateBanner returns early once there is no banner.
    overlay_->HideBanner();
}

void AdNetwork::SetBannerBackground(const std::string& adUnitId, Color color) {
    if (Banner* banner = BannerFor(adUnitId, "SetBannerBackground")) {
        banner->background = color;
        // Draws the strip again in the new colour without going through UpdateBanner, so no
        // impression is paid and the refresh time stands.
        if (banner->visible) overlay_->ShowBanner(BannerUnits(), color);
    }
}

void AdNetwork::StartBannerAutoRefresh(const std::string& adUnitId) {
    Record(AdRequestKind::StartBannerAutoRefresh, AdFormat::Banner, adUnitId);
    if (Banner* banner = BannerFor(adUnitId, "StartBannerAutoRefresh")) {
        // The wait restarts only after a stop; otherwise repeated calls would keep pushing the
        // refresh back. Restarted at 50, the next one is due at 80.
        if (!banner->autoRefresh) banner->refreshDue = Now() + kBannerRefreshSeconds;
        banner->autoRefresh = true;
    }
}

void AdNetwork::StopBannerAutoRefresh(const std::string& adUnitId) {
    Record(AdRequestKind::StopBannerAutoRefresh, AdFormat::Banner, adUnitId);
    // Stops new refreshes from being asked for; one already posted still answers.
    if (Banner* banner = BannerFor(adUnitId, "StopBannerAutoRefresh")) banner->autoRefresh = false;
}

void AdNetwork::UpdateBanner() {
    // Acts on changes alone: a second ShowBanner pays nothing, while hiding and showing again pays
    // another impression and restarts the refresh wait.
    const bool visible = banner_ && banner_->loaded && banner_->asked;
    if (!banner_ || visible == banner_->visible) return;
    banner_->visible = visible;
    if (!visible) {
        overlay_->HideBanner();
        return;
    }
    overlay_->ShowBanner(BannerUnits(), banner_->background);
    banner_->refreshDue = Now() + kBannerRefreshSeconds;
    Pay(Info(AdFormat::Banner, banner_->unit), kBannerRevenue);
}

bool AdNetwork::IsBannerShowing() const {
    return banner_ && banner_->visible;
}

float AdNetwork::BannerUnits() const {
    // The overlay's canvas matches the reference width, so canvas units per pixel follow the width alone.
    const float width = renderer_.Letterbox().width;
    // The width cancels out: the strip is 50/360 of the reference width at every positive width. A
    // width of 0 would divide by zero, so it gives 0.
    return width > 0 ? BannerHeightPixels() * ui::Canvas::kReferenceResolution.x / width : 0;
}

float AdNetwork::ScreenDensity() const {
    // A game area 1080 pixels wide gives 3, which makes the 50 unit banner 150 pixels high.
    return renderer_.Letterbox().width / kScreenWidthDp;
}

}  // namespace engine
