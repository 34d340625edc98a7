/*
 * Animates the preview through one tween handle, scale_, shared by the pop-in and the shrink, so
 * starting either first kills the other. A subscription to the board's next type drives
 * UpdateImage, while MoveToSpawnPointAsync is the call that can be awaited. The widget registers
 * itself with the board while enabled.
 */
#include "gameplay/input/NextGamePieceUI.hpp"

#include "engine/scene/Transform.hpp"
#include "engine/tween/TransformTweens.hpp"
#include "gameplay/board/GameManager.hpp"

VOREL_INJECTABLE_DEFINE(vorel::NextGamePieceUI)

namespace vorel {

void NextGamePieceUI::Construct(GameManager& gameManager, GameDataSO& gameData) {
    gameManager_ = gameManager;
    gameData_ = &gameData;
}

void NextGamePieceUI::OnEnable() {
    if (gameManager_) gameManager_->SetNextGamePieceUI(this);
}

void NextGamePieceUI::OnDisable() {
    // Another preview may have registered since; it must stay.
    if (gameManager_ && gameManager_->NextGamePieceUI() == this) gameManager_->SetNextGamePieceUI(nullptr);
}

void NextGamePieceUI::Start() {
    // Stored before subscribing, because Subscribe calls UpdateImage at once and that writes this
    // position back.
    initialSpawnPosition_ = GetTransform().LocalPosition();
    if (!gameManager_) return;
    // Called at once with the current value, then on every (forced) write.
    updateImageDisposable_ = gameManager_->NextTypeIndex.Subscribe([this](const int& type) { UpdateImage(type); });
}

void NextGamePieceUI::OnDestroy() {
    updateImageDisposable_ = {};
    StopTweens();
}

void NextGamePieceUI::StopTweens() {
    scale_.Kill();
}

void NextGamePieceUI::UpdateImage(int typeIndex) {
    StopTweens();
    GetTransform().SetLocalPosition(initialSpawnPosition_);
    shownTypeIndex_ = typeIndex;
    if (SetPicture) SetPicture(*this, typeIndex);
    GetTransform().SetLocalScale({0, 0, 0});
    scale_ = engine::tween::DOScale(GetTransform(), 1.0f, ScaleTweenDuration).SetEase(engine::tween::Ease::OutBack);
}

engine::Task<> NextGamePieceUI::MoveToSpawnPointAsync() {
    StopTweens();
    scale_ = engine::tween::DOScale(GetTransform(), 0.0f, ScaleTweenDuration);
    // A local copy keeps naming the shrink even if UpdateImage puts a new tween in scale_ during
    // the wait.
    engine::tween::TweenHandle shrink = scale_;
    shrink.SetEase(engine::tween::Ease::InBack);
    // The destroy token ends this wait (without touching the widget again) if it goes meanwhile.
    co_await shrink.AwaitCompletion(DestroyToken());
    StopTweens();
    GetTransform().SetLocalPosition(initialSpawnPosition_);
    GetTransform().SetLocalScale({0, 0, 0});
}

}  // namespace vorel
