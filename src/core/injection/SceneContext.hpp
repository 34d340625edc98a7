#pragma once
// SceneContext: the container of one scene, as a component of that scene. The
// scene's builder calls Compose (the installer runs at once, so every object the
// builder makes next is injected from this container); Start initialises the
// services, Update and LateUpdate tick them, and the scene's end disposes them.

#include <memory>

#include "engine/di/Container.hpp"
#include "engine/di/Installer.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

class ContextService;

class SceneContext : public engine::Component, public engine::di::Installer {
public:
    ~SceneContext() override;

    // Makes the container (a child of parent when given) and installs this scene's bindings.
    void Compose(engine::di::Container* parent);
    engine::di::Container& Container() const { return *container_; }
    bool IsComposed() const { return container_ != nullptr; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Runs after the services initialised.
    virtual void OnInitialized() {}
    // The stack this scene's container was pushed onto, if any (removed from at the scene's end).
    virtual ContextService* Context() const = 0;
    // Frees the container before a derived scene's assets go (their members die first).
    void ReleaseContainer() { container_.reset(); }

private:
    std::unique_ptr<engine::di::Container> container_;
};

}  // namespace vorel
