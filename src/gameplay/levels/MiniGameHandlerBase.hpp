#pragma once
// MiniGameHandlerBase<T>: the scene component that plays one mini-game of kind T, under a level
// handler's object and matched to the level's mini-game by miniGameID. Starting and completing
// each happen once (later calls do nothing): a start raises OnMiniGameStart, switches its virtual
// camera on and enables the component; a completion raises OnMiniGameComplete, then switches the
// camera off and disables the component. The game's mini-game logic calls CompleteMiniGame.
//
// MiniGameHandlerCore holds the behaviour; MiniGameHandlerBase<T> adds the mini-game's kind. A
// mini-game of another kind is an authoring error: Initialize throws, naming both kinds.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "gameplay/levels/IMiniGameHandler.hpp"
#include "gameplay/levels/LevelLog.hpp"
#include "gameplay/levels/MiniGameBase.hpp"

namespace vorel {

class VirtualCamera;

class MiniGameHandlerCore : public engine::Component, public IMiniGameHandler {
public:
    // ---- set on the template ----
    std::string miniGameID;
    // Switched on while the mini-game plays, when there is one.
    engine::Ref<VirtualCamera> virtualCamera;

    // ---- IMiniGameHandler ----
    const std::string& MiniGameID() const override { return miniGameID; }
    MiniGameBase* MiniGame() const override { return miniGame_.get(); }
    void Initialize(ILevelHandler& levelHandler, MiniGameBase& miniGame) override;
    ILevelHandler* LevelHandler() const override { return levelHandler_.Get(); }
    void StartMiniGame() override;
    void CompleteMiniGame(bool isFail) override;
    void SetActiveState(bool isActive) override;
    void SetPlayingState(bool isPlaying) override { SetEnabled(isPlaying); }
    StartEvent& OnMiniGameStart() override { return onMiniGameStart_; }
    CompleteEvent& OnMiniGameComplete() override { return onMiniGameComplete_; }
    bool IsActive() const override;
    bool IsStarted() const override { return isStarted_; }
    bool IsPlaying() const override { return Enabled(); }
    bool IsComplete() const override { return isComplete_; }

protected:
    virtual void Init() {}
    virtual void MiniGameStarted() {}
    virtual void MiniGameCompleted(bool isFail) = 0;
    virtual void SetCameraState(bool isEnabled);

    virtual bool IsOfMiniGameKind(const MiniGameBase& miniGame) const = 0;
    virtual std::string MiniGameKindName() const = 0;

    // "{type} {step}: {mini-game id}", with " - isFail: ..." when given.
    void LogStep(std::string_view step, std::optional<bool> isFail, engine::Color colour) const;

private:
    StartEvent onMiniGameStart_;
    CompleteEvent onMiniGameComplete_;
    engine::Ref<ILevelHandler> levelHandler_;
    std::shared_ptr<MiniGameBase> miniGame_;
    bool isStarted_ = false;
    bool isComplete_ = false;
};

template <class T>
class MiniGameHandlerBase : public MiniGameHandlerCore {
public:
    T* MiniGame() const override { return static_cast<T*>(MiniGameHandlerCore::MiniGame()); }

protected:
    bool IsOfMiniGameKind(const MiniGameBase& miniGame) const override {
        return dynamic_cast<const T*>(&miniGame) != nullptr;
    }
    std::string MiniGameKindName() const override { return levellog::ShortTypeName(typeid(T)); }
};

}  // namespace vorel
