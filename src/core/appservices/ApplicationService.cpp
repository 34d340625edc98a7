#include "core/appservices/ApplicationService.hpp"

#include "core/appservices/IApplicationPlatform.hpp"
#include "engine/app/Application.hpp"
#include "engine/core/Log.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/tween/TweenManager.hpp"

namespace vorel {

namespace {

// The one service whose platform answers the static reachability question.
ApplicationService* gLive = nullptr;
IApplicationPlatform* gLivePlatform = nullptr;

// The stored log type as the engine log's filter: a type lets through itself and every type
// below it, so a plain line (3) or an exception (4) lets everything through.
engine::LogLevel FilterFor(int logType) {
    if (logType >= 3) return engine::LogLevel::Debug;
    if (logType == 2) return engine::LogLevel::Warning;
    return engine::LogLevel::Error;
}

}  // namespace

ApplicationService::ApplicationService(engine::Application& app, engine::tween::TweenManager& tweens,
                                       IApplicationPlatform& platform, Settings settings)
    : app_(app), tweens_(tweens), platform_(platform), settings_(settings) {
    gLive = this;
    gLivePlatform = &platform_;
}

ApplicationService::~ApplicationService() {
    lifetime_.Cancel();
    if (gLive == this) {
        gLive = nullptr;
        gLivePlatform = nullptr;
    }
}

void ApplicationService::RunTimeInitialize(const engine::PlayerPrefs& prefs) {
    // The engine has no background-loading priority: its scene loads already run within the frame.
    engine::Log::SetLevel(engine::LogLevel::Error);
    if (prefs.HasKey(kActiveLogTypeKey)) engine::Log::SetLevel(FilterFor(ActiveLogType(prefs)));
}

void ApplicationService::Initialize() {
    SetFrameRate();
    tweens_.SetCapacity(kTweenCapacity, kSequenceCapacity);
    platform_.KeepScreenOn();
    lowMemory_ = app_.AddListener(*this);
}

void ApplicationService::Dispose() {
    lowMemory_.Reset();
    lifetime_.Cancel();
}

void ApplicationService::SetFrameRate() {
    platform_.SetTargetFrameRate(FrameRateFor(platform_.ProcessorCount(), platform_.ScreenWidth()));
}

int ApplicationService::FrameRateFor(int processorCount, int screenWidth) {
    return processorCount == 1 && screenWidth <= kSmallScreenWidth ? kLowFrameRate : kFrameRate;
}

void ApplicationService::OnLowMemory() {
    engine::Log::Info("Low memory!!!");
    CollectGarbage(false, false, kLowMemoryTimeSliceNanoSeconds).Forget();
}

engine::Task<> ApplicationService::CollectGarbage(bool enableUnloadUnusedAssetOverride,
                                                  bool enableGarbageCollectionOverride, std::uint64_t nanoSeconds) {
    const engine::CancellationToken lifetime = lifetime_.Token();
    IApplicationPlatform& platform = platform_;
    const Settings settings = settings_;
    if (settings.enableUnloadUnusedAsset || enableUnloadUnusedAssetOverride) {
        co_await platform.UnloadUnusedAssets();
        // The service (and the platform it was given) may have gone while the unload ran.
        if (lifetime.IsCancellationRequested()) co_return;
        engine::Log::Info("Unused assets unloaded...");
    }
    if (settings.enableGarbageCollection || enableGarbageCollectionOverride) {
        platform.CollectGarbageIncremental(nanoSeconds);
        engine::Log::Info("Garbage collection started...");
    }
}

bool ApplicationService::HasInternetReachability() {
    return gLivePlatform ? gLivePlatform->HasInternetReachability() : true;
}

int ApplicationService::ActiveLogType(const engine::PlayerPrefs& prefs) {
    return prefs.GetInt(kActiveLogTypeKey, kDefaultActiveLogType);
}

void ApplicationService::SetActiveLogType(engine::PlayerPrefs& prefs, int logType) {
    engine::Log::SetLevel(FilterFor(logType));
    prefs.SetInt(kActiveLogTypeKey, logType);
}

}  // namespace vorel
