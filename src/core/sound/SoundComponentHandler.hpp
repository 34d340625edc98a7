#pragma once
// SoundComponentHandler: fills its object with copies of one sound component, so the
// effect can overlap itself; each copy is injected before it wakes and registers.

#include "core/injection/Injectable.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace engine::di {
class Container;
}

namespace vorel {

class SoundComponent;

class SoundComponentHandler final : public engine::Component, public Injectable<SoundComponentHandler> {
public:
    void Construct(engine::di::Container& container);

    // A sound component in the scene; deactivated when the handler wakes.
    engine::Ref<SoundComponent> soundComponentTemplate;
    int poolCount = 10;

protected:
    void Awake() override;

private:
    engine::di::Container* container_ = nullptr;
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::SoundComponentHandler)
