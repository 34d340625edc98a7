#pragma once
// SoftObject: the soft body of a piece: a ring of small bodies laid around the
// piece's outline, each held to the piece's body by a spring joint. The ring's
// shape gives the sprite its wobble. LinesContainer walks the
// outline by arc length. While it is on, the piece's picture is a mesh that
// the ring's bodies bend (SoftSprite).

#include <optional>
#include <vector>

#include "engine/app/Event.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/PhysicsShape.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class CircleCollider2D;
class Rigidbody2D;
class SpringJoint2D;
class SpriteRenderer;
class GameObject;
}  // namespace engine

namespace vorel {

class SoftSprite;

// One edge of an outline, with the arc length up to its end.
struct Line {
    engine::Vector2 Start;
    engine::Vector2 End;
    float Length = 0;
    float Sum = 0;
};

// A closed outline as edges, searched by arc position.
class LinesContainer {
public:
    // Edges from each point to the next (the last back to the first); no points changes nothing.
    void Init(const std::vector<engine::Vector2>& points);
    // The edge holding arc position value + offset; positions past the end wrap.
    std::optional<Line> GetLine(float value, float offset) const;
    float GetLength() const { return length_; }
    const std::vector<Line>& Lines() const { return lines_; }

private:
    std::vector<Line> lines_;
    float length_ = 0;
};

// One jointed body of the soft body.
struct SoftObjectJoint {
    engine::Ref<engine::CircleCollider2D> Collider;
    engine::Ref<engine::SpringJoint2D> Joint;
    engine::Ref<engine::GameObject> Object;
    engine::Ref<engine::Rigidbody2D> Body;
    engine::Ref<engine::Transform> Transform;
    engine::Vector3 StartLocalPosition;
    // Its weight on each vertex of the sprite's mesh.
    std::vector<float> Weights;
};

class SoftObject final : public engine::Component {
public:
    int JointsCount = 12;
    float PathOffset = 0;
    float CollidersOffset = 1;
    engine::PhysicsMaterial PhysicsMaterial{0.5f, 0.1f};
    float Mass = 1;
    float LinearDrag = 0;
    float AngularDrag = 0.05f;
    float CollidersRadius = 0.5f;
    int JointsLayer = 0;
    float DampingRatio = 0;
    float Frequency = 10;
    // The outline the ring is laid along, in local units (a circle of this radius).
    float OutlineRadius = 0.5f;
    std::vector<SoftObjectJoint> Joints;
    engine::Event<> OnInitializeCompleted;

    // Makes the ring now (done at Start otherwise); again when it was made.
    void GenerateJoints();
    // The sprite the ring bends: made at Start from the piece's picture, which it then replaces.
    SoftSprite* Sprite() const { return sprite_.Get(); }
    // A joint's weight on a vertex d away from it, for colliders of radius r.
    static float Weight(float d, float r);

protected:
    // Joints are made at Start, not Awake, so a piece switched to rigid mode
    // right after it was made never builds (and pays for) its ring.
    void Start() override;
    void FixedUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetUpSprite();
    void ComputeWeights();
    void UpdateMesh();
    bool initialized_ = false;
    engine::Ref<SoftSprite> sprite_;
    engine::Ref<engine::SpriteRenderer> picture_;  // the flat picture the mesh stands in for
    std::vector<float> weightSums_;
    std::vector<engine::Vector2> bent_;
};

}  // namespace vorel
