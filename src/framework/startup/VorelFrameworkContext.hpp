#pragma once
// VorelFrameworkContext: the framework scope's scene context: a root of the persistent scene
// made by the injector, whose container holds the framework's services (the settings' one
// working copy among them) for the whole run. Its installers are those beside the injector that
// made it, in their order; the main scene's container is its child.
//
// The installers are used while the context composes and not kept: they belong to the scene that
// started the app, which goes. The context ends with EndAfter: once the load that restarts the
// app is done, so the scenes composed on this container close before it.

#include <vector>

#include "core/injection/SceneContext.hpp"
#include "engine/scene/AsyncOperation.hpp"

namespace vorel {

class VorelFrameworkContext final : public SceneContext {
public:
    static constexpr const char* kObjectName = "VorelFramework";

    explicit VorelFrameworkContext(std::vector<engine::di::Installer*> installers)
        : installers_(std::move(installers)) {}
    ~VorelFrameworkContext() override;

    void InstallBindings(engine::di::Container& container) override;

    // Destroys the context's object once load has completed.
    void EndAfter(engine::AsyncOperation load);

protected:
    ContextService* Context() const override { return nullptr; }

private:
    std::vector<engine::di::Installer*> installers_;
};

}  // namespace vorel
