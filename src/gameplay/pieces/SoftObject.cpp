/*
 * Builds a ring of spring-held bodies around a piece and bends its picture with them.
 * GenerateJoints spaces the bodies by arc length through LinesContainer, SetUpSprite swaps the
 * flat picture for a grid mesh, and ComputeWeights fixes how strongly each body pulls each vertex.
 * Start runs them in that order, since the weights need both the bodies' rest positions and the
 * unbent vertices. From then on each physics step moves the vertices by the bodies' weighted
 * shifts. Enabling and disabling just switches between mesh and picture; the ring stays.
 */
#include "gameplay/pieces/SoftObject.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/physics/components/SpringJoint2D.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/pieces/SoftSprite.hpp"

namespace vorel {

// ---- LinesContainer ---------------------------------------------------------------------------------------------

void LinesContainer::Init(const std::vector<engine::Vector2>& points) {
    if (points.empty()) return;
    lines_.assign(points.size(), Line{});
    length_ = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        Line& line = lines_[i];
        line.Start = points[i];
        line.End = points[(i + 1) % points.size()];
        line.Length = engine::Vector2::Distance(line.Start, line.End);
        // Sum is the running length, so an edge spans Sum - Length to Sum. A square of side 1 gets
        // sums 1, 2, 3, 4 and length_ 4.
        line.Sum = line.Length + (i > 0 ? lines_[i - 1].Sum : 0.0f);
        length_ += line.Length;
    }
}

std::optional<Line> LinesContainer::GetLine(float value, float offset) const {
    for (const Line& line : lines_) {
        // Positions past the end wrap, lap by lap.
        if (value + offset > length_) value -= length_;
        const float at = value + offset;
        // Both ends count, so a position on a corner yields the earlier edge: 1.0 on a unit square
        // is still the first edge.
        if (line.Sum - line.Length <= at && at <= line.Sum) return line;
    }
    // Reached for an empty outline or a negative position, which is not wrapped.
    return std::nullopt;
}

// ---- SoftObject -------------------------------------------------------------------------------------------------

namespace {

// The outline a ring is laid along: a circle as a polygon of this many edges.
constexpr int kOutlineEdges = 32;
// Ring bodies share this negative group so they never touch one another.
constexpr std::int16_t kRingGroup = -7;
// The pieces' mesh: quads along a side, enough for the rim to bend smoothly between the ring's bodies.
constexpr int kPieceMeshDensity = 8;

}  // namespace

void SoftObject::Start() {
    if (!initialized_) GenerateJoints();
    SetUpSprite();
    ComputeWeights();
}

void SoftObject::GenerateJoints() {
    // A repeated call replaces the ring, so the old bodies' objects are destroyed before their
    // references are dropped.
    for (auto& joint : Joints) {
        if (auto* object = joint.Object.Get()) engine::Destroy(*object);
    }
    Joints.clear();
    auto* pieceBody = GetComponent<engine::Rigidbody2D>();
    const int n = JointsCount;
    if (n >= 1 && pieceBody) {
        std::vector<engine::Vector2> outline;
        for (int i = 0; i < kOutlineEdges; ++i) {
            const float a = 2.0f * engine::math::kPi * static_cast<float>(i) / kOutlineEdges;
            outline.push_back({OutlineRadius * std::cos(a), OutlineRadius * std::sin(a)});
        }
        LinesContainer lines;
        lines.Init(outline);
        const float length = lines.GetLength();
        for (int i = 0; i < n; ++i) {
            // Equal steps along the outline, not equal angles. At the default radius 0.5 the
            // 32-edge polygon is about 3.137 long, so 12 bodies lie about 0.261 apart.
            const float a = static_cast<float>(i) * length / static_cast<float>(n);
            auto line = lines.GetLine(a, PathOffset);
            if (!line) continue;
            // Repeats GetLine's wrap for one lap, because GetLine returns the edge but not the
            // wrapped position.
            float p = a + PathOffset;
            // The fraction along the edge follows from its span: with Sum 2, Length 1 and p 1.25,
            // t is 0.25. The clamp absorbs rounding at the ends, and an edge of no length takes 0
            // instead of dividing by it.
            if (p > length) p -= length;
            const float t =
                line->Length > 0 ? std::clamp((p - (line->Sum - line->Length)) / line->Length, 0.0f, 1.0f) : 0.0f;
            const engine::Vector2 point = line->Start + (line->End - line->Start) * t;
            const engine::Vector2 d = (line->End - line->Start).Normalized();
            // Inward normal of a counter-clockwise outline, so the bodies sit inside the edge.
            const engine::Vector2 normal = engine::Vector2{-d.y, d.x}.Normalized();
            // At CollidersOffset 1 the centre lies one collider radius inside the outline, so the
            // circle touches it from within; at 0 the centre would lie on the outline.
            const engine::Vector2 position = point + normal * CollidersRadius * CollidersOffset;

            auto& object =
                GetGameObject().GetScene().CreateGameObject("Joint" + std::to_string(i + 1), &GetTransform());
            object.SetLayer(JointsLayer);
            object.GetTransform().SetLocalPosition({position.x, position.y, 0});
            object.GetTransform().SetLocalScale({1, 1, 1});
            auto& body = object.AddComponent<engine::Rigidbody2D>();
            body.SetMass(Mass);
            body.SetLinearDrag(LinearDrag);
            body.SetAngularDrag(AngularDrag);
            body.SetFreezeRotation(true);
            auto& collider = object.AddComponent<engine::CircleCollider2D>();
            collider.SetRadius(CollidersRadius);
            collider.SetMaterial(PhysicsMaterial);
            collider.SetCollisionGroup(kRingGroup);
            auto& spring = object.AddComponent<engine::SpringJoint2D>();
            spring.SetConnectedBody(pieceBody);
            spring.SetEnableCollision(false);
            // Anchored at the body's own starting point in the piece's space, so the spring draws
            // it back to the ring's rest shape.
            spring.SetConnectedAnchor(position);
            spring.SetDistance(0.05f);
            spring.SetFrequency(Frequency);
            spring.SetDampingRatio(DampingRatio);

            SoftObjectJoint joint;
            joint.Collider = &collider;
            joint.Joint = &spring;
            joint.Object = &object;
            joint.Body = &body;
            joint.Transform = &object.GetTransform();
            // This rest position is what ComputeWeights measures from and what UpdateMesh
            // subtracts to get the shift.
            joint.StartLocalPosition = {position.x, position.y, 0};
            Joints.push_back(std::move(joint));
        }
    }
    // Set even when no body was made, so Start does not try again and listeners hear the event in
    // either case.
    initialized_ = true;
    OnInitializeCompleted.Invoke();
}

