#pragma once
// Injectable: how scene components receive their services. A component that
// derives from Injectable<Self> and declares Construct(...) is filled from the
// top container of ContextService when it is made (scene load or template),
// before its Awake: the scene manager's injection hook calls InjectFrom.
//
// Construct's parameter types are usually only declared in the component's
// header, so the injection is compiled once, in the component's .cpp, where they
// are complete:
//   header, after the class:  VOREL_INJECTABLE_EXTERN(vorel::GamePiece)
//   .cpp, after the includes: VOREL_INJECTABLE_DEFINE(vorel::GamePiece)

#include <functional>

#include "engine/di/Container.hpp"
#include "engine/scene/Component.hpp"

namespace vorel {

// What the injection hook looks for on a component.
class IInjectable {
public:
    virtual ~IInjectable() = default;
    virtual void InjectFrom(engine::di::Container& container) = 0;
};

// The instantiation hook that fills every injectable component of what is made from container, which must
// outlive the instantiation (SceneManager::Instantiate(name, parent, InjectingFrom(container))).
inline std::function<void(engine::Component&)> InjectingFrom(engine::di::Container& container) {
    engine::di::Container* from = &container;
    return [from](engine::Component& component) {
        if (auto* injectable = dynamic_cast<IInjectable*>(&component)) injectable->InjectFrom(*from);
    };
}

// Derive a component from Injectable<Self> and give it a Construct(...) method.
template <class Self>
class Injectable : public IInjectable {
public:
    void InjectFrom(engine::di::Container& container) final;
};

// Not inline, so the explicit instantiation declaration below keeps other files from compiling it.
template <class Self>
void Injectable<Self>::InjectFrom(engine::di::Container& container) {
    container.Inject(static_cast<Self&>(*this));
}

}  // namespace vorel

#define VOREL_INJECTABLE_EXTERN(Type) extern template class ::vorel::Injectable<Type>;
#define VOREL_INJECTABLE_DEFINE(Type) template class ::vorel::Injectable<Type>;
