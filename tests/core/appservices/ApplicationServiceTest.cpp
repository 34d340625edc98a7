// The application service: what it sets at launch and at main-scene start, and its low-memory clean-up.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "AppServicesTestKit.hpp"
#include "core/appservices/ApplicationService.hpp"
#include "core/appservices/DesktopApplicationPlatform.hpp"
#include "core/appservices/PlatformDependencyHandler.hpp"
#include "core/common/GamePlatform.hpp"
#include "engine/app/Application.hpp"
#include "engine/prefs/PlayerPrefs.hpp"
#include "engine/tween/TweenManager.hpp"

namespace {

using appsvc_test::FakePlatform;
using vorel::ApplicationService;

class ApplicationServiceTest : public appsvc_test::EngineTest {
protected:
    // Pushes the event, then runs two frames so that the handler and the clean-up it starts have
    // finished before the caller checks the results.
    void ReportLowMemory() {
        Engine().App().PushEvent({engine::AppEventType::LowMemory});
        Engine().RunFrames(2);
    }
    // Declared in the fixture so that it outlives each service, which is a local of the test body
    // and keeps using this object.
    FakePlatform platform;
};

TEST_F(ApplicationServiceTest, FrameRateIsThirtyOnlyOnASmallSingleCoreDevice) {
    struct Case {
        int processors, width, expected;
    };
    // Both conditions must hold for 30: one core and a width of at most 600. The pair 600 and 601
    // pins the edge, and {2, 540} shows that a second core alone is enough for 60.
    const Case cases[] = {{1, 540, 30}, {1, 600, 30}, {1, 601, 60}, {1, 720, 60}, {2, 540, 60}, {8, 1080, 60}};
    for (const Case& c : cases) {
        platform.processors = c.processors;
        platform.width = c.width;
        ApplicationService service(Engine().App(), Engine().Tweens(), platform, {});
        service.SetFrameRate();
        EXPECT_EQ(platform.frameRate, c.expected) << c.processors << " cores, " << c.width << " px";
    }
}

TEST_F(ApplicationServiceTest, InitializeSetsFrameRateTweenCapacityAndScreenSleep) {
    // One core at 540 px takes the 30 branch, a value that differs from both the fake's initial 0
    // and the usual 60, so the check proves that Initialize really set the rate.
    platform.processors = 1;
    platform.width = 540;
    ApplicationService service(Engine().App(), Engine().Tweens(), platform, {});
    service.Initialize();
    EXPECT_EQ(platform.frameRate, 30);
    EXPECT_EQ(Engine().Tweens().TweenCapacity(), 250);
    EXPECT_EQ(Engine().Tweens().SequenceCapacity(), 100);
    EXPECT_TRUE(platform.screenKeptOn);
    service.Dispose();
}

TEST_F(ApplicationServiceTest, LaunchFiltersTheEngineLogToErrorsAndTheStoredLogTypeWidensIt) {
    engine::PlayerPrefs& prefs = Engine().Prefs();
    // With nothing stored yet the filter is Error, although ActiveLogType reads 3, the same number
    // that opens the filter to Debug once it has been set.
    ApplicationService::RunTimeInitialize(prefs);
    EXPECT_EQ(engine::Log::GetLevel(), engine::LogLevel::Error);
    EXPECT_EQ(ApplicationService::ActiveLogType(prefs), 3);
    struct Case {
        int logType;
        engine::LogLevel filter;
    };
    // The types are not a rising scale: 0 and 1 keep only errors, 2 lets warnings through, and
    // both 3 and 4 open the log fully.
    const Case cases[] = {{0, engine::LogLevel::Error},
                          {1, engine::LogLevel::Error},
                          {2, engine::LogLevel::Warning},
                          {3, engine::LogLevel::Debug},
                          {4, engine::LogLevel::Debug}};
    for (const Case& c : cases) {
        ApplicationService::SetActiveLogType(prefs, c.logType);
        EXPECT_EQ(engine::Log::GetLevel(), c.filter) << c.logType;
        // The fallback of -1 matches no case, so a type that was never written fails here instead
        // of passing by chance. Stored settings depend on the key exactly as spelled, double dot
        // included.
        EXPECT_EQ(prefs.GetInt("Vorel.ApplicationService..ActiveLogType", -1), c.logType);
        // The stored type applies at the next launch.
        engine::Log::SetLevel(engine::LogLevel::Info);
        // Info is not the filter of any case, so a launch that ignored the stored type would leave
        // it standing and fail the next check.
        ApplicationService::RunTimeInitialize(prefs);
        EXPECT_EQ(engine::Log::GetLevel(), c.filter) << c.logType;
    }
}

TEST_F(ApplicationServiceTest, LowMemoryCleansUpAsTheSettingsAllow) {
    struct Case {
        bool unload, collect;
        int unloads;
        std::size_t collections;
    };
    // All four combinations of the two settings, so that neither clean-up step can depend on the
    // other being allowed.
    const Case cases[] = {{true, true, 1, 1}, {true, false, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        // Resets the counters in place. The address stays the same, and the previous round's
        // service is already gone.
        platform = FakePlatform{};
        lines.clear();
        ApplicationService service(Engine().App(), Engine().Tweens(), platform, {c.unload, c.collect});
        service.Initialize();
        // Needs the Initialize above: that call is what makes the service listen for the event.
        ReportLowMemory();
        EXPECT_TRUE(Logged("Low memory!!!"));
        EXPECT_EQ(platform.unloads, c.unloads);
        EXPECT_EQ(Logged("Unused assets unloaded..."), c.unloads == 1);
        ASSERT_EQ(platform.collections.size(), c.collections);
        // With no collection expected the vector is empty and must not be indexed. The ASSERT
        // above has already ended the test if the size differs.
        if (c.collections) {
            // The low-memory path asks for 1000 ns of collection; a direct call to CollectGarbage
            // passes its own length, as the next test does with 5000.
            EXPECT_EQ(platform.collections[0], 1000u);
        }
        EXPECT_EQ(Logged("Garbage collection started..."), c.collections == 1);
        // Ends the subscription before the next round builds another service on the same
        // application.
        service.Dispose();
    }
}

TEST_F(ApplicationServiceTest, TheOverridesCleanUpWhateverTheSettings) {
    ApplicationService service(Engine().App(), Engine().Tweens(), platform, {false, false});
    // Both settings are off, so only the two true arguments can cause the clean-up. No frame runs
    // before the checks: the work has to finish inside this call, which it can because the fake's
    // unload never waits.
    service.CollectGarbage(true, true, 5000).Forget();
    EXPECT_EQ(platform.unloads, 1);
    EXPECT_EQ(platform.collections, (std::vector<std::uint64_t>{5000}));
}

TEST_F(ApplicationServiceTest, AfterDisposeLowMemoryIsNoLongerHeard) {
    {
        ApplicationService service(Engine().App(), Engine().Tweens(), platform, {});
        service.Initialize();
        // Disposed while the object still exists, so the silence checked below comes from Dispose
        // itself and not from the destructor.
        service.Dispose();
        ReportLowMemory();
        EXPECT_FALSE(Logged("Low memory!!!"));
    }
    ReportLowMemory();  // the service is gone: nothing may call into it
    EXPECT_EQ(platform.unloads, 0);
}

TEST_F(ApplicationServiceTest, ReachabilityComesFromTheLiveServicesPlatform) {
    // The call is static and answers true while no service is alive.
    EXPECT_TRUE(ApplicationService::HasInternetReachability());
    {
        ApplicationService service(Engine().App(), Engine().Tweens(), platform, {});
        // Changed after the service was built, so the answer must be read from the platform at the
        // time of the call and not copied in the constructor.
        platform.online = false;
        EXPECT_FALSE(ApplicationService::HasInternetReachability());
    }
    // The platform still says offline here. The answer is true again because the destroyed service
    // no longer supplies it, even though neither Initialize nor Dispose was called.
    EXPECT_TRUE(ApplicationService::HasInternetReachability());
}

// The desktop platform hands the rate to the engine's frame pacing.
TEST_F(ApplicationServiceTest, TheDesktopFrameRateReachesTheEnginesPacing) {
    vorel::DesktopApplicationPlatform desktop(Engine());
    desktop.SetTargetFrameRate(30);
    EXPECT_EQ(Engine().TargetFrameRate(), 30);
    desktop.SetTargetFrameRate(0);  // no rate stalls the loop
    EXPECT_EQ(Engine().TargetFrameRate(), 1);
}

// Every platform-dependent value reads one platform (the settings' values too, in CommonValuesTest):
// this build is the Android one, the desktop build included.
TEST(DesktopApplicationPlatform, ReachabilityIsADefaultRouteThatIsUpOnAnInterfaceThatIsUp) {
    // The column line of Linux's /proc/net/route, whose fields are separated by tabs and whose
    // destination and flags are in hex. A default route has an all-zero destination; flag 1 means
    // up and 2 means gateway, so 0003 counts as up while 0002 does not.
    const std::string header = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    // Replaces the system's interface check, so the cases give the same result whatever network
    // the test machine has.
    const auto up = [](std::string_view name) { return name != "down0"; };
    const struct {
        const char* name;
        std::string routes;
        bool reachable;
    } cases[] = {
        {"a default route", "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", true},
        {"only a local network", "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n", false},
        {"the default route is not up", "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"its interface is down", "down0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n", false},
        {"a second interface has it",
         "down0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n"
         "wlan0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n",
         true},
        {"lines that do not read", "eth0\tzz\n\n\t\t\neth0\t00000000\tx\tyy\t0\t0\t0\t00000000\n", false},
        {"no routes", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The header is put before every case, so the case without routes is a table with its
        // column line alone. A row that cannot be read must be skipped without ending the test in
        // an exception.
        EXPECT_EQ(vorel::DesktopApplicationPlatform::HasDefaultRoute(header + c.routes, up), c.reachable);
    }
    // The system's own loopback is always up (its flags file reports a page as its size).
    EXPECT_TRUE(vorel::DesktopApplicationPlatform::IsInterfaceUp("lo"));
    // Nothing of the route table's text walks another path than an interface's own.
    for (const char* name : {"", ".", "..", "../../etc", "eth0/../lo", "a b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(vorel::DesktopApplicationPlatform::IsInterfaceUp(name));
    }
}

TEST(GamePlatform, TheBuildIsAndroidForEveryReader) {
    // Checked at compile time, so a build for another platform stops here before any test runs;
    // the three functions must stay constexpr for that.
    static_assert(vorel::GamePlatform() == engine::RuntimePlatform::Android);
    static_assert(ApplicationService::Android());
    static_assert(!ApplicationService::iOS());
    // Keeps is asked about an object's two platform marks: one meant for Android stays and one
    // meant only for iOS does not.
    EXPECT_TRUE(vorel::PlatformDependencyHandler::Keeps(/*isIOS*/ false, /*isAndroid*/ true));
    EXPECT_FALSE(vorel::PlatformDependencyHandler::Keeps(/*isIOS*/ true, /*isAndroid*/ false));
}

}  // namespace
