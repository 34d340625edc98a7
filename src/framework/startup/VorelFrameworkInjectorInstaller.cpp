/*
 * Binds what the framework scope needs to make its handler, and makes the handler and the SDK
 * object from scene templates. InstallBindings only registers recipes; the objects come later,
 * when the container resolves FrameworkObjects, whose recipe calls the two factories in turn and
 * hangs the second result under the first. Both factories check the root of the new instance and
 * throw when the expected component is missing.
 */
#include "framework/startup/VorelFrameworkInjectorInstaller.hpp"

#include <memory>
#include <stdexcept>

#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "framework/popups/VorelPopupOnCloseSignal.hpp"
#include "framework/settings/VorelFrameworkSettings.hpp"
#include "framework/startup/SdkObjectCreator.hpp"
#include "framework/startup/VorelFrameworkHandler.hpp"

namespace vorel {

VorelFrameworkHandler& VorelFrameworkInjectorInstaller::Factory::Create() {
    // Filled from the framework container, not by the scenes' injection hook, before it wakes; its
    // creation step then keeps it across scene loads.
    engine::di::Container* container = &container_;
    engine::GameObject& root =
        scenes_.Instantiate(handlerTemplate_, nullptr, [container](engine::Component& component) {
            // The callback receives components of the new instance one at a time; those that are
            // not the handler pass through untouched here.
            if (auto* handler = dynamic_cast<VorelFrameworkHandler*>(&component)) handler->InjectFrom(*container);
        });
    auto* handler = root.GetComponent<VorelFrameworkHandler>();
    if (!handler) {
        // The new instance is removed before the throw, so a wrong template leaves no stray object
        // in the scene.
        scenes_.DestroyImmediate(root);
        throw std::logic_error("the template " + handlerTemplate_ + " has no VorelFrameworkHandler at its root");
    }
    return *handler;
}

SdkObjectCreator& VorelFrameworkInjectorInstaller::SdkObjectPlaceholderFactory::Create(const std::string& sdkTemplate) {
    // No callback here, unlike the handler's factory: this factory holds no container and injects
    // nothing itself.
    engine::GameObject& root = scenes_.Instantiate(sdkTemplate);
    auto* marker = root.GetComponent<SdkObjectCreator>();
    if (!marker) {
        scenes_.DestroyImmediate(root);
        throw std::logic_error("the template " + sdkTemplate + " has no SdkObjectCreator at its root");
    }
    return *marker;
}

void VorelFrameworkInjectorInstaller::InstallBindings(engine::di::Container& c) {
    // 1. The signal bus: every container has its own (Container::Bus), resolvable as SignalBus.
    // 2. The settings' working copy, unless the scope already holds one.
    if (!c.HasBinding<VorelFrameworkSettings>()) {
        // An earlier binding wins, so a scope that already supplies its settings keeps them and
        // the built-in ones are not loaded by this recipe.
        c.Bind<VorelFrameworkSettings>()
            .FromMethod([](engine::di::Container&) {
                return std::make_shared<VorelFrameworkSettings>(VorelFrameworkSettings::LoadBuiltIn());
            })
            .AsSingle();
    }
    // 3.
    c.DeclareSignal<VorelPopupOnCloseSignal>().OptionalSubscriber();
    // 4, 5. By value: this component goes with the scene that started the app.
    const std::string handlerName = handlerTemplate;
    c.Bind<Factory>()
        .FromMethod([handlerName](engine::di::Container& k) {
            // The factory keeps references to the scene manager and to the container, not copies,
            // so both must outlive it.
            return std::make_shared<Factory>(*k.Resolve<engine::SceneManager>(), k, handlerName);
        })
        .AsSingle();
    c.Bind<SdkObjectPlaceholderFactory>()
        .FromMethod([](engine::di::Container& k) {
            return std::make_shared<SdkObjectPlaceholderFactory>(*k.Resolve<engine::SceneManager>());
        })
        .AsSingle();
    // 6.
    const std::string sdkName = sdkObjectTemplate;
    c.Bind<FrameworkObjects>()
        .FromMethod([sdkName](engine::di::Container& k) {
            auto objects = std::make_shared<FrameworkObjects>();
            // The handler comes first because the SDK object needs its transform as parent.
            // Resolving the factories inside the recipe puts off their making until this point.
            VorelFrameworkHandler& handler = k.Resolve<Factory>()->Create();
            SdkObjectCreator& sdkObject = k.Resolve<SdkObjectPlaceholderFactory>()->Create(sdkName);
            sdkObject.GetGameObject().SetActive(true);
            sdkObject.GetTransform().SetParent(&handler.GetTransform(), /*worldPositionStays=*/false);
            objects->Handler = handler;
            objects->SdkObject = sdkObject;
            return objects;
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace vorel
