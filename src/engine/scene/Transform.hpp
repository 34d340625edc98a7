#pragma once
// Transform: placement of a GameObject (position, z rotation in degrees,
// scale) relative to its parent, and the ordered list of its children.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"

namespace engine {

// Local and world placement of an object and its place in the hierarchy.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    // World placement. Rotation is about z, in degrees, counter-clockwise.
    Vector3 Position() const;
    void SetPosition(Vector3 position);
    float RotationZ() const;
    void SetRotationZ(float degrees);
    // Product of the local scales up the chain (exact without rotated
    // non-uniform parents, as engines of this kind report it).
    Vector3 LossyScale() const;

    // Placement relative to the parent.
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 position);
    float LocalRotationZ() const { return localRotationZ_; }
    void SetLocalRotationZ(float degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Grows whenever the world placement of this transform changes: its own
    // edit, an edit of a parent, or a re-parent. Physics bodies and renderers
    // keep the value they saw and compare. An edit stamps only the transform
    // edited, with a stamp newer than any before it, so this is the newest
    // stamp up the chain: a move of a piece costs the same however many
    // objects hang under it.
    std::uint64_t Version() const;
    // Grows whenever something in this transform's subtree changes: a child
    // added, removed, moved or re-ordered; an object here or below activated
    // or deactivated; a component here or below added, removed, enabled or
    // disabled; or MarkSubtreeChanged called here or below. Layout code keeps
    // the value it saw and compares.
    std::uint64_t SubtreeVersion() const { return subtreeVersion_; }
    // Counts a change of this object's content (a widget whose size wishes
    // changed, a rectangle edited) in its subtree version and in every one above.
    void MarkSubtreeChanged();

    Transform* Parent() const { return parent_; }
    // Moves this transform under parent (nullptr: a root of its scene), as its
    // last child. worldPositionStays keeps the world placement, else the local
    // one. A parent inside this transform's own subtree is refused (logged).
    // Under a parent of another scene the whole subtree moves to that scene.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_[static_cast<size_t>(index)]; }
    std::span<Transform* const> Children() const { return children_; }

    // Place among the siblings (children of the parent, or roots of the scene);
    // -1 once destroyed.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class Scene;
    friend class SceneManager;
    friend class GameObject;

    // World matrix: x' = a*x + c*y + tx, y' = b*x + d*y + ty; z separately.
    struct World {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        float z = 0;
        float angle = 0;
        Vector3 scale{1, 1, 1};
    };

    const World& GetWorld() const;
    void Touch();  // marks this subtree moved
    // Marks the world of this subtree out of date. A transform whose world is
    // out of date has every descendant's out of date too (a world is brought
    // up to date only after its parent's), so the walk stops at one.
    void MarkWorldDirty();
    std::vector<Transform*>& Siblings();

    Vector3 localPosition_;
    float localRotationZ_ = 0;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uint64_t version_ = 1;  // the stamp of its last edit (see Version)
    std::uint64_t subtreeVersion_ = 1;
    mutable World world_;
    mutable bool worldDirty_ = true;
};

}  // namespace engine
