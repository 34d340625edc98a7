/*
 * Runs a countdown that ends in an interstitial or in closing. PreAppear starts the countdown and
 * pauses the game, OnCountDownEnded decides between the ad and closing, and PreDisappear sets
 * Playing again. The countdown's waits and the ad's answer can outlast the popup, so they reach it
 * through a Ref, and the services through weak pointers.
 */
#include "gameplay/interruptions/AdBreakPopup.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/di/Container.hpp"
#include "engine/task/Waits.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "gameplay/flow/GameService.hpp"
#include "gameplay/player/DataService.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void AdBreakPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    gameService_ = container.TryResolve<GameService>();
    dataService_ = container.TryResolve<DataService>();
}

std::string AdBreakPopup::CountdownText(int seconds) {
    return "Ad Break in " + std::to_string(seconds) + "...";
}

void AdBreakPopup::PreAppear() {
    BasePopup::PreAppear();
    PlayCountDownAnimation();
    SetGameState(/*playing=*/false);
    if (VorelFramework::CanShowInterstitial()) {
        // Set ahead of the ad, so the flag stays true if no answer comes.
        if (auto data = dataService_.lock()) data->SetDidRunFromAdBreak(true);
    }
}

void AdBreakPopup::PreDisappear() {
    BasePopup::PreDisappear();
    SetGameState(/*playing=*/true);
}

void AdBreakPopup::SetGameState(bool playing) {
    if (auto game = gameService_.lock()) game->SetCurrentGameState(playing ? GameState::Playing : GameState::Paused);
}

void AdBreakPopup::PlayCountDownAnimation() {
    CountDown(engine::Ref<AdBreakPopup>(*this), totalSecond_, DestroyToken()).Forget();
}

engine::Task<> AdBreakPopup::CountDown(engine::Ref<AdBreakPopup> self, float totalSecond,
                                       engine::CancellationToken ct) {
    // Four numbers, 3 to 0, each wait a third of totalSecond: with 1 that is about 0.33 s each and
    // 1.33 s in all.
    for (int i = kStep; i >= 0; --i) {
        // Looked up anew after each wait, since the popup may be gone.
        AdBreakPopup* popup = self.Get();
        if (!popup) co_return;
        if (TextController* text = popup->textAdBreakIn.Get()) text->SetText(CountdownText(i));
        co_await engine::Delay(totalSecond / kStep, engine::Clock::Scaled, ct);
    }
    if (AdBreakPopup* popup = self.Get()) popup->OnCountDownEnded();
}

void AdBreakPopup::OnCountDownEnded() {
    // Asked again, as the answer may have changed since PreAppear; closing here leaves the flag as
    // it is.
    if (!VorelFramework::CanShowInterstitial()) {
        Disappear().Forget();
        return;
    }
    engine::Ref<AdBreakPopup> self(*this);
    std::weak_ptr<DataService> data = dataService_;
    VorelFramework::ShowInterstitial(
        std::string(kPlacement),
        [self, data](bool success) {
            engine::Log::Debug(std::string("Ad watched success ") + (success ? "True" : "False"));
            // The flag is the player's, not the popup's: it is stored even if the popup went first.
            if (auto service = data.lock()) service->SetDidRunFromAdBreak(!success);
            if (AdBreakPopup* popup = self.Get()) popup->Disappear().Forget();
        },
        {}, /*shouldCheckRating=*/true);
}

}  // namespace vorel
