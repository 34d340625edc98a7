/*
 * Reads and edits transforms, mostly in world space. The position setters read the current
 * position, swap in the new components and write the whole vector back, with the Vector2 overloads
 * forwarding to the float ones. Names and canvas lookups climb towards the root, while layers and
 * centring work downwards through the children. The camera test is left to Vector3Extensions.
 */
#include "core/objecthelpers/TransformExtensions.hpp"

#include "core/objecthelpers/Vector3Extensions.hpp"
#include "core/objecthelpers/detail/RootCanvas.hpp"
#include "engine/ui/Canvas.hpp"

namespace vorel {

using engine::Transform;
using engine::Vector3;

void TransformExtensions::SetX(Transform& transform, float x) {
    Vector3 p = transform.Position();
    transform.SetPosition({x, p.y, p.z});
}

void TransformExtensions::SetY(Transform& transform, float y) {
    Vector3 p = transform.Position();
    transform.SetPosition({p.x, y, p.z});
}

void TransformExtensions::SetZ(Transform& transform, float z) {
    Vector3 p = transform.Position();
    transform.SetPosition({p.x, p.y, z});
}

void TransformExtensions::SetXY(Transform& transform, engine::Vector2 xy) {
    SetXY(transform, xy.x, xy.y);
}

void TransformExtensions::SetXY(Transform& transform, float x, float y) {
    transform.SetPosition({x, y, transform.Position().z});
}

void TransformExtensions::SetXZ(Transform& transform, engine::Vector2 xz) {
    // The y of the 2D vector lands on the world z axis.
    SetXZ(transform, xz.x, xz.y);
}

void TransformExtensions::SetXZ(Transform& transform, float x, float z) {
    transform.SetPosition({x, transform.Position().y, z});
}

void TransformExtensions::AddToPosition(Transform& transform, Vector3 vector) {
    transform.SetPosition(transform.Position() + vector);
}

Pose TransformExtensions::GetPose(const Transform& transform) {
    return {transform.Position(), transform.RotationZ()};
}

Pose TransformExtensions::GetLocalPose(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotationZ()};
}

void TransformExtensions::ResetTransformation(Transform& trans) {
    // Only the position is reset in world space; rotation and scale are local, so under a turned
    // or scaled parent the object still appears turned or scaled.
    trans.SetPosition(Vector3::Zero());
    trans.SetLocalRotationZ(0);
    trans.SetLocalScale(Vector3::One());
}

void TransformExtensions::CenterOnChildren(Transform& aParent) {
    const int count = aParent.ChildCount();
    if (count == 0) return;
    // Moving the parent and putting each child back where it was gives what detaching and re-attaching would,
    // without taking the children out of the hierarchy (and their scene) in between.
    std::vector<Vector3> positions;
    // World positions are recorded before the parent moves, because moving it carries the children
    // along. Children at x 2 and 6 put the parent at x 4 and then return to 2 and 6.
    positions.reserve(static_cast<size_t>(count));
    Vector3 sum;
    for (Transform* child : aParent.Children()) {
        positions.push_back(child->Position());
        sum += positions.back();
    }
    aParent.SetPosition(sum / static_cast<float>(count));
    // positions[i] belongs to GetChild(i), so the children must keep their order between the two
    // loops.
    for (int i = 0; i < count; ++i) aParent.GetChild(i).SetPosition(positions[static_cast<size_t>(i)]);
}

std::string TransformExtensions::GetLongName(const Transform* transform) {
    std::string name;
    // Climbs from the object and prepends each name, so the root ends up first: "/Child" becomes
    // "/Root/Child".
    for (const Transform* t = transform; t != nullptr; t = t->Parent()) name = "/" + t->Name() + name;
    return name;
}

std::vector<Transform*> TransformExtensions::GetChildren(const Transform& transform) {
    auto children = transform.Children();
    // The vector is a copy of the child list, so a caller can reparent children while looping over
    // it; the pointers do not own the transforms.
    return {children.begin(), children.end()};
}

void TransformExtensions::SetLayer(Transform& root, int layer) {
    // An explicit stack replaces recursion, so a deep hierarchy does not deepen the call stack.
    // The visiting order does not matter, as each object gets the same layer.
    std::vector<Transform*> pending{&root};
    while (!pending.empty()) {
        Transform* t = pending.back();
        pending.pop_back();
        t->GetGameObject().SetLayer(layer);
        for (Transform* child : t->Children()) pending.push_back(child);
    }
}

bool TransformExtensions::IsVisibleToCamera(const Transform* transform, const engine::Camera* camera) {
    if (transform == nullptr || camera == nullptr) return false;
    return Vector3Extensions::IsVisibleToCamera(transform->Position(), camera);
}

Vector3 TransformExtensions::GetRootCanvasPosition(const Transform& transform) {
    const auto* nearest = transform.GetGameObject().GetComponentInParent<engine::ui::Canvas>(true);
    if (nearest == nullptr) return Vector3::Zero();
    // The nearest canvas may itself be nested, so the topmost one is looked up before its
    // transform converts the world point.
    return detail::RootCanvasOf(*nearest).GetTransform().InverseTransformPoint(transform.Position());
}

}  // namespace vorel
