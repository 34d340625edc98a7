#pragma once
// Piece faces. A FaceCatalog names one face template per expression; the
// FaceController on a child of the piece makes one face object of each, tinted
// with the piece's FaceColor, and shows exactly one: Normal and Normal2 in turn
// at random intervals, Angry for a moment when another piece hits it fast, none
// while the piece is frozen. The face objects it does not show are inactive, so
// they cost nothing per frame.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/HookHandle.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/CancellationToken.hpp"
#include "engine/task/Task.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace vorel {

class GamePiece;

enum class FacialExpression {
    Normal = 0,
    Happy = 1,
    Angry = 2,
    Boring = 3,
    Scary = 4,
    Sad = 5,
    Shock = 6,
    Normal2 = 7
};
inline constexpr int kFacialExpressionCount = 8;
std::string_view FacialExpressionName(FacialExpression expression);

// One expression and the template of its face object.
struct FaceData {
    FacialExpression Type = FacialExpression::Normal;
    std::string Prefab;
};

// The faces a theme's pieces wear (an expression at most once).
class FaceCatalog {
public:
    FaceCatalog() = default;
    explicit FaceCatalog(std::vector<FaceData> faces) : faces_(std::move(faces)) {}
    const std::vector<FaceData>& Faces() const { return faces_; }
    // The template of the first entry of that type; empty when the catalogue lacks it.
    std::string_view GetPrefab(FacialExpression type) const;

private:
    std::vector<FaceData> faces_;
};

// On each sprite part of a face template: the part the controller tints.
class FaceElement final : public engine::Component {
public:
    // The sprite renderer on the same object, looked up on first use.
    engine::SpriteRenderer* Sprite();

private:
    engine::Ref<engine::SpriteRenderer> cashedSprite_;
};

class FaceController final : public engine::Component {
public:
    // Set on the template. Without a catalogue (or with an empty one) the controller does nothing at all.
    const vorel::FaceCatalog* FaceCatalog = nullptr;
    // Set on the template; the piece above is taken when it is not.
    engine::Ref<GamePiece> ParentGamePiece;
    engine::Vector2 IdleDurationMinMax{0.5f, 3.0f};

    static constexpr float kGenericDuration = 1.0f;
    static constexpr float kAngryDuration = 0.5f;
    static constexpr float kReleaseDuration = 1.0f;

    // Faces may change; false while the piece is frozen and after destruction.
    bool IsAlive = false;
    FacialExpression CurrentFacialExpression = FacialExpression::Normal;

    void ChangeFace(FacialExpression expression);
    engine::Task<> UpdateFace(FacialExpression expression, double delay, engine::CancellationToken token);
    engine::Task<> IdleFace(engine::CancellationToken token);
    void ResetIdleFace();
    void ClearFaces();
    void ActivateFace(FacialExpression expression);
    engine::GameObject& SpawnFacePrefab(std::string_view prefab);
    void SetFaceColor();
    void ShowFaces();
    void HideFaces();
    void OnFastCollisionAction();
    void OnFastHitAnotherGamePieceAction();
    // Subscribed to nothing: no hook of the piece makes it happy.
    void OnReleaseAction();

    // The face object made for an expression; null when the catalogue has none.
    engine::GameObject* FaceObject(FacialExpression expression) const;

protected:
    // The template's tree is whole (catalogue and piece set) when it wakes.
    void Awake() override;
    void OnDestroy() override;

private:
    bool HasCatalog() const { return FaceCatalog && !FaceCatalog->Faces().empty(); }
    void StartTimed(FacialExpression expression, double seconds);
    // The piece's face colour made opaque (and kept so on the piece), or none without a piece.
    std::optional<engine::Color> OpaqueFaceColor() const;
    static void Tint(engine::GameObject& face, engine::Color color);

    std::array<engine::Ref<engine::GameObject>, kFacialExpressionCount> faces_;
    std::optional<engine::CancellationTokenSource> ctx_;
    std::optional<engine::CancellationTokenSource> idleFaceCtx_;
    engine::HookHandle onFastCollision_, onFastHit_, onFreeze_, onUnfreeze_;
};

}  // namespace vorel
