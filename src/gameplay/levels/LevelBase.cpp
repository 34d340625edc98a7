/*
 * Lends a shared level the services of one game scene at a time: InjectFrom resolves them,
 * Construct stores them over the previous scene's, and Release clears them.
 */
#include "gameplay/levels/LevelBase.hpp"

#include "engine/di/Container.hpp"
#include "engine/scene/Transform.hpp"
#include "engine/task/Waits.hpp"
#include "gameplay/levels/ILevelHandler.hpp"
#include "gameplay/levels/LevelService.hpp"

namespace vorel {

void LevelBase::InjectFrom(engine::di::Container& container) {
    Construct(*container.Resolve<LevelService>(), container.Bus(), container,
              *container.Resolve<engine::Transform>(kLevelContainerId));
}

void LevelBase::Construct(LevelService& levelService, engine::di::SignalBus& signalBus,
                          engine::di::Container& container, engine::Transform& levelContainer) {
    levelService_ = &levelService;
    signalBus_ = &signalBus;
    container_ = &container;
    levelContainer_ = levelContainer;
}

void LevelBase::Release(const LevelService& owner) {
    // When the next scene injects before the old one releases, the pointers already belong to the
    // new owner and must survive the old scene's late call.
    if (levelService_ != &owner) return;
    levelService_ = nullptr;
    signalBus_ = nullptr;
    container_ = nullptr;
    levelContainer_.Reset();
}

void LevelBase::Init(ILevelHandler& levelHandler) {
    levelHandler_ = engine::Ref<ILevelHandler>(levelHandler);
}

engine::Task<bool> LevelBase::HandlerRegisteredAfterAFrame() {
    co_await engine::NextFrame();
    co_return LevelHandler() != nullptr;
}

// The caller reads hadHandler before the wait; the handler is not looked at again after the frame.
engine::Task<bool> LevelBase::UnloadedAfterAFrame(bool hadHandler) {
    co_await engine::NextFrame();
    co_return !hadHandler;
}

}  // namespace vorel
