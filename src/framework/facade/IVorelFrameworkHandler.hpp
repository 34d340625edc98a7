#pragma once
// IVorelFrameworkHandler: what the facade and the loading scene reach of the running framework
// handler: its start-up state and progress, its settings and every service it holds. A service
// the handler holds no such service of is null (the ad service until start-up installs it).

#include "engine/app/Event.hpp"
#include "engine/scene/LoadingProgress.hpp"

namespace engine {
class PlayerPrefs;
class WallClock;
}  // namespace engine

namespace vorel {

struct VorelFrameworkSettings;
class AdService;
class VorelAnalytics;
class RatingService;
class NotificationService;
class IAppIconSwitcher;
class HalvexSessionService;
class HalvexStorageService;
class HalvexAssetsService;
class HalvexPlayerCommService;
class HalvexLiveOpsCalendar;
class DeepLinkService;

class IVorelFrameworkHandler {
public:
    virtual ~IVorelFrameworkHandler() = default;

    // Start-up has ended, successfully or not.
    virtual bool IsInitialized() const = 0;
    // 0.3 to 1.0 as start-up goes.
    virtual engine::LoadingProgress& LoadingProgress() = 0;
    // Raised first on every pause change of the app.
    virtual engine::Event<bool>& OnApplicationPaused() = 0;
    // The run's one working copy.
    virtual VorelFrameworkSettings& FrameworkSettings() = 0;

    virtual AdService* AdsService() = 0;
    virtual VorelAnalytics* AnalyticsService() = 0;
    virtual vorel::RatingService* RatingService() = 0;
    virtual vorel::NotificationService* NotificationService() = 0;
    virtual IAppIconSwitcher* IconSwitcher() = 0;
    virtual vorel::HalvexSessionService* HalvexSessionService() = 0;
    virtual vorel::HalvexStorageService* HalvexStorageService() = 0;
    virtual vorel::HalvexAssetsService* HalvexAssetsService() = 0;
    virtual vorel::HalvexPlayerCommService* HalvexPlayerCommService() = 0;
    virtual vorel::HalvexLiveOpsCalendar* HalvexLiveOpsCalendar() = 0;
    virtual vorel::DeepLinkService* DeepLinkService() = 0;

    // The store and the calendar the first-open rules read.
    virtual engine::PlayerPrefs& Prefs() = 0;
    virtual const engine::WallClock& WallClock() = 0;
};

}  // namespace vorel
