#pragma once
// GamePiece: one piece on the board: its type, alive/released/touching flags,
// physics (rigid, or soft with a ring of jointed bodies), growth, death and the
// merge rule on contact. Special pieces carry a SpecialGamePiece beside it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/haptics/IHapticService.hpp"
#include "core/injection/Injectable.hpp"
#include "engine/app/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/di/SignalBus.hpp"
#include "engine/physics/PhysicsBody.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/Ease.hpp"
#include "gameplay/contracts/GameEnums.hpp"
#include "gameplay/contracts/GameStateHandler.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/IGamePieceBoard.hpp"

namespace engine {
class Collider2D;
class CircleCollider2D;
class Rigidbody2D;
class Time;
}  // namespace engine

namespace vorel {

class SoftObject;

// A piece of the board; see the top of this file.
class GamePiece final : public engine::Component, public Injectable<GamePiece> {
public:
    // Values a template sets (defaults as a template has them).
    struct TemplateValues {
        GamePieceCollectionType GamePieceType = GamePieceCollectionType::Fruit;
        std::string gamePieceName;
        engine::Vector2 movementSpeed{30, 10};
        float initialForce = 5;
        float shrinkDuration = 0.15f;
        float expandDuration = 0.15f;
        engine::tween::Ease shrinkEase = engine::tween::Ease::Linear;
        engine::tween::Ease expandEase = engine::tween::Ease::Linear;
        engine::Color pieceColor = engine::Color::White();
        engine::Color FaceColor = engine::Color::White();
        // The soft body the piece gets in soft-body mode (AddSoftBody); none while outlineRadius is 0.
        struct SoftBody {
            float outlineRadius = 0;
            float collidersRadius = 0;
            int jointsLayer = 0;
        } softBody;
    };

    // Speed above which a hit counts as fast (the fast-hit hooks).
    static constexpr float kFastHitSpeed = 15.0f;
    // The solid circle is this fraction of the trigger, so triggers meet just before bodies do.
    static constexpr float kSolidRadiusFraction = 0.9f;

    void Construct(IGamePieceBoard& board, GameDataSO& gameData, IHapticService& hapticService,
                   engine::di::SignalBus& signalBus, GameStateHandler& gameStateHandler, engine::Time& time);

    void SetTemplateValues(TemplateValues values) { template_ = std::move(values); }
    const TemplateValues& GetTemplateValues() const { return template_; }

    // ---- State ----------------------------------------------------------------
    bool IsAlive = false;
    bool IsTouchedAnotherGamePieceOrTheGround = false;
    bool IsReleased = false;
    int TypeIndex = 0;

    // ---- Hooks ----------------------------------------------------------------
    engine::Event<> FastCollisionAction;
    engine::Event<> FastHitAnotherGamePieceAction;
    engine::Event<engine::Collider2D&> StartedTriggerHandleAction;
    engine::Event<> FreezeAction;
    engine::Event<> UnfreezeAction;

    // ---- Operations -----------------------------------------------------------
    void Init(int typeIndex);
    engine::Task<> ExpandAsync(bool isInstant);
    engine::Task<> ShrinkAsync(float delay);
    engine::Task<> MoveAsync(engine::Vector2 position);
    // Clears IsAlive and every collider at once, then moves/shrinks, then leaves
    // the board's list and is destroyed (at the end of the frame).
    engine::Task<> Die(engine::Vector2 movementPosition, bool isInstant, bool isMove);
    // Continuing contacts count as new for the next two physics steps.
    engine::Task<> RefreshTriggerAsync();
    void MoveToPosition(engine::Vector3 position, bool isInstant);
    // Kinematic with every motion locked, or dynamic again.
    void TogglePhysics(bool isKinematic);
    void Throw();
    void ApplyForce(engine::Vector3 direction, float force, engine::ForceMode mode);
    void ToggleAllColliders(bool value);
    void Freeze();
    void Unfreeze();
    bool IsFrozen() const { return frozen_; }
    // Rigid-body mode: soft body off, the solid circle added, rigid settings applied.
    void DisableSoftBody();
    // Soft-body mode: the template's soft body (its ring is made at its Start) and the joint settings on it.
    // Rigid pieces never carry one, so they pay nothing for it.
    void AddSoftBody();
    bool IsStable() const;
    float GetColliderRadius() const;
    // Of the largest type of the theme in play.
    bool IsWatermelon() const;
    bool IsSpecialGamePiece() const { return isSpecialGamePiece_; }
    bool IsDying() const { return dying_; }

    const std::string& GamePieceName() const { return template_.gamePieceName; }
    GamePieceCollectionType GamePieceType() const { return template_.GamePieceType; }
    engine::Color PieceColor() const { return template_.pieceColor; }
    // The colour of the face drawn on it.
    engine::Color FaceColor() const { return template_.FaceColor; }
    void SetFaceColor(engine::Color color) { template_.FaceColor = color; }
    void SetPieceName();

    engine::Rigidbody2D* Body() const { return rigidbody_.Get(); }
    engine::CircleCollider2D* Trigger() const { return circleCollider2D_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void HandleTrigger(engine::Collider2D& other);
    void SetRefreshable(bool refreshable);
    void SetLook(engine::Color tint);
    bool StateAllowsContacts() const;
    float TargetScale() const;
    float AnimationDuration(bool expand) const;
    // Runs a value from 0 to 1 over duration (scaled game time, frame-update timing).
    static engine::Task<> AnimateAsync(const engine::Time* time, float duration, engine::tween::Ease ease,
                                       std::function<void(float)> apply, engine::CancellationToken ct);

    TemplateValues template_;
    IGamePieceBoard* board_ = nullptr;
    GameDataSO* gameData_ = nullptr;
    IHapticService* hapticService_ = nullptr;
    engine::di::SignalBus* signalBus_ = nullptr;
    GameStateHandler* gameStateHandler_ = nullptr;
    const engine::Time* time_ = nullptr;  // the engine's frame clock

    engine::Ref<engine::Rigidbody2D> rigidbody_;
    engine::Ref<engine::CircleCollider2D> circleCollider2D_;
    engine::Ref<SoftObject> softObject_;
    bool isRefreshable_ = false;
    bool isSpecialGamePiece_ = false;
    bool dying_ = false;
    bool frozen_ = false;
    bool initialFreezeRotation_ = false;
    engine::Color initialMaterial_ = engine::Color::White();  // the picture's own look, taken at Init
    std::vector<engine::Ref<engine::Transform>> triggeredTransforms_;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::GamePiece)
