/*
 * Binds the bus behind its interface as a single instance, created without constructor arguments.
 */
#include "core/eventbus/EventBusInstaller.hpp"

#include "core/eventbus/EventBus.hpp"
#include "engine/di/Container.hpp"

namespace vorel {

void EventBusInstaller::InstallBindings(engine::di::Container& container) {
    container.Bind<IEventBus>().To<EventBus>().FromNew<>().AsSingle();
}

}  // namespace vorel
