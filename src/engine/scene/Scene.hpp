#pragma once
// Scene: one open set of root objects, made by a registered scene builder,
// created empty at run time, or the persistent scene.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/Transform.hpp"

namespace engine {

class SceneManager;

// An open scene: owns its objects; roots in sibling order.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The file name of the path without folder and extension ("Game" for "Scenes/Game.scene").
    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    // Place in the registered scene list; -1 for a scene made at run time.
    int BuildIndex() const { return buildIndex_; }
    // True while the scene is open (builders finish within one step).
    bool IsLoaded() const { return loaded_; }
    SceneManager& Manager() const { return *manager_; }

    // A new object in this scene, or under parent (then in parent's scene).
    // TTransform lets a module give its objects a derived transform.
    template <class TTransform = Transform>
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        return AddObject(std::make_unique<TTransform>(), std::move(name), parent);
    }

    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(roots_.size()); }
    int ObjectCount() const { return static_cast<int>(objects_.size()); }

private:
    friend class SceneManager;
    friend class Transform;
    friend class GameObject;

    Scene(SceneManager& manager, std::string name, std::string path, int buildIndex);
    GameObject& AddObject(std::unique_ptr<Transform> transform, std::string name, Transform* parent);
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject& object);

    SceneManager* manager_;
    std::uint64_t id_ = 0;
    std::string name_;
    std::string path_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::unique_ptr<GameObject>> objects_;  // any order; see sceneSlot_
    std::vector<Transform*> roots_;
};

}  // namespace engine
