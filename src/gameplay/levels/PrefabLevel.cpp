/*
 * Creates a level's objects from its template and destroys them again through the handler's
 * object. Loading needs the container to have been given first, and both directions report their
 * result through a base-class wait of a frame.
 */
#include "gameplay/levels/PrefabLevel.hpp"

#include <stdexcept>

#include "core/injection/Injectable.hpp"
#include "engine/di/Container.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/scene/Transform.hpp"
#include "gameplay/levels/ILevelHandler.hpp"

namespace vorel {

engine::Task<bool> PrefabLevel::LoadLevel(Progress /*progress*/) {
    if (!container_) throw std::logic_error("PrefabLevel " + ID() + ": loaded before a game scene gave its services");
    container_->Resolve<engine::SceneManager>()->Instantiate(levelTemplate, levelContainer_.Get(),
                                                             InjectingFrom(*container_));
    co_return co_await HandlerRegisteredAfterAFrame();
}

engine::Task<bool> PrefabLevel::UnloadLevel() {
    ILevelHandler* handler = LevelHandler();
    if (handler) engine::Destroy(handler->HandlerObject());
    // The handler's object has been given up by now, so the pointer is only compared with null and
    // not followed.
    co_return co_await UnloadedAfterAFrame(handler != nullptr);
}

}  // namespace vorel