void SoftObject::OnEnable() {
    // Before the ring exists there is no mesh to show; SetUpSprite makes the first swap from
    // Start.
    if (!initialized_) return;
    if (auto* picture = picture_.Get()) picture->SetEnabled(false);
    if (auto* sprite = sprite_.Get()) sprite->SetEnabled(true);
}

void SoftObject::OnDisable() {
    // Off (rigid mode, or gone): the flat picture is the piece's again.
    if (auto* sprite = sprite_.Get()) sprite->SetEnabled(false);
    if (auto* picture = picture_.Get()) picture->SetEnabled(true);
}

void SoftObject::SetUpSprite() {
    picture_ = GetComponent<engine::SpriteRenderer>();
    sprite_ = GetComponent<SoftSprite>();
    if (!sprite_) {
        engine::SpriteRenderer* picture = picture_.Get();
        // With no picture there is no mesh: sprite_ stays empty, the weights come out empty and
        // UpdateMesh returns early.
        if (!picture) return;
        auto& sprite = GetGameObject().AddComponent<SoftSprite>();
        sprite.Sprite = picture->GetSprite();
        sprite.SortingOrder = picture->SortingOrder();
        sprite.Density = kPieceMeshDensity;
        sprite.Color = picture->GetColor();
        // Needed after the fields are filled, since a build without a texture does nothing.
        sprite.UpdateMesh();
        sprite_ = &sprite;
    }
    if (auto* picture = picture_.Get()) picture->SetEnabled(false);
}

float SoftObject::Weight(float d, float r) {
    // Inside the collider the joint carries the vertex whole; in the ring out to 2r the weight
    // grows from 0 to r with the distance; beyond it the joint does not reach the vertex.
    if (d < r) return 1.0f;
    // With r 0.5, a distance of 0.4 gives 1, 0.5 gives 0, 0.75 gives 0.25, 1.0 gives 0.5 and 1.1
    // gives 0.
    if (d <= 2 * r) return d - r;
    return 0.0f;
}

// Weights are taken once, from the unbent vertices and the bodies' rest positions, both in the
// piece's local space. They do not add up to 1, so weightSums_ keeps each vertex's total for
// UpdateMesh to divide by.
void SoftObject::ComputeWeights() {
    const SoftSprite* sprite = sprite_.Get();
    const std::size_t count = sprite ? sprite->StartVertices().size() : 0;
    weightSums_.assign(count, 0.0f);
    bent_.assign(count, {});
    for (auto& joint : Joints) {
        joint.Weights.assign(count, 0.0f);
        const engine::Vector2 at{joint.StartLocalPosition.x, joint.StartLocalPosition.y};
        for (std::size_t k = 0; k < count; ++k) {
            const float w = Weight(engine::Vector2::Distance(sprite->StartVertices()[k], at), CollidersRadius);
            joint.Weights[k] = w;
            weightSums_[k] += w;
        }
    }
}

void SoftObject::FixedUpdate() {
    UpdateMesh();
}

void SoftObject::UpdateMesh() {
    SoftSprite* sprite = sprite_.Get();
    // The sizes differ when the grid was rebuilt with another vertex count after the weights were
    // taken; the old weights would then index the wrong vertices.
    if (!sprite || weightSums_.size() != sprite->StartVertices().size()) return;
    const auto& start = sprite->StartVertices();
    for (std::size_t k = 0; k < start.size(); ++k) bent_[k] = {};
    for (const auto& joint : Joints) {
        const auto* t = joint.Transform.Get();
        // A joint skipped here still counts in weightSums_, so it acts as one that has not moved.
        if (!t || joint.Weights.size() != start.size()) continue;
        // Measured in the piece's own space, so moving or turning the whole piece bends nothing;
        // what remains is the body's drift from its rest position.
        const engine::Vector3 local = GetTransform().InverseTransformPoint(t->Position());
        const engine::Vector2 shift{local.x - joint.StartLocalPosition.x, local.y - joint.StartLocalPosition.y};
        for (std::size_t k = 0; k < start.size(); ++k) {
            if (joint.Weights[k] != 0.0f) bent_[k] += shift * joint.Weights[k];
        }
    }
    // A vertex no joint reaches stays where it was made.
    for (std::size_t k = 0; k < start.size(); ++k)
        bent_[k] = weightSums_[k] > 0 ? start[k] + bent_[k] / weightSums_[k] : start[k];
    sprite->SetVertices(bent_);
}

}  // namespace vorel
