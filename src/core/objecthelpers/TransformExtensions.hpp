#pragma once
// TransformExtensions: position by component, poses, hierarchy walks, layers, centring on children, proximity
// searches, camera visibility and root-canvas positions of a transform.

#include <string>
#include <vector>

#include "core/objecthelpers/Pose.hpp"
#include "engine/core/Math.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {
class Camera;
}

namespace vorel {

class TransformExtensions {
public:
    // The world position with one or two components replaced.
    static void SetX(engine::Transform& transform, float x);
    static void SetY(engine::Transform& transform, float y);
    static void SetZ(engine::Transform& transform, float z);
    static void SetXY(engine::Transform& transform, engine::Vector2 xy);
    static void SetXY(engine::Transform& transform, float x, float y);
    static void SetXZ(engine::Transform& transform, engine::Vector2 xz);
    static void SetXZ(engine::Transform& transform, float x, float z);
    static void AddToPosition(engine::Transform& transform, engine::Vector3 vector);

    static Pose GetPose(const engine::Transform& transform);       // world
    static Pose GetLocalPose(const engine::Transform& transform);  // relative to the parent

    // World position at the origin, local rotation 0, local scale 1.
    static void ResetTransformation(engine::Transform& trans);
    // Moves the parent to the mean world position of its direct children while they keep their world
    // positions; a parent without children stays.
    static void CenterOnChildren(engine::Transform& aParent);

    // "/Root/Child/..." from the root down; empty for no transform.
    static std::string GetLongName(const engine::Transform* transform);
    static std::vector<engine::Transform*> GetChildren(const engine::Transform& transform);
    // Layer of root and of every object below it.
    static void SetLayer(engine::Transform& root, int layer);

    // Every active component of type T in the open scenes whose object lies within proximity (inclusive) of
    // the transform, in the scene manager's search order.
    template <class T>
    static std::vector<T*> GetObjectsWithinProximity(const engine::Transform& transform, float proximity);

    // Whether the transform's world position falls inside the camera's viewport; false when either is missing.
    static bool IsVisibleToCamera(const engine::Transform* transform, const engine::Camera* camera);
    // The world position in the local space of the root canvas above the nearest canvas on the object or its
    // parents; zero when there is none.
    static engine::Vector3 GetRootCanvasPosition(const engine::Transform& transform);
};

template <class T>
std::vector<T*> TransformExtensions::GetObjectsWithinProximity(const engine::Transform& transform, float proximity) {
    const engine::Vector3 centre = transform.Position();
    std::vector<T*> found;
    for (T* candidate : transform.GetSceneManager().FindObjectsOfType<T>()) {
        const engine::Vector3 at = candidate->GetTransform().Position();
        if (engine::Vector3::Distance(at, centre) <= proximity) found.push_back(candidate);
    }
    return found;
}

}  // namespace vorel
