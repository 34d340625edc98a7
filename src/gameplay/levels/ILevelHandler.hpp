#pragma once
// ILevelHandler: what the level service and the level's layer see of a level handler: its events,
// its level and its state, and the three steps the service drives (Initialize) or anyone may
// (StartLevel, CompleteLevel). Implemented by LevelHandlerBase<T>.

#include "engine/app/Event.hpp"

namespace engine {
class GameObject;
}

namespace vorel {

class IMiniGameHandler;
class LevelBase;

class ILevelHandler {
public:
    using LevelStartEvent = engine::Event<int, ILevelHandler&>;                 // level number, handler
    using MiniGameStartEvent = engine::Event<int, IMiniGameHandler&>;           // mini-game index, handler
    using MiniGameCompleteEvent = engine::Event<int, IMiniGameHandler&, bool>;  // ..., isFail
    using LevelCompleteEvent = engine::Event<int, ILevelHandler&, bool>;        // level number, handler, isFail

    virtual ~ILevelHandler() = default;

    virtual LevelStartEvent& OnLevelStart() = 0;
    virtual MiniGameStartEvent& OnMiniGameStart() = 0;
    virtual MiniGameCompleteEvent& OnMiniGameComplete() = 0;
    virtual LevelCompleteEvent& OnLevelComplete() = 0;
    virtual engine::GameObject& HandlerObject() const = 0;
    // Null until Initialize.
    virtual LevelBase* Level() const = 0;
    virtual bool HasMiniGame() const = 0;
    virtual bool IsStarted() const = 0;
    virtual bool IsComplete() const = 0;
    // Throws std::invalid_argument, naming both kinds, for a level of another kind than the handler's.
    virtual void Initialize(LevelBase& level) = 0;
    virtual void StartLevel() = 0;
    virtual void CompleteLevel(bool isFail) = 0;
};

}  // namespace vorel
