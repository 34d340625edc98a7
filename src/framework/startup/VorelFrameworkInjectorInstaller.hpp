#pragma once
// VorelFrameworkInjectorInstaller: the installer beside the injector. In order: the signal bus
// (every container has its own), the settings' working copy unless the scope already binds one,
// the popups' close signal, the two factories, and the handler with the SDK's object under it.
// The handler is made once every installer of the scope has run (when the container
// initialises), so its injection finds every service it is given.

#include <string>

#include "engine/di/Installer.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine {
class GameObject;
class SceneManager;
namespace di {
class Container;
}
}  // namespace engine

namespace vorel {

class SdkObjectCreator;
class VorelFrameworkHandler;

class VorelFrameworkInjectorInstaller final : public engine::Component, public engine::di::Installer {
public:
    // Makes the handler from a new instance of its template, injected before it wakes.
    class Factory {
    public:
        Factory(engine::SceneManager& scenes, engine::di::Container& container, std::string handlerTemplate)
            : scenes_(scenes), container_(container), handlerTemplate_(std::move(handlerTemplate)) {}
        // A template whose root has no handler is a programming error (throws).
        VorelFrameworkHandler& Create();

    private:
        engine::SceneManager& scenes_;
        engine::di::Container& container_;
        std::string handlerTemplate_;
    };

    // Instantiates a given template and gives its root's SdkObjectCreator.
    class SdkObjectPlaceholderFactory {
    public:
        explicit SdkObjectPlaceholderFactory(engine::SceneManager& scenes) : scenes_(scenes) {}
        // A template whose root has none is a programming error (throws).
        SdkObjectCreator& Create(const std::string& sdkTemplate);

    private:
        engine::SceneManager& scenes_;
    };

    // What step 6 made; bound so it is made when the scope initialises.
    struct FrameworkObjects {
        engine::Ref<VorelFrameworkHandler> Handler;
        engine::Ref<SdkObjectCreator> SdkObject;
    };

    // ---- set in the scene -------------------------------------------------------------------
    // The templates (SceneManager::RegisterTemplate) whose roots carry the handler and the SDK's marker.
    std::string handlerTemplate;
    std::string sdkObjectTemplate;

    VorelFrameworkInjectorInstaller(std::string handlerTemplateName, std::string sdkObjectTemplateName)
        : handlerTemplate(std::move(handlerTemplateName)), sdkObjectTemplate(std::move(sdkObjectTemplateName)) {}

    void InstallBindings(engine::di::Container& container) override;
};

}  // namespace vorel
