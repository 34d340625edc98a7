/*
 * Plays the win screen, then sends the player into the next game. PreAppear sets up the emoji and
 * starts the confetti and three tweens; PostAppear starts a wait that ends in a scene load. Two of
 * the tweens loop without end, so their handles are kept and killed both when the menu has
 * disappeared and when it is destroyed.
 */
#include "features/menus/GameWonMenu.hpp"

#include "core/appservices/SceneService.hpp"
#include "engine/app/Random.hpp"
#include "engine/di/Container.hpp"
#include "engine/render/components/ParticleSystem.hpp"
#include "engine/task/Tasks.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/LoopType.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiTweens.hpp"

namespace vorel {

void GameWonMenu::InjectFrom(engine::di::Container& container) {
    BaseMenu::InjectFrom(container);
    if (auto scenes = container.TryResolve<SceneService>()) Construct(*scenes);
}

void GameWonMenu::PreAppear() {
    BaseMenu::PreAppear();
    engine::ui::Image* image = emojiImage.Get();
    engine::ui::RectTransform* rect = image ? image->GetRectTransform() : nullptr;
    if (rect) {
        // These are the tweens' start values: scale 0 for the pop, and below, 15 degrees for a
        // tilt that swings to -15 and back.
        rect->SetLocalScale({0, 0, 0});
        if (!emojis.empty()) {
            image->SetSprite(
                emojis[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(emojis.size())))]);
        }
        rect->SetLocalRotationZ(kEmojiTiltDegrees);
    }
    for (const engine::Ref<engine::ParticleSystem>& confetti : conffeties) {
        if (engine::ParticleSystem* effect = confetti.Get()) effect->Play();
    }
    // Without an emoji there is nothing to tween, but the confetti has already started.
    if (!rect) return;
    using engine::tween::Ease;
    using engine::tween::LoopType;
    // UI animations: the unscaled clock. Kept by their handles, which is how they are stopped.
    KillEmojiTweens();
    // OutBack overshoots full size a little before it settles at 1.
    emojiTweens_[0] = engine::ui::DOScale(*rect, 1.0f, 0.25f).SetEase(Ease::OutBack).SetUpdate(true);
    emojiTweens_[1] = engine::ui::DOLocalRotateZ(*rect, -kEmojiTiltDegrees, 1.0f)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetUpdate(true);
    // Each leg takes half a second against the tilt's one, so the emoji goes up and down once per
    // swing.
    emojiTweens_[2] = engine::ui::DOAnchorPosY(*rect, kEmojiBobHeight, 0.5f)
                          .SetEase(Ease::InOutSine)
                          .SetLoops(-1, LoopType::Yoyo)
                          .SetUpdate(true);
}

void GameWonMenu::PostAppear() {
    BaseMenu::PostAppear();
    // The token ties the wait to this menu's lifetime.
    ReloadAsync(sceneService_, DestroyToken()).Forget();
}

// Static, with the service and the token passed in, so that the coroutine reads no member of a
// menu that may be gone after the wait.
engine::Task<> GameWonMenu::ReloadAsync(SceneService* sceneService, engine::CancellationToken ct) {
    // Game time, bounded by real seconds: a game held at time scale 0 still moves on.
    co_await engine::TimeoutAfter(engine::Delay(kReloadDelaySeconds, engine::Clock::Scaled, ct), kReloadTimeoutSeconds,
                                  engine::Clock::Unscaled, ct);
    // Without a scene service the wait still runs, and then nothing loads.
    if (sceneService) co_await sceneService->LoadGameScene(true);
}

void GameWonMenu::PostDisappear() {
    BaseMenu::PostDisappear();
    KillEmojiTweens();
}

void GameWonMenu::OnDestroy() {
    KillEmojiTweens();
    BaseMenu::OnDestroy();
}

void GameWonMenu::KillEmojiTweens() {
    for (engine::tween::TweenHandle& tween : emojiTweens_) tween.Kill();
}

}  // namespace vorel
