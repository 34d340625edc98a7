/*
 * Counts checks made while the game is playing and opens the ad break popup when the count reaches
 * the period. Initialize starts Run, which waits for the framework and then for a game service
 * before it starts Loop; Loop launches a Check at a fixed interval without awaiting it. time_
 * holds the count between checks, and the tasks share the lifetime_ token, which Dispose or the
 * destructor cancels.
 */
#include "gameplay/interruptions/AdBreakService.hpp"

#include <string>

#include "core/injection/ContextService.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/task/Waits.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/panels/PanelService.hpp"

namespace vorel {

AdBreakService::AdBreakService(ContextService& contextService, PanelService& panelService, DataService& dataService,
                               const VorelFrameworkSettings& settings)
    : contextService_(contextService), panelService_(panelService), dataService_(dataService), settings_(settings) {}

AdBreakService::~AdBreakService() {
    lifetime_.Cancel();
}

void AdBreakService::Initialize() {
    Run(lifetime_.Token()).Forget();
}

void AdBreakService::Dispose() {
    lifetime_.Cancel();
}

// Each call starts another loop, and two would count twice as fast; Run calls it once.
void AdBreakService::MyUpdate() {
    Loop(lifetime_.Token()).Forget();
}

void AdBreakService::CheckAdBreak() {
    Check(lifetime_.Token()).Forget();
}

int AdBreakService::Seconds() const {
    const int seconds = settings_.adBreakSecond;
    // A tenth, truncated: 6 for 60.
    return dataService_.DidRunFromAdBreak() ? static_cast<int>(seconds * 0.1) : seconds;
}

GameService* AdBreakService::ResolveGameService() const {
    engine::di::Container* top = contextService_.GetContainer();
    return top ? top->TryResolve<GameService>().get() : nullptr;
}

engine::Task<> AdBreakService::Run(engine::CancellationToken ct) {
    co_await engine::WaitUntil([] { return VorelFramework::IsReady(); }, engine::FramePoint::Update, ct);
    co_await engine::WaitUntil([this] { return ResolveGameService() != nullptr; }, engine::FramePoint::Update, ct);
    MyUpdate();
}

engine::Task<> AdBreakService::Loop(engine::CancellationToken ct) {
    while (true) {
        co_await engine::Delay(kCheckIntervalSeconds, engine::Clock::Scaled, ct);
        CheckAdBreak();
    }
}

engine::Task<> AdBreakService::Check(engine::CancellationToken ct) {
    co_await engine::WaitUntil([this] { return ResolveGameService() != nullptr; }, engine::FramePoint::Update, ct);
    // Time outside play is not counted, the popup's own pause included.
    if (!ResolveGameService()->IsGamePlaying()) co_return;
    // Read at each check, so a changed flag works at once: with 60 set and a count of 10, the
    // period drops to 6 and the break is due.
    const int period = Seconds();
    ++time_;
    engine::Log::Debug("[AdBreak] Timer Working...  Seconds: " + std::to_string(period) + " -- timer: " +
                       std::to_string(time_) + " -- Run: " + (dataService_.DidRunFromAdBreak() ? "True" : "False"));
    if (time_ < period) co_return;
    // Reset before asking for an ad, so a break that cannot show waits a whole new period.
    time_ = 0;
    if (VorelFramework::CanShowInterstitial()) panelService_.Show(kAdBreakPopup);
}

}  // namespace vorel
