#pragma once
// IMiniGameHandler: what a level handler sees of the handler of one of its mini-games. Implemented
// by MiniGameHandlerBase<T>.

#include <string>

#include "engine/app/Event.hpp"

namespace vorel {

class ILevelHandler;
class MiniGameBase;

class IMiniGameHandler {
public:
    using StartEvent = engine::Event<IMiniGameHandler&>;
    using CompleteEvent = engine::Event<IMiniGameHandler&, bool>;  // handler, isFail

    virtual ~IMiniGameHandler() = default;

    virtual const std::string& MiniGameID() const = 0;
    // Null until Initialize.
    virtual MiniGameBase* MiniGame() const = 0;
    // Throws std::invalid_argument, naming both kinds, for a mini-game of another kind than the handler's.
    virtual void Initialize(ILevelHandler& levelHandler, MiniGameBase& miniGame) = 0;
    // The owning level handler (null before Initialize or once it is gone).
    virtual ILevelHandler* LevelHandler() const = 0;
    // The owning level handler as that kind, or null when it is of another kind.
    template <class H>
    H* GetLevelHandler() const {
        return dynamic_cast<H*>(LevelHandler());
    }
    virtual void StartMiniGame() = 0;
    virtual void CompleteMiniGame(bool isFail) = 0;
    virtual void SetActiveState(bool isActive) = 0;
    virtual void SetPlayingState(bool isPlaying) = 0;
    virtual StartEvent& OnMiniGameStart() = 0;
    virtual CompleteEvent& OnMiniGameComplete() = 0;
    // Its object is active.
    virtual bool IsActive() const = 0;
    virtual bool IsStarted() const = 0;
    // The component itself is enabled.
    virtual bool IsPlaying() const = 0;
    virtual bool IsComplete() const = 0;
};

}  // namespace vorel
