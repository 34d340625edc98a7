#pragma once
// SoftObject: the soft body of a piece: a ring of small bodies laid around the
// piece's outline, each held to the piece's body by a spring joint. The ring's
// shape gives the sprite its wobble (Deformation). LinesContainer walks the
// outline by arc length.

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
class GameObject;
}  // namespace engine

namespace vorel {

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
};

// How a soft piece's picture is bent this step: the ring's centre shift and its stretch.
struct SoftDeformation {
    engine::Vector2 centerOffset;  // in the piece's local space
    engine::Vector2 scale{1, 1};   // along the piece's local axes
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
    SoftDeformation Deformation() const { return deformation_; }

protected:
    // Joints are made at Start, not Awake, so a piece switched to rigid mode
    // right after it was made never builds (and pays for) its ring.
    void Start() override;
    void FixedUpdate() override;

private:
    void UpdateDeformation();
    bool initialized_ = false;
    SoftDeformation deformation_;
};

}  // namespace vorel
