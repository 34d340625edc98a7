/*
 * Passes the injector's installers on to the framework container once, and ties the end of the
 * context's object to a scene load.
 */
#include "framework/startup/VorelFrameworkContext.hpp"

#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneManager.hpp"

namespace vorel {

VorelFrameworkContext::~VorelFrameworkContext() {
    ReleaseContainer();
}

void VorelFrameworkContext::InstallBindings(engine::di::Container& container) {
    container.Bind<VorelFrameworkContext>().FromInstance(*this);
    const std::vector<engine::di::Installer*> installers = std::exchange(installers_, {});
    for (engine::di::Installer* installer : installers) container.Install(*installer);
}

void VorelFrameworkContext::EndAfter(engine::AsyncOperation load) {
    // The load may complete after the context is gone, so the callback holds a Ref and does
    // nothing when it yields null.
    engine::Ref<VorelFrameworkContext> self(this);
    load.OnCompleted([self] {
        if (VorelFrameworkContext* context = self.Get()) context->GetSceneManager().Destroy(context->GetGameObject());
    });
}

}  // namespace vorel
