#pragma once
// GameWonMenu: the screen of a won level: confetti and a bobbing emoji, then,
// 1.75 s of game time after it has appeared (5 s at most, also when the game's
// clock stands still), the game scene reloads with an interstitial allowed.

#include <array>
#include <memory>
#include <vector>

#include "core/injection/Injectable.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "engine/ui/Sprite.hpp"
#include "ui/panels/BaseMenu.hpp"

namespace engine {
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace vorel {

class SceneService;

class GameWonMenu final : public BaseMenu {
public:
    static constexpr float kReloadDelaySeconds = 1.75f;
    static constexpr float kReloadTimeoutSeconds = 5.0f;
    static constexpr float kEmojiTiltDegrees = 15.0f;
    static constexpr float kEmojiBobHeight = 25.0f;

    // ---- set on the template ---------------------------------------------------------------
    std::vector<engine::Ref<engine::ParticleSystem>> conffeties;
    std::vector<engine::ui::Sprite> emojis;
    engine::Ref<engine::ui::Image> emojiImage;

    void InjectFrom(engine::di::Container& container) override;
    void Construct(SceneService& sceneService) { sceneService_ = &sceneService; }

protected:
    // The emoji pops in, tilts back and forth and bobs; the confetti starts.
    void PreAppear() override;
    // Starts the reload (not awaited).
    void PostAppear() override;
    void PostDisappear() override;
    void OnDestroy() override;

private:
    static engine::Task<> ReloadAsync(SceneService* sceneService, engine::CancellationToken ct);
    void KillEmojiTweens();

    SceneService* sceneService_ = nullptr;                   // the main scene's: it outlives every menu
    std::array<engine::tween::TweenHandle, 3> emojiTweens_;  // pop, tilt, bob
};

}  // namespace vorel
