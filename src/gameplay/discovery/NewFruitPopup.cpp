/*
 * Copies the look and name of a newly made piece into the template's image and text, which needs
 * the game data from InjectFrom or SetGameData to be there before Set is called.
 */
#include "gameplay/discovery/NewFruitPopup.hpp"

#include "engine/di/Container.hpp"
#include "engine/render/components/SpriteRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "gameplay/data/GameDataSO.hpp"
#include "gameplay/pieces/GamePiece.hpp"
#include "ui/widgets/TextController.hpp"

namespace vorel {

void NewFruitPopup::InjectFrom(engine::di::Container& container) {
    BasePopup::InjectFrom(container);
    gameData_ = container.TryResolve<GameDataSO>();
}

void NewFruitPopup::Set(const GamePiece& piece) {
    if (!gameData_ || piece.TypeIndex < 0 || piece.TypeIndex >= gameData_->GetPieceCount()) return;
    const auto* body = piece.GetGameObject().GetComponent<engine::SpriteRenderer>();
    // Picture and text are filled separately, so a piece without a sprite renderer still gets its
    // name shown.
    if (engine::ui::Image* image = icon.Get(); image && body) {
        image->SetSprite(body->GetSprite().texture);
        image->SetPreserveAspect(true);
    }
    if (TextController* text = textController.Get()) text->SetText(piece.GamePieceName());
}

}  // namespace vorel
