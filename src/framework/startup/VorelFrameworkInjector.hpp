#pragma once
// VorelFrameworkInjector: makes sure the framework scope exists in whichever scene the app
// starts. It wakes before every other component of its scene and, at once:
//   1. finds every scene context of the scene; with two or more it warns and switches off the
//      automatic run of each;
//   2. with a framework handler alive: runs the scene's context (Context), a child of the
//      framework container, unless it is the one on the injector's own object or there is none;
//   3. with none: warns, builds the framework scope (a VorelFrameworkContext in the persistent
//      scene whose installers are the installer components on the injector's own object, in
//      their order), runs it (which makes the handler), then runs the scene's context as in 2.
// The scene's context, found by Context, has its automatic run switched off, so it runs only
// here, once the framework container exists to be its parent.

#include <limits>

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace vorel {

class SceneContext;

class VorelFrameworkInjector final : public engine::Component {
public:
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min();

    // The first scene context of the injector's scene (cached), its automatic run switched off;
    // null when there is none or the cached one lies in another scene.
    SceneContext* Context();

protected:
    void Awake() override;

private:
    void ValidateScene();
    void RunContext(SceneContext& context);
    void BuildFrameworkScope();
    static void SwitchOffAutoRun(SceneContext& context);

    engine::Ref<SceneContext> context_;
};

}  // namespace vorel
