#pragma once
// SceneObjectExtensions: component lookup-or-add, the bounds of an object's renderers and scaling to a box.

#include <type_traits>

#include "core/objecthelpers/Bounds.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace vorel {

class SceneObjectExtensions {
public:
    // The object's T, or a new one added to it.
    template <class T>
    static T& GetOrAddComponent(engine::GameObject& object);

    // The world box around every enabled renderer on the object and its active children; the empty box at the
    // origin when none is enabled.
    static Bounds GetVisibleBounds(const engine::GameObject& object);
    // The same over every renderer there, enabled or not.
    static Bounds GetBounds(const engine::GameObject& object);
    // Multiplies the local scale on every axis by the smallest target size / visible size over the axes on
    // which the visible size is not zero, so the object fits targetBounds keeping its proportions; with
    // nothing visible the scale stays.
    static void ScaleToBounds(engine::GameObject& object, const Bounds& targetBounds);
};

template <class T>
T& SceneObjectExtensions::GetOrAddComponent(engine::GameObject& object) {
    static_assert(!std::is_base_of_v<engine::Transform, T>, "every object has its transform already");
    if (T* existing = object.GetComponent<T>()) return *existing;
    return object.AddComponent<T>();
}

}  // namespace vorel
