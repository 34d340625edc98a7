#include "gameplay/pieces/SoftObject.hpp"

#include <cmath>
#include <string>

#include "engine/physics/components/CircleCollider2D.hpp"
#include "engine/physics/components/Rigidbody2D.hpp"
#include "engine/physics/components/SpringJoint2D.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/Transform.hpp"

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
        line.Sum = line.Length + (i > 0 ? lines_[i - 1].Sum : 0.0f);
        length_ += line.Length;
    }
}

std::optional<Line> LinesContainer::GetLine(float value, float offset) const {
    for (const Line& line : lines_) {
        // Positions past the end wrap, lap by lap.
        if (value + offset > length_) value -= length_;
        const float at = value + offset;
        if (line.Sum - line.Length <= at && at <= line.Sum) return line;
    }
    return std::nullopt;
}

// ---- SoftObject -------------------------------------------------------------------------------------------------

namespace {

// The outline a ring is laid along: a circle as a polygon of this many edges.
constexpr int kOutlineEdges = 32;
// Ring bodies share this negative group so they never touch one another.
constexpr std::int16_t kRingGroup = -7;

}  // namespace

void SoftObject::Start() {
    if (!initialized_) GenerateJoints();
}

void SoftObject::GenerateJoints() {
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
            const float a = static_cast<float>(i) * length / static_cast<float>(n);
            auto line = lines.GetLine(a, PathOffset);
            if (!line) continue;
            float p = a + PathOffset;
            if (p > length) p -= length;
            const float t =
                line->Length > 0 ? std::clamp((p - (line->Sum - line->Length)) / line->Length, 0.0f, 1.0f) : 0.0f;
            const engine::Vector2 point = line->Start + (line->End - line->Start) * t;
            const engine::Vector2 d = (line->End - line->Start).Normalized();
            // Inward normal of a counter-clockwise outline, so the bodies sit inside the edge.
            const engine::Vector2 normal = engine::Vector2{-d.y, d.x}.Normalized();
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
            joint.StartLocalPosition = {position.x, position.y, 0};
            Joints.push_back(std::move(joint));
        }
    }
    initialized_ = true;
    OnInitializeCompleted.Invoke();
}

void SoftObject::FixedUpdate() {
    UpdateDeformation();
}

void SoftObject::UpdateDeformation() {
    // The sprite follows the ring: its centre moves with the ring's mean shift,
    // and it stretches along each axis as the ring's spread does.
    engine::Vector2 shift;
    float spreadX = 0, spreadY = 0, startX = 0, startY = 0;
    int count = 0;
    for (const auto& joint : Joints) {
        const auto* t = joint.Transform.Get();
        if (!t) continue;
        const engine::Vector3 local = GetTransform().InverseTransformPoint(t->Position());
        shift += engine::Vector2{local.x - joint.StartLocalPosition.x, local.y - joint.StartLocalPosition.y};
        spreadX += std::abs(local.x);
        spreadY += std::abs(local.y);
        startX += std::abs(joint.StartLocalPosition.x);
        startY += std::abs(joint.StartLocalPosition.y);
        ++count;
    }
    if (count == 0) {
        deformation_ = {};
        return;
    }
    deformation_.centerOffset = shift / static_cast<float>(count);
    deformation_.scale = {startX > 0 ? spreadX / startX : 1.0f, startY > 0 ? spreadY / startY : 1.0f};
}

}  // namespace vorel
