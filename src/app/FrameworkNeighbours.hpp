#pragma once
// The framework's neighbours as the composition binds them: one installer per service of ads,
// analytics and engagement, and the backend's, each with a static Install(container) that the
// framework start-up runs through InvokeInstaller. Until their issues replace them they bind the
// least forms: the recorder analytics, the stand-in ad service on the engine's ad network, no
// rating prompt, no notification platform, an offline backend.

#include "framework/startup/VorelFrameworkInstaller.hpp"

namespace engine::di {
class Container;
}

namespace vorel {

// The whole ad stack, so that AdService resolves; installed by start-up's "ads_service_install".
struct AdServiceInstaller {
    static void Install(engine::di::Container& container);
};
// VorelAnalytics, one shared instance, on the engine's recorder.
struct AnalyticsInstaller {
    static void Install(engine::di::Container& container);
};
struct RatingInstaller {
    static void Install(engine::di::Container& container);
};
struct NotificationInstaller {
    static void Install(engine::di::Container& container);
};
// The backend handler and its eight services, each one shared instance with its contract.
struct VorelHalvexInstaller {
    static void Install(engine::di::Container& container);
};
struct AppTrackingInstaller {
    static void Install(engine::di::Container& container);
};
struct AppIconInstaller {
    static void Install(engine::di::Container& container);
};

// Every neighbour's installer, for the framework installer.
VorelFrameworkInstaller::Neighbours FrameworkNeighbours();

}  // namespace vorel
