/*
 * Prepares the scene the app starts in: it takes over when the scene context runs and, where no
 * framework handler exists yet, builds the framework scope first. Awake drives it all: the
 * duplicate check, then the cached lookup in Context, then the scope if needed, and last the
 * context's run under the handler's container. What VorelFramework::frameworkHandler() returns
 * decides both whether the scope is built and which parent the context gets.
 */
#include "framework/startup/VorelFrameworkInjector.hpp"

#include <algorithm>
#include <vector>

#include "core/injection/SceneContext.hpp"
#include "engine/core/Log.hpp"
#include "engine/di/Installer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "framework/facade/VorelFramework.hpp"
#include "framework/startup/VorelFrameworkContext.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"

namespace vorel {

namespace {

std::vector<SceneContext*> SceneContexts(const engine::Scene& scene) {
    std::vector<SceneContext*> contexts;
    for (engine::GameObject* root : scene.GetRootGameObjects()) {
        // Inactive objects count too, so a context on a switched-off object can be the first one
        // found or bring the count to two.
        for (SceneContext* context : root->GetComponentsInChildren<SceneContext>(/*includeInactive=*/true))
            contexts.push_back(context);
    }
    return contexts;
}

engine::di::Container* FrameworkContainer() {
    // Null both when no handler is set and when the one set is of another type; RunContext then
    // passes a null parent.
    auto* handler = dynamic_cast<VorelFrameworkHandler*>(VorelFramework::frameworkHandler());
    return handler ? &handler->Container() : nullptr;
}

}  // namespace

void VorelFrameworkInjector::Awake() {
    ValidateScene();
    // Looked up before the scope is built, since the lookup also switches off the automatic run of
    // the context it finds.
    SceneContext* context = Context();
    if (!VorelFramework::frameworkHandler()) {
        engine::Log::Warning("Scene does not have a VorelFramework.");
        engine::Log::Warning("Adding additional installers");
        BuildFrameworkScope();
    }
    SceneContext* own = GetComponent<SceneContext>();
    if (!context || context == own) return;
    RunContext(*context);
}

void VorelFrameworkInjector::ValidateScene() {
    std::vector<SceneContext*> contexts = SceneContexts(GetScene());
    if (contexts.size() < 2) return;
    engine::Log::Warning("There are more than one SceneContext in active scene (" + GetScene().Name() +
                         "). Disabling Injector's context.");
    for (SceneContext* context : contexts) SwitchOffAutoRun(*context);
}

SceneContext* VorelFrameworkInjector::Context() {
    if (SceneContext* cached = context_.Get()) {
        if (cached->GetScene().Name() == GetScene().Name()) return cached;
        // Clearing the reference makes this call return null but lets the next call search the
        // injector's scene afresh.
        context_ = nullptr;
        return nullptr;
    }
    std::vector<SceneContext*> contexts = SceneContexts(GetScene());
    if (contexts.empty()) return nullptr;
    SceneContext* found = contexts.front();
    if (found->GetScene().Name() != GetScene().Name()) return nullptr;
    context_ = found;
    SwitchOffAutoRun(*found);
    return found;
}

void VorelFrameworkInjector::SwitchOffAutoRun(SceneContext& context) {
    engine::Log::Info("Switching off the automatic run of " + context.Name());
    context.SetAutoRun(false);
}

void VorelFrameworkInjector::RunContext(SceneContext& context) {
    context.Run(FrameworkContainer());
}

void VorelFrameworkInjector::BuildFrameworkScope() {
    // The installer components beside the injector, in their order, each once.
    std::vector<engine::di::Installer*> installers;
    engine::GameObject& own = GetGameObject();
    for (int i = 0; i < own.ComponentCount(); ++i) {
        auto* installer = dynamic_cast<engine::di::Installer*>(&own.GetComponentAt(i));
        if (installer && std::find(installers.begin(), installers.end(), installer) == installers.end())
            installers.push_back(installer);
    }
    engine::SceneManager& scenes = GetSceneManager();
    engine::GameObject& scope = scenes.PersistentScene().CreateGameObject(VorelFrameworkContext::kObjectName);
    auto& context = scope.AddComponent<VorelFrameworkContext>(std::move(installers));
    context.SetAutoRun(false);
    // Run at once and not left to the automatic run, so that the handler is there when Awake goes
    // on to ask FrameworkContainer for the parent.
    context.Run(nullptr);
}

}  // namespace vorel
