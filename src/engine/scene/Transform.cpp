/*
 * Stores each transform's local placement and tree links and derives world placement from them on
 * demand. World setters convert their value into the parent's space and hand it to the local
 * setters. A local edit stamps the transform and marks the cached worlds below it stale; the next
 * read rebuilds what it needs, ancestors first. Re-parenting and re-ordering edit the sibling
 * list, held by the parent or, for roots, by the scene, and tell the SceneManager that hierarchy
 * order changed.
 */
#include "engine/scene/Transform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"

namespace engine {

namespace {
// Below this a parent's scale cannot be divided out (zero or collapsed scale).
constexpr float kSingular = 1e-12f;

float Divide(float value, float by, float fallback) {
    return std::fabs(by) > kSingular ? value / by : fallback;
}
}  // namespace

Transform::~Transform() = default;

// Rebuilds the cache by recursing up to the nearest ancestor that is up to date. With a parent at
// (10, 0) turned 90 degrees (a=0, b=1, c=-1, d=0), a child at local (2, 0) lands at tx=10, ty=2.
// The reference points at the cache itself, so a later rebuild changes what it shows.
const Transform::World& Transform::GetWorld() const {
    if (!worldDirty_) return world_;
    const float radians = localRotationZ_ * math::kDeg2Rad;
    const float cs = std::cos(radians), sn = std::sin(radians);
    // Local matrix: translate * rotate * scale.
    const float la = cs * localScale_.x, lb = sn * localScale_.x;
    const float lc = -sn * localScale_.y, ld = cs * localScale_.y;
    World w;
    if (parent_) {
        const World& p = parent_->GetWorld();
        w.a = p.a * la + p.c * lb;
        w.b = p.b * la + p.d * lb;
        w.c = p.a * lc + p.c * ld;
        w.d = p.b * lc + p.d * ld;
        w.tx = p.a * localPosition_.x + p.c * localPosition_.y + p.tx;
        w.ty = p.b * localPosition_.x + p.d * localPosition_.y + p.ty;
        w.z = p.z + p.scale.z * localPosition_.z;
        // Angles are summed and never wrapped: 270 under 180 reads as 450.
        w.angle = p.angle + localRotationZ_;
        w.scale = Vector3::Scale(p.scale, localScale_);
    } else {
        w.a = la;
        w.b = lb;
        w.c = lc;
        w.d = ld;
        w.tx = localPosition_.x;
        w.ty = localPosition_.y;
        w.z = localPosition_.z;
        w.angle = localRotationZ_;
        w.scale = localScale_;
    }
    world_ = w;
    worldDirty_ = false;
    return world_;
}

void Transform::Touch() {
    version_ = GetGameObject().GetSceneManager().NextTransformStamp();
    MarkWorldDirty();
}

// Stopping early skips only the cache marking; Touch has already written the new stamp by then.
void Transform::MarkWorldDirty() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->MarkWorldDirty();
}

std::uint64_t Transform::Version() const {
    std::uint64_t newest = version_;
    for (const Transform* t = parent_; t; t = t->parent_) newest = std::max(newest, t->version_);
    return newest;
}

Vector3 Transform::Position() const {
    const World& w = GetWorld();
    return {w.tx, w.ty, w.z};
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Transform::RotationZ() const {
    return GetWorld().angle;
}

void Transform::SetRotationZ(float degrees) {
    // Parent at 30 degrees, wanted 90: the local angle becomes 60.
    SetLocalRotationZ(parent_ ? degrees - parent_->RotationZ() : degrees);
}

Vector3 Transform::LossyScale() const {
    return GetWorld().scale;
}

void Transform::SetLocalPosition(Vector3 position) {
    // Writing the same value is common (a sleeping body synced back); it is no move.
    if (position == localPosition_) return;
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotationZ(float degrees) {
    if (degrees == localRotationZ_) return;
    localRotationZ_ = degrees;
    Touch();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Touch();
}

Vector3 Transform::TransformPoint(Vector3 p) const {
    const World& w = GetWorld();
    return {w.a * p.x + w.c * p.y + w.tx, w.b * p.x + w.d * p.y + w.ty, w.z + w.scale.z * p.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 p) const {
    const World& w = GetWorld();
    const float det = w.a * w.d - w.b * w.c;
    const float dx = p.x - w.tx, dy = p.y - w.ty;
    // A parent flattened on x or y has no inverse, so x and y come back as 0 instead of
    // infinities; z is divided on its own and may still be valid.
    if (std::fabs(det) <= kSingular) return {0, 0, Divide(p.z - w.z, w.scale.z, 0)};
    return {(w.d * dx - w.c * dy) / det, (-w.b * dx + w.a * dy) / det, Divide(p.z - w.z, w.scale.z, 0)};
}

std::vector<Transform*>& Transform::Siblings() {
    return parent_ ? parent_->children_ : GetGameObject().GetScene().roots_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    GameObject& object = GetGameObject();
    // IsChildOf counts the transform itself, so this also refuses making it its own parent.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Transform::SetParent: '" + object.Name() + "' cannot go under '" + parent->GetGameObject().Name() +
                   "', which is inside it");
        return;
    }
    if (object.destroying_ || (parent && parent->GetGameObject().destroying_)) return;

    // Copied before any link changes, because afterwards the old parent chain can no longer be
    // read from here.
    const Vector3 worldPosition = Position();
    const float worldRotation = RotationZ();
    const Vector3 worldScale = LossyScale();

    // The old ancestors are counted now, while parent_ still leads to them; the call near the end
    // counts the new ones.
    if (parent_) parent_->MarkSubtreeChanged();
    // Siblings() follows parent_, so the removal has to come before the reassignment and the
    // insertion after it.
    auto& oldSiblings = Siblings();
    oldSiblings.erase(std::find(oldSiblings.begin(), oldSiblings.end(), this));
    parent_ = parent;
    SceneManager& manager = object.GetSceneManager();
    manager.NoteOrderChanged();
    if (parent && &parent->GetGameObject().GetScene() != &object.GetScene()) {
        manager.MoveTree(object, parent->GetGameObject().GetScene());
    }
    Siblings().push_back(this);

    if (worldPositionStays) {
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under a parent scale of 2 gives local 3; under a parent scale of 0 the
        // local scale stays as it was.
        localScale_ = {Divide(worldScale.x, parentScale.x, localScale_.x),
                       Divide(worldScale.y, parentScale.y, localScale_.y),
                       Divide(worldScale.z, parentScale.z, localScale_.z)};
        localRotationZ_ = parent ? worldRotation - parent->RotationZ() : worldRotation;
        localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    }
    // Needed even when the world placement is kept: the cached world must be rebuilt from the new
    // parent, and a fresh stamp makes Version() grow even if the new ancestors carry older ones.
    Touch();
    MarkSubtreeChanged();
    manager.OnHierarchyChanged(object);
}

void Transform::MarkSubtreeChanged() {
    for (Transform* t = this; t; t = t->parent_) ++t->subtreeVersion_;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    auto& siblings = const_cast<Transform*>(this)->Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());  // -1: destroyed, out of the tree
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto it = std::find(siblings.begin(), siblings.end(), this);
    if (it == siblings.end()) return;  // destroyed: no longer in any list
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (it - siblings.begin() == index) return;
    // The index is the final place, counted after removal: moving A to 2 in A B C D gives B C A D.
    // The clamp keeps the insertion point at or before the end of the shortened list.
    siblings.erase(it);
    siblings.insert(siblings.begin() + index, this);
    if (parent_) parent_->MarkSubtreeChanged();
    GetGameObject().GetSceneManager().NoteOrderChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

}  // namespace engine
