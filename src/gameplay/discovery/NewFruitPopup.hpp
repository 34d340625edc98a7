#pragma once
// NewFruitPopup: presents a piece made for the first time: its picture and its display name.
// Shown by the discovery through the panel service and filled through INewFruitPopup once it
// is handed back; like every popup it pauses a Playing run while shown.

#include <memory>

#include "engine/scene/Ref.hpp"
#include "gameplay/discovery/INewFruitPopup.hpp"
#include "ui/panels/BasePopup.hpp"

namespace engine::ui {
class Image;
}

namespace vorel {

class GameDataSO;
class TextController;

class NewFruitPopup final : public BasePopup, public INewFruitPopup {
public:
    // ---- set on the template ---------------------------------------------------------------
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<TextController> textController;

    void InjectFrom(engine::di::Container& container) override;
    void SetGameData(const std::shared_ptr<GameDataSO>& gameData) { gameData_ = gameData; }

    // The piece's sprite and gamePieceName, for a type of the theme's collection; a type past
    // it leaves the popup as it is.
    void Set(const GamePiece& piece) override;

private:
    // The main scene's, which holds this popup's canvas too; bound as an instance, so not weak.
    std::shared_ptr<GameDataSO> gameData_;
};

}  // namespace vorel
