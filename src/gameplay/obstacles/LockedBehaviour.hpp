#pragma once
// LockedBehaviour: the counter that holds a piece. While it runs the piece is
// frozen and not alive (it neither merges nor fails the run); it goes down by
// one at every drop on the board, or by the seconds that pass when time based,
// and at zero it lets the piece go and removes itself. The chain a lock puts on
// a piece and every blocking obstacle carry one.

#include <cstdint>
#include <string>

#include "core/injection/Injectable.hpp"
#include "engine/app/Event.hpp"
#include "engine/app/HookHandle.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class SpriteRenderer;
class TextRenderer;
class Time;
}  // namespace engine

namespace vorel {

class GameManager;
class GamePiece;

// A drop or time counter holding one piece; see the top of this file.
class LockedBehaviour final : public engine::Component, public Injectable<LockedBehaviour> {
public:
    // A chain grows by this fraction of its template size per type index of its piece.
    static constexpr float kScalePerType = 0.1f;

    void Construct(GameManager& gameManager, engine::Time& time, engine::TextRenderer& text);

    // Binds the counter to gamePiece and locks it.
    void Init(GamePiece& gamePiece, float lockValue, bool isTimeBased);
    void Lock();
    void Unlock();
    void DecreaseLockCount();
    void UpdateVisuals();
    // Hides the counter and removes the counter's own object.
    void Die();

    // Invoked when the counter reaches zero, before the piece is let go.
    engine::Event<> Unlocked;

    float LockValue() const { return lockValue_; }
    float RemainingLockValue() const { return remainingLockValue_; }
    bool IsTimeBased() const { return isTimeBased_; }
    // What the counter shows: the remaining value rounded up.
    const std::string& CounterText() const { return counterText_; }
    bool IsCounterVisible() const { return counterVisible_; }
    GamePiece* Piece() const { return gamePiece_.Get(); }
    bool IsSubscribedToDrops() const { return releaseSubscription_.IsActive(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void FindVisuals();
    void SubscribeToDrops();
    void UnsubscribeFromDrops();
    void DrawCounter();

    engine::Ref<GamePiece> gamePiece_;
    engine::Ref<engine::SpriteRenderer> lockCountText_;
    engine::Ref<engine::SpriteRenderer> lockSpriteRenderer_;
    // A Ref: the board may go before the counter when the scene unloads.
    engine::Ref<GameManager> board_;
    // The engine's, which outlive every scene.
    engine::Time* time_ = nullptr;
    engine::TextRenderer* text_ = nullptr;
    engine::HookHandle releaseSubscription_;
    float lockValue_ = 0;
    float remainingLockValue_ = 0;
    bool isTimeBased_ = false;
    bool locked_ = false;
    bool counterVisible_ = true;
    std::string counterText_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::LockedBehaviour)
