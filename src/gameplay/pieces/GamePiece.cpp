/*
 * Carries one piece from waking to destruction: it caches its sibling components, scales and tints
 * the picture, runs growth, shrink and movement as coroutines, and turns trigger contacts into
 * merge requests, fast-hit hooks or first-touch feedback. Awake fills the component references
 * that Init reads, so Init has to come after it. Construct supplies the board, data and services,
 * which are checked for null before use so that a piece without them falls back to neutral values.
 * IsAlive gates contact handling, while dying_ makes the death sequence run once.
 */
#include "gameplay/pieces/GamePiece.hpp"

#include <algorithm>
#include <cmath>

#include "core/haptics/IHapticService.hpp"
#include "engine/app/Time.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Collider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "engine/task/WhenAll.hpp"
#include "gameplay/contracts/AudioSignal.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/data/GameDatabases.hpp"
#include "gameplay/pieces/JointConfigSetter.hpp"
#include "gameplay/pieces/SoftObject.hpp"
#include "gameplay/pieces/SoftSprite.hpp"
#include "gameplay/pieces/SpecialGamePiece.hpp"

VOREL_INJECTABLE_DEFINE(vorel::GamePiece)

namespace vorel {

namespace {

constexpr std::string_view kGamePieceTag = "GamePiece";
constexpr std::string_view kGroundTag = "Ground";
// A non-instant growth starts from this absolute scale, whatever the target.
constexpr float kExpandStartScale = 0.2f;

engine::Vector3 Uniform(float s) {
    return {s, s, s};
}

}  // namespace

// Only addresses are kept, so everything passed in must outlive the piece.
void GamePiece::Construct(IGamePieceBoard& board, GameDataSO& gameData, IHapticService& hapticService,
                          engine::di::SignalBus& signalBus, GameStateHandler& gameStateHandler, engine::Time& time) {
    board_ = &board;
    gameData_ = &gameData;
    hapticService_ = &hapticService;
    signalBus_ = &signalBus;
    gameStateHandler_ = &gameStateHandler;
    time_ = &time;
}

// ---- Creation ---------------------------------------------------------------------------------------------------

void GamePiece::Awake() {
    // Decided once: a SpecialGamePiece added after this point would not change the scale
    // TargetScale gives.
    isSpecialGamePiece_ = GetComponent<SpecialGamePiece>() != nullptr;
    rigidbody_ = GetComponent<engine::Rigidbody2D>();
    // The trigger is the piece's own circle; a solid one may be added later.
    for (auto* circle : GetComponents<engine::CircleCollider2D>()) {
        if (circle->IsTrigger()) {
            circleCollider2D_ = circle;
            break;
        }
    }
    // A soft body already on the object is found here, which makes AddSoftBody return without
    // adding a second.
    softObject_ = GetComponent<SoftObject>();
}

void GamePiece::OnDestroy() {
    // A piece destroyed by anything but its own death (a scene unload) still leaves the board's list.
    if (board_ && !dying_) board_->RemoveGamePiece(*this);
}

void GamePiece::Init(int typeIndex) {
    TypeIndex = typeIndex;
    // Unfreeze restores this colour, so Init must run before any Freeze or the frozen tint would
    // be recorded as the piece's own.
    if (const auto* picture = GetComponent<engine::SpriteRenderer>()) initialMaterial_ = picture->GetColor();
    // TogglePhysics(false) puts this value back; calling Init while the piece is locked would
    // record the lock instead.
    if (auto* body = rigidbody_.Get()) initialFreezeRotation_ = body->FreezeRotation();
    GetTransform().SetLocalScale(Uniform(TargetScale()));
}

float GamePiece::TargetScale() const {
    if (isSpecialGamePiece_) return 1.0f;
    const float factor = gameData_ ? gameData_->GameSettings().Data().ScaleFactor : 1.0f;
    // A missing ScaleFactor would make every piece (and its collider) vanish.
    return factor > 0.0f ? factor : 1.0f;
}

float GamePiece::AnimationDuration(bool expand) const {
    // Rigid mode uses one duration for growing and shrinking alike. MoveAsync asks for the shrink
    // duration, so this choice sets the travel time too.
    if (gameData_ && !gameData_->RigidbodySettings().Data().IsSoftBody)
        return gameData_->RigidbodySettings().Data().ShrinkAndExpandDuration;
    return expand ? template_.expandDuration : template_.shrinkDuration;
}

// ---- Animations -------------------------------------------------------------------------------------------------

engine::Task<> GamePiece::AnimateAsync(const engine::Time* time, float duration, engine::tween::Ease ease,
                                       std::function<void(float)> apply, engine::CancellationToken ct) {
    // A piece nobody injected has no clock: it lands at the end at once.
    if (duration <= 0.0f || !time) {
        apply(1.0f);
        co_return;
    }
    double elapsed = 0.0;
    while (elapsed < duration) {
        co_await engine::NextFrame(engine::FramePoint::Update, ct);
        elapsed += time->DeltaTime();
        // Capped so the last step lands exactly on the end of the curve: with a duration of 0.15
        // and frames of 0.1 s, t is about 0.67 and then 1, not 1.33.
        const float t = static_cast<float>(std::min(1.0, elapsed / duration));
        apply(engine::tween::EvaluateEase(ease, t));
    }
}

engine::Task<> GamePiece::ExpandAsync(bool isInstant) {
    const float target = TargetScale();
    if (isInstant) {
        GetTransform().SetLocalScale(Uniform(target));
        co_return;
    }
    // Set before the animation because AnimateAsync normally applies its first value only after a
    // frame has passed.
    GetTransform().SetLocalScale(Uniform(kExpandStartScale));
    engine::Transform* t = &GetTransform();
    // With a target of 1 and k at 0.5 the scale is 0.2 + 0.8 * 0.5 = 0.6. The lambda holds a raw
    // Transform pointer, so the wait is tied to DestroyToken to keep it from being used after the
    // piece is gone.
    co_await AnimateAsync(
        time_, AnimationDuration(true), template_.expandEase,
        [t, target](float k) { t->SetLocalScale(Uniform(kExpandStartScale + (target - kExpandStartScale) * k)); },
        DestroyToken());
}

engine::Task<> GamePiece::ShrinkAsync(float delay) {
    co_await engine::Delay(delay, engine::Clock::Scaled, DestroyToken());
    engine::Transform* t = &GetTransform();
    // Read after the delay, so a scale that changed meanwhile is the starting point. From 0.8, k
    // at 0.25 gives 0.6, and k at 1 gives zero.
    const float from = t->LocalScale().x;
    co_await AnimateAsync(
        time_, AnimationDuration(false), template_.shrinkEase,
        [t, from](float k) { t->SetLocalScale(Uniform(from * (1 - k))); }, DestroyToken());
}

engine::Task<> GamePiece::MoveAsync(engine::Vector2 position) {
    // Gravity and forces do not act on a kinematic body, so they cannot pull the piece off its
    // path. The body stays kinematic afterwards.
    if (auto* body = rigidbody_.Get()) {
        body->SetBodyType(engine::BodyType::Kinematic);
        // A kinematic body keeps its velocity; the move alone must place it.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    engine::Transform* t = &GetTransform();
    const engine::Vector3 from = t->Position();
    const engine::Vector3 to{position.x, position.y, 0};
    co_await AnimateAsync(
        time_, AnimationDuration(false), template_.shrinkEase,
        [t, from, to](float k) {
            t->SetPosition({from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k, from.z + (to.z - from.z) * k});
        },
        DestroyToken());
}

engine::Task<> GamePiece::Die(engine::Vector2 movementPosition, bool isInstant, bool isMove) {
    // Cleared before any wait: the partner's contact handling, the fail check and
    // the save must all see this piece gone from now on.
    IsAlive = false;
    if (dying_) co_return;  // the first death finishes the job
    // IsAlive cannot serve as this guard: a merge request clears it before the piece dies, and the
    // death must still run.
    dying_ = true;
    // Switched off before the first wait, so the piece stops pushing its neighbours while it moves
    // and shrinks.
    ToggleAllColliders(false);
    // A death that is not instant moves and shrinks whatever isMove says; an instant one moves at
    // full size if isMove is set, and otherwise goes straight to removal.
    if (!isInstant) {
        // Waits for the slower of the two: with the template's 0.15 s, the move takes 0.15 s and
        // the shrink 0.05 + 0.15 = 0.2 s.
        co_await engine::WhenAll(MoveAsync(movementPosition), ShrinkAsync(0.05f));
    } else if (isMove) {
        co_await MoveAsync(movementPosition);
    }
    if (hapticService_) hapticService_->PlayHaptic(HapticPresetType::MediumImpact);
    // Done while the piece still exists, since the board is handed a reference to it. OnDestroy
    // sees dying_ and does not repeat the call.
    if (board_) board_->RemoveGamePiece(*this);
    engine::Destroy(GetGameObject());
}

engine::Task<> GamePiece::RefreshTriggerAsync() {
    SetRefreshable(true);
    // Contacts are dispatched after each physics step, before the fixed-step point.
    co_await engine::Yield(engine::FramePoint::FixedUpdate, DestroyToken());
    co_await engine::Yield(engine::FramePoint::FixedUpdate, DestroyToken());
    SetRefreshable(false);
}

void GamePiece::SetRefreshable(bool refreshable) {
    isRefreshable_ = refreshable;
    // Stays matter only inside the window: outside it the physics need not send the pile's resting pairs.
    SetReceivesContactStays(refreshable);
}

// ---- Placement and physics --------------------------------------------------------------------------------------

void GamePiece::MoveToPosition(engine::Vector3 position, bool isInstant) {
    engine::Transform& t = GetTransform();
    if (isInstant) {
        t.SetPosition(position);
        return;
    }
    engine::Vector3 p = t.Position();
    const double dt = time_ ? time_->DeltaTime() : 0.0;
    const float speed = gameData_ ? gameData_->GameSettings().Data().TapSpeedFactor : 1.0f;
    // The share of the remaining gap closed by this call: speed 30, a 0.02 s frame and factor 1
    // give 0.6, so a gap of 10 shrinks to 4, then 1.6. The clamp prevents overshooting on long
    // frames, and without a clock the share is 0. Only x follows; y and z stay.
    const float k = std::clamp(static_cast<float>(template_.movementSpeed.x * dt * speed), 0.0f, 1.0f);
    p.x += (position.x - p.x) * k;
    t.SetPosition(p);
}

void GamePiece::TogglePhysics(bool isKinematic) {
    auto* body = rigidbody_.Get();
    if (!body) return;
    if (isKinematic) {
        // Kinematic with every motion locked: no velocity, no turning.
        body->SetBodyType(engine::BodyType::Kinematic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        body->SetFreezeRotation(true);
    } else {
        body->SetBodyType(engine::BodyType::Dynamic);
        body->SetFreezeRotation(initialFreezeRotation_);
        // A sleeping body could otherwise hang in place until something touches it.
        body->WakeUp();
    }
}

void GamePiece::Throw() {
    auto* body = rigidbody_.Get();
    if (!body) return;
    const float factor = gameData_ ? gameData_->GameSettings().Data().ItemDropSpeedFactor : 1.0f;
    // An impulse changes velocity by force over mass, so a heavier piece starts slower. The body
    // must already be dynamic, because a kinematic one ignores forces.
    body->AddForce({0, -template_.initialForce * factor}, engine::ForceMode::Impulse);
}

void GamePiece::ApplyForce(engine::Vector3 direction, float force, engine::ForceMode mode) {
    if (auto* body = rigidbody_.Get()) body->AddForce({direction.x * force, direction.y * force}, mode);
}

void GamePiece::ToggleAllColliders(bool value) {
    for (auto* collider : GetComponentsInChildren<engine::Collider2D>(true)) collider->SetEnabled(value);
}

void GamePiece::Freeze() {
    // Listeners run before the flag changes, so IsFrozen still reads false inside FreezeAction and
    // true inside UnfreezeAction.
    FreezeAction.Invoke();
    frozen_ = true;
    SetLook(SpriteDatabase::GetFreezeMaterial());
}

void GamePiece::Unfreeze() {
    UnfreezeAction.Invoke();
    frozen_ = false;
    SetLook(initialMaterial_);
}

void GamePiece::SetLook(engine::Color tint) {
    // Whichever draws the piece: its flat picture, or the mesh its soft body bends.
    if (auto* picture = GetComponent<engine::SpriteRenderer>()) picture->SetColor(tint);
    if (auto* mesh = GetComponent<SoftSprite>()) mesh->SetColor(tint);
}

void GamePiece::AddSoftBody() {
    const TemplateValues::SoftBody& recipe = template_.softBody;
    if (softObject_ || recipe.outlineRadius <= 0.0f) return;
    // Must exist before the JointConfigSetter is added, because that component looks for it on
    // waking and does nothing without it.
    auto& soft = GetGameObject().AddComponent<SoftObject>();
    soft.OutlineRadius = recipe.outlineRadius;
    soft.CollidersRadius = recipe.collidersRadius;
    soft.JointsLayer = recipe.jointsLayer;
    softObject_ = &soft;
    // Made with its data: added to a live object, it wakes at once and looks for it there.
    if (gameData_) GetGameObject().AddComponent<JointConfigSetter>(*gameData_);
}

void GamePiece::DisableSoftBody() {
    if (auto* soft = softObject_.Get()) {
        soft->SetEnabled(false);
        // Each ring body is taken out of play separately, leaving contact to the solid circle
        // added below.
        for (auto& joint : soft->Joints) {
            if (auto* body = joint.Body.Get()) body->SetBodyType(engine::BodyType::Kinematic);
            if (auto* collider = joint.Collider.Get()) collider->SetEnabled(false);
        }
    }
    auto* trigger = circleCollider2D_.Get();
    // Every call adds another circle, so this belongs to a piece's setup and should run once.
    auto& solid = GetGameObject().AddComponent<engine::CircleCollider2D>();
    if (trigger) {
        solid.SetOffset(trigger->Offset());
        // A trigger radius of 0.5 gives a solid radius of 0.45: two such pieces trigger at a
        // centre distance of 1.0 but collide at 0.9.
        solid.SetRadius(trigger->Radius() * kSolidRadiusFraction);
    }
    if (!gameData_) return;
    const auto& rb = gameData_->RigidbodySettings();
    if (!rb.Data().IsSoftBody) {
        solid.SetMaterial(rb.RigidbodyGamePieceMaterial);
        if (auto* body = rigidbody_.Get()) {
            // A mass of zero or less falls back to 1; the drags are passed on as they are.
            body->SetMass(rb.Data().RigidbodyMass > 0 ? rb.Data().RigidbodyMass : 1.0f);
            body->SetLinearDrag(rb.Data().RigidbodyLinearDrag);
            body->SetAngularDrag(rb.Data().RigidbodyAngularDrag);
        }
    }
}

bool GamePiece::IsStable() const {
    const auto* body = rigidbody_.Get();
    // Only linear speed counts, so a piece spinning in place is stable, as is one without a body.
    return !body || body->Velocity().Magnitude() < 1.0f;
}

float GamePiece::GetColliderRadius() const {
    const auto* c = circleCollider2D_.Get();
    // This is the trigger's radius, larger than the solid circle's, and the transform's scale is
    // not applied here.
    return c ? c->Radius() : 0.0f;
}

bool GamePiece::IsWatermelon() const {
    // Types count from zero: with 11 types, index 10 is the largest.
    return gameData_ && TypeIndex + 1 == gameData_->GetPieceCount();
}

void GamePiece::SetPieceName() {
    const std::string& name = Name();
    // Drops the first three characters, so "01_Apple" becomes "Apple"; a name of three or fewer
    // becomes empty.
    template_.gamePieceName = name.size() > 3 ? name.substr(3) : std::string();
}

// ---- Contacts ---------------------------------------------------------------------------------------------------

bool GamePiece::StateAllowsContacts() const {
    if (!gameStateHandler_) return false;
    const GameState s = gameStateHandler_->CurrentGameState();
    return s == GameState::Playing || s == GameState::Waiting;
}

void GamePiece::OnTriggerEnter2D(engine::Collider2D& other) {
    HandleTrigger(other);
}

void GamePiece::OnTriggerStay2D(engine::Collider2D& other) {
    // HandleTrigger still skips partners already listed, so a stay adds only pairs not yet
    // recorded, such as ones that met while the game state refused contacts.
    if (isRefreshable_) HandleTrigger(other);
}

void GamePiece::OnTriggerExit2D(engine::Collider2D& other) {
    if (!IsAlive || !gameStateHandler_ || gameStateHandler_->CurrentGameState() != GameState::Playing) return;
    engine::Transform* t = &other.GetTransform();
    // Forgetting the partner lets a later touch count as new; references to destroyed objects go
    // in the same pass.
    std::erase_if(triggeredTransforms_, [t](const auto& r) { return !r || r.Get() == t; });
}

void GamePiece::HandleTrigger(engine::Collider2D& other) {
    if (!IsAlive || !StateAllowsContacts()) return;
    engine::Transform* otherTransform = &other.GetTransform();
    std::erase_if(triggeredTransforms_, [](const auto& r) { return !r; });
    // One entry per transform, so a partner's second collider on the same object does not repeat
    // the reaction.
    for (const auto& r : triggeredTransforms_) {
        if (r.Get() == otherTransform) return;
    }
    triggeredTransforms_.emplace_back(*otherTransform);

    // A listener may destroy this piece, so a reference is taken first and checked before any
    // member is used again.
    engine::Ref<GamePiece> self(*this);
    StartedTriggerHandleAction.Invoke(other);
    if (!self) return;
    const bool wasTouching = IsTouchedAnotherGamePieceOrTheGround;

    if (other.CompareTag(kGamePieceTag)) {
        // Set before the partner is checked, so touching a dead piece counts as a touch too.
        IsTouchedAnotherGamePieceOrTheGround = true;
        GamePiece* piece = other.GetComponent<GamePiece>();
        if (!piece || !piece->IsAlive) return;
        // Only ordinary types merge: two obstacles of one kind share a negative
        // index, and "the next type" of it would be another obstacle.
        if (piece->TypeIndex == TypeIndex && TypeIndex >= 0) {
            // Both partners can get this contact, but the request clears IsAlive on each, so the
            // second handler returns early and the merge is not asked for twice.
            if (board_) board_->RequestMerge({self, engine::Ref<GamePiece>(*piece)});
            return;
        }
        const auto* body = rigidbody_.Get();
        // Measures this piece's own speed, strictly above the limit: (9, -12) is exactly 15 and
        // does not count, (12, -10) is about 15.6 and does.
        if (body && body->Velocity().Magnitude() > kFastHitSpeed) {
            FastHitAnotherGamePieceAction.Invoke();
            piece->FastCollisionAction.Invoke();
        }
        if (!wasTouching) {
            if (signalBus_) signalBus_->Fire(AudioSignal{AudioSignalType::FirstTouch});
            if (hapticService_) hapticService_->PlayHaptic(HapticPresetType::SoftImpact);
        }
    } else if (other.CompareTag(kGroundTag)) {
        // The flag is shared with piece contacts, so a piece that landed on another first reaches
        // the ground silently.
        if (!wasTouching) {
            if (signalBus_) signalBus_->Fire(AudioSignal{AudioSignalType::FirstTouch});
            if (hapticService_) hapticService_->PlayHaptic(HapticPresetType::SoftImpact);
        }
        IsTouchedAnotherGamePieceOrTheGround = true;
    }
}

}  // namespace vorel
