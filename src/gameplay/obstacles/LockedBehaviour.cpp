#include "gameplay/obstacles/LockedBehaviour.hpp"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/TextRenderer.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/board/GameManager.hpp"
#include "gameplay/pieces/GamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::LockedBehaviour)

namespace vorel {

namespace {

constexpr std::string_view kGamePieceTag = "GamePiece";
constexpr std::string_view kCounterChild = "LockCountText";
constexpr std::string_view kChainChild = "LockSprite";
constexpr int kCounterFontPx = 64;
// The counter's height in world units at the counter's scale 1.
constexpr float kCounterHeight = 0.45f;

}  // namespace

void LockedBehaviour::Construct(GameManager& gameManager, engine::Time& time, engine::TextRenderer& text) {
    board_ = gameManager;
    time_ = &time;
    text_ = &text;
}

void LockedBehaviour::Awake() {
    FindVisuals();
}

void LockedBehaviour::FindVisuals() {
    for (auto* sr : GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        if (sr->Name() == kCounterChild) lockCountText_ = sr;
        if (sr->Name() == kChainChild) lockSpriteRenderer_ = sr;
    }
}

void LockedBehaviour::Init(GamePiece& gamePiece, float lockValue, bool isTimeBased) {
    // An obstacle inits its counter from its own Awake, which may come first.
    FindVisuals();
    gamePiece_ = gamePiece;
    lockValue_ = lockValue;
    isTimeBased_ = isTimeBased;
    // A chain grows with the piece it holds; obstacles (negative types) keep scale 1.
    const float s = 1.0f + kScalePerType * static_cast<float>(std::max(gamePiece.TypeIndex, 0));
    GetTransform().SetLocalScale({s, s, s});
    Lock();
}

void LockedBehaviour::Lock() {
    GamePiece* piece = gamePiece_.Get();
    if (!piece) return;
    if (piece->CompareTag(kGamePieceTag)) piece->Freeze();
    // Never subscribed twice, whatever Lock is called again for.
    UnsubscribeFromDrops();
    if (!isTimeBased_) SubscribeToDrops();
    remainingLockValue_ = lockValue_;
    locked_ = true;
    piece->IsAlive = false;
    UpdateVisuals();
}

void LockedBehaviour::SubscribeToDrops() {
    if (!board_) return;
    releaseSubscription_ = board_->ReleaseAction.AddListener([this] { DecreaseLockCount(); });
}

void LockedBehaviour::UnsubscribeFromDrops() {
    // Safe when the board has gone first (a scene unload destroys both).
    releaseSubscription_.Reset();
}

void LockedBehaviour::Update() {
    if (isTimeBased_ && locked_) DecreaseLockCount();
}

void LockedBehaviour::DecreaseLockCount() {
    if (!locked_) return;
    GamePiece* piece = gamePiece_.Get();
    if (!piece) return;
    // The held piece (a crate or clock handed to the player) does not count:
    // neither its own drop nor the time it is held.
    if (GameManager* board = board_.Get(); board && board->SpawnedGamePiece.Get() == piece) return;
    if (isTimeBased_) {
        remainingLockValue_ -= time_ ? static_cast<float>(time_->DeltaTime()) : 0.0f;
    } else {
        remainingLockValue_ -= 1.0f;
    }
    if (remainingLockValue_ <= 0.0f) {
        Unlock();
    } else {
        UpdateVisuals();
    }
}

void LockedBehaviour::UpdateVisuals() {
    const int shown = static_cast<int>(std::ceil(std::max(remainingLockValue_, 0.0f)));
    const std::string text = std::to_string(shown);
    if (text == counterText_) return;
    counterText_ = text;
    DrawCounter();
}

void LockedBehaviour::DrawCounter() {
    auto* sr = lockCountText_.Get();
    if (!sr || !text_) return;
    engine::TextStyle style;
    style.size = kCounterFontPx;
    style.style = engine::FontStyle::Bold;
    style.outlineWidth = 4;
    engine::Sprite sprite;
    sprite.texture = text_->RenderLabel(counterText_, style);
    if (!sprite.texture) return;
    const float aspect = static_cast<float>(sprite.texture.Width()) / static_cast<float>(sprite.texture.Height());
    sprite.size = {kCounterHeight * aspect, kCounterHeight};
    sr->SetSprite(std::move(sprite));
}

void LockedBehaviour::Unlock() {
    if (!locked_) return;
    locked_ = false;
    UnsubscribeFromDrops();
    engine::Ref<GamePiece> piece = gamePiece_;
    engine::Ref<LockedBehaviour> self(*this);
    if (piece && piece->CompareTag(kGamePieceTag)) piece->Unfreeze();
    Unlocked.Invoke();
    // A piece that died meanwhile (an obstacle bursting on Unlocked, a clear or
    // pop while it was held) stays dead: bringing it back would let a removed
    // piece merge or fail the run.
    if (GamePiece* p = piece.Get(); p && !p->IsDying()) {
        p->IsAlive = true;
        // A piece held still for a while sleeps, and sleeping bodies report no
        // continuing contacts: wake it so the refresh sees the neighbours it touches.
        if (auto* body = p->Body()) body->WakeUp();
        p->RefreshTriggerAsync().Forget();
    }
    if (self) Die();
}

void LockedBehaviour::Die() {
    counterVisible_ = false;
    if (auto* sr = lockCountText_.Get()) sr->SetEnabled(false);
    engine::Destroy(GetGameObject());
}

void LockedBehaviour::OnDisable() {
    UnsubscribeFromDrops();
}

}  // namespace vorel
