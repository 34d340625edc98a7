/*
 * Binds a concrete class behind each service contract of ads, analytics, rating, notifications,
 * tracking, app icon and backend, and offers the installers as a table of functions. Filling the
 * table touches no container; the bindings appear when an entry is called with one. Each Bind
 * names the concrete class first and its contract second, and AsSingle makes both lead to one
 * shared object.
 */
#include "app/FrameworkNeighbours.hpp"

#include <memory>

#include "backend/halvex/OfflineHalvex.hpp"
#include "core/engagementcontracts/AdService.hpp"
#include "core/engagementcontracts/IAppIconSwitcher.hpp"
#include "core/engagementcontracts/IAppTrackingService.hpp"
#include "core/engagementcontracts/NotificationService.hpp"
#include "core/engagementcontracts/RatingService.hpp"
#include "core/engagementcontracts/VorelAnalytics.hpp"
#include "engagement/ads/StandInAdService.hpp"
#include "engagement/analytics/RecorderAnalytics.hpp"
#include "engagement/appicon/DesktopAppIconSwitcher.hpp"
#include "engagement/apptracking/StandInAppTrackingService.hpp"
#include "engagement/notifications/StandInNotificationService.hpp"
#include "engagement/rating/StandInRatingService.hpp"
#include "engine/app/WallClock.hpp"
#include "engine/di/Container.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/AnalyticsRecorder.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/startup/InvokeInstaller.hpp"

namespace vorel {

void AdServiceInstaller::Install(engine::di::Container& c) {
    // RatingService is bound by RatingInstaller, so that installer must have run before AdService
    // is first resolved. The other three arguments are bound outside these installers.
    c.Bind<StandInAdService, AdService>()
        .FromNew<engine::AdNetwork, engine::WallClock, VorelFrameworkSettings, RatingService>()
        .AsSingle();
}

void AnalyticsInstaller::Install(engine::di::Container& c) {
    c.Bind<RecorderAnalytics, VorelAnalytics>()
        .FromNew<engine::AnalyticsRecorder, engine::PlayerPrefs, engine::WallClock>()
        .AsSingle();
}

void RatingInstaller::Install(engine::di::Container& c) {
    c.Bind<StandInRatingService, RatingService>().AsSingle();
}

void NotificationInstaller::Install(engine::di::Container& c) {
    c.Bind<StandInNotificationService, NotificationService>().AsSingle();
}

void VorelHalvexInstaller::Install(engine::di::Container& c) {
    c.Bind<OfflineHalvexHandler, HalvexHandler>().AsSingle();
    // The one backend binding that lists an argument: PlayerPrefs must be bound where this
    // container can find it.
    c.Bind<OfflineSessionService, HalvexSessionService>().FromNew<engine::PlayerPrefs>().AsSingle();
    c.Bind<OfflineAnalyticsService, HalvexAnalyticsService>().AsSingle();
    c.Bind<OfflinePrivacyService, HalvexPrivacyService>().AsSingle();
    c.Bind<OfflineAppConfiguration, HalvexAppConfiguration>().AsSingle();
    c.Bind<OfflineAssetsService, HalvexAssetsService>().AsSingle();
    c.Bind<OfflinePlayerCommService, HalvexPlayerCommService>().AsSingle();
    c.Bind<OfflineLiveOpsCalendar, HalvexLiveOpsCalendar>().AsSingle();
    c.Bind<OfflineStorageService, HalvexStorageService>().AsSingle();
}

void AppTrackingInstaller::Install(engine::di::Container& c) {
    c.Bind<StandInAppTrackingService, IAppTrackingService>().AsSingle();
}

void AppIconInstaller::Install(engine::di::Container& c) {
    c.Bind<DesktopAppIconSwitcher, IAppIconSwitcher>().AsSingle();
}

VorelFrameworkInstaller::Neighbours FrameworkNeighbours() {
    VorelFrameworkInstaller::Neighbours neighbours;
    // Each entry is InvokeInstaller instantiated for one installer type, so it carries no state
    // and holds no container. The fields are set by name, so the order of these lines does not
    // decide the order in which the installers run.
    neighbours.RatingInstaller = InvokeInstaller<RatingInstaller>;
    neighbours.NotificationInstaller = InvokeInstaller<NotificationInstaller>;
    neighbours.HalvexInstaller = InvokeInstaller<VorelHalvexInstaller>;
    neighbours.AnalyticsInstaller = InvokeInstaller<AnalyticsInstaller>;
    neighbours.AdServiceInstaller = InvokeInstaller<AdServiceInstaller>;
    neighbours.AppTrackingInstaller = InvokeInstaller<AppTrackingInstaller>;
    neighbours.AppIconInstaller = InvokeInstaller<AppIconInstaller>;
    return neighbours;
}

}  // namespace vorel
