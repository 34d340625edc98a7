#pragma once
// ApplicationService: sets the app up as a whole: the engine log's filter at
// launch, the frame rate, the tweening capacity, screen sleep, and a memory
// clean-up when the platform reports low memory.

#include <cstdint>
#include <string_view>

#include "core/common/GamePlatform.hpp"
#include "engine/app/AppEvent.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/di/Lifecycle.hpp"
#include "engine/os/RuntimePlatform.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class Application;
class PlayerPrefs;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vorel {

class IApplicationPlatform;

class ApplicationService final : public engine::di::IInitializable,
                                 public engine::di::IDisposable,
                                 private engine::IApplicationListener {
public:
    static constexpr std::string_view SaveKeyPrefix = "Vorel.ApplicationService.";
    // The prefix and ".ActiveLogType" joined as they always were: two dots.
    static constexpr std::string_view kActiveLogTypeKey = "Vorel.ApplicationService..ActiveLogType";
    // Log types, by their stored numbers: 0 error, 1 assert, 2 warning, 3 plain line, 4 exception.
    static constexpr int kDefaultActiveLogType = 3;
    static constexpr int kTweenCapacity = 250;
    static constexpr int kSequenceCapacity = 100;
    static constexpr int kLowFrameRate = 30;
    static constexpr int kFrameRate = 60;
    static constexpr int kSmallScreenWidth = 600;
    static constexpr std::uint64_t kLowMemoryTimeSliceNanoSeconds = 1000;

    // The framework settings' two clean-up switches.
    struct Settings {
        bool enableUnloadUnusedAsset = true;
        bool enableGarbageCollection = true;
    };

    // Every argument must outlive the service.
    ApplicationService(engine::Application& app, engine::tween::TweenManager& tweens, IApplicationPlatform& platform,
                       Settings settings);
    ~ApplicationService() override;
    ApplicationService(const ApplicationService&) = delete;
    ApplicationService& operator=(const ApplicationService&) = delete;

    // Once per app start, before the first scene: the engine log keeps errors only, unless a log
    // type was stored (SetActiveLogType), which then applies from launch on.
    static void RunTimeInitialize(const engine::PlayerPrefs& prefs);

    // Frame rate, tweening capacity, screen sleep, then the low-memory handler.
    void Initialize() override;
    // Removes the low-memory handler and ends a clean-up in progress.
    void Dispose() override;

    void SetFrameRate();
    // 30 on a single-core device whose screen is at most 600 pixels wide, else 60.
    static int FrameRateFor(int processorCount, int screenWidth);

    void OnLowMemory() override;
    // Unused assets, then an incremental collection, each when its setting or its override allows.
    engine::Task<> CollectGarbage(bool enableUnloadUnusedAssetOverride, bool enableGarbageCollectionOverride,
                                  std::uint64_t nanoSeconds);

    // The live service's platform; true (assumed reachable) when no service exists.
    static bool HasInternetReachability();

    // The stored log type, and setting it: the engine log's filter follows the value.
    static int ActiveLogType(const engine::PlayerPrefs& prefs);
    static void SetActiveLogType(engine::PlayerPrefs& prefs, int logType);

    // The game's platform, fixed when it is built (the desktop build is the Android one).
    static constexpr bool Android() { return GamePlatform() == engine::RuntimePlatform::Android; }
    static constexpr bool iOS() { return GamePlatform() == engine::RuntimePlatform::IPhonePlayer; }

private:
    engine::Application& app_;
    engine::tween::TweenManager& tweens_;
    IApplicationPlatform& platform_;
    Settings settings_;
    engine::HookHandle lowMemory_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace vorel
