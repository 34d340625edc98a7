#pragma once
// NextGamePieceUI: the preview of the next piece. It pops in with each new next
// type and shrinks away (0.25 s) when the board is about to spawn the held
// piece; the board's spawn loop awaits that shrink.

#include <functional>

#include "core/injection/Injectable.hpp"
#include "engine/core/Math.hpp"
#include "engine/reactive/ReactiveSubscription.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/task/Task.hpp"
#include "engine/tween/TweenHandle.hpp"
#include "gameplay/board/INextGamePieceUI.hpp"

namespace vorel {

class GameDataSO;
class GameManager;

class NextGamePieceUI final : public engine::Component, public INextGamePieceUI, public Injectable<NextGamePieceUI> {
public:
    static constexpr float kDefaultScaleTweenDuration = 0.25f;

    void Construct(GameManager& gameManager, GameDataSO& gameData);

    // Shrinks the preview to 0 and leaves it there; the next UpdateImage pops it in again.
    engine::Task<> MoveToSpawnPointAsync() override;
    // Shows typeIndex's picture and pops it in from scale 0 (not awaited).
    void UpdateImage(int typeIndex);

    // Draws the picture of a type onto this widget; set by the scene (none: the picture is left).
    std::function<void(NextGamePieceUI&, int typeIndex)> SetPicture;
    float ScaleTweenDuration = kDefaultScaleTweenDuration;
    int ShownTypeIndex() const { return shownTypeIndex_; }

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopTweens();

    engine::Ref<GameManager> gameManager_;
    GameDataSO* gameData_ = nullptr;
    engine::Vector3 initialSpawnPosition_;
    engine::ReactiveSubscription updateImageDisposable_;
    int shownTypeIndex_ = -1;
    engine::tween::TweenHandle scale_;  // the running pop-in or shrink
};

}  // namespace vorel

VOREL_INJECTABLE_EXTERN(vorel::NextGamePieceUI)
