#pragma once
// SceneContext: the container of one scene, as a component of that scene. The
// scene's builder calls Compose (the installer runs at once, so every object the
// builder makes next is injected from this container); Start initialises the
// services, Update and LateUpdate tick them, and the scene's end disposes them.
//
// The automatic run: while it is on (the default), Start runs the context by
// itself, composing it without a parent when nobody did. An injector that runs
// the context itself switches it off and calls Run, with the parent it chooses.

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

    bool AutoRun() const { return autoRun_; }
    void SetAutoRun(bool autoRun) { autoRun_ = autoRun; }
    // Composes (a child of parent) unless composed, then initialises the services unless they are.
    void Run(engine::di::Container* parent);
    bool HasRun() const { return container_ && container_->IsInitialized(); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Runs once the bindings are installed (the builder's or the injector's Compose).
    virtual void OnComposed() {}
    // Runs after the services initialised.
    virtual void OnInitialized() {}
    // The stack this scene's container was pushed onto, if any (removed from at the scene's end).
    virtual ContextService* Context() const = 0;
    // Frees the container before a derived scene's assets go (their members die first).
    void ReleaseContainer() { container_.reset(); }

private:
    std::unique_ptr<engine::di::Container> container_;
    bool autoRun_ = true;
};

}  // namespace vorel
